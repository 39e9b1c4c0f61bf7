#pragma once

#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Enumerations that travel in JSON as their value names.
//
// Each enumeration specialises WireEnum with its type name and its value names in declaration
// order (a value's position is its index); enumerations with a decoding fallback name it too:
//
//   template <> struct WireEnum<BookingStatus> {
//       static constexpr QLatin1StringView typeName{"BookingStatus"};
//       static constexpr std::array<QLatin1StringView, 7> names{...};
//       static constexpr BookingStatus fallback = BookingStatus::CREATED;
//   };
namespace orvo {

template <typename E>
struct WireEnum;

// The wire name of a value ("APPROVED").
template <typename E>
QString enumName(E value)
{
    const auto index = std::size_t(value);
    return index < WireEnum<E>::names.size() ? QString(WireEnum<E>::names[index]) : QString();
}

// The text form of a value: the type name, a point and the value name ("BookingStatus.APPROVED").
template <typename E>
QString enumTextForm(E value)
{
    return QString(WireEnum<E>::typeName) + QLatin1Char('.') + enumName(value);
}

// The value named exactly (case-sensitively) by `name`, searched in declaration order.
template <typename E>
std::optional<E> enumFromName(QStringView name)
{
    const auto& names = WireEnum<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return E(i);
    return std::nullopt;
}

// The value a JSON member names; the enumeration's fallback for anything else (a missing member,
// a name outside the list, a value of another JSON type).
template <typename E>
E enumFromJson(const QJsonValue& value)
{
    if (value.isString()) {
        if (const auto e = enumFromName<E>(value.toString())) return *e;
    }
    return WireEnum<E>::fallback;
}

// Every value in declaration order.
template <typename E>
QList<E> enumValues()
{
    QList<E> out;
    for (std::size_t i = 0; i < WireEnum<E>::names.size(); ++i) out.append(E(i));
    return out;
}

}  // namespace orvo
