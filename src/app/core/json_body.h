#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>

namespace orvo {

// A JSON object that keeps its keys in the order they were added (QJsonObject sorts them),
// so request bodies go out with their keys in the documented order.
class JsonBody {
public:
    JsonBody() = default;
    JsonBody(std::initializer_list<QPair<QString, QJsonValue>> members);
    // Keys of `object` in QJsonObject's (sorted) order.
    JsonBody(const QJsonObject& object);  // NOLINT: implicit on purpose

    // Adds or replaces `key`; a replaced key keeps its place.
    JsonBody& insert(const QString& key, const QJsonValue& value);
    JsonBody& insert(const QString& key, const QJsonObject& object) { return insert(key, QJsonValue(object)); }
    // A nested object whose own keys go out in their order too.
    JsonBody& insert(const QString& key, const JsonBody& nested);
    // Adds `key` only when `value` is set: keys of values not given are left out, not sent as null.
    template <typename T>
    JsonBody& insertIf(const QString& key, const T& optionalValue)
    {
        if (optionalValue) insert(key, QJsonValue(*optionalValue));
        return *this;
    }
    bool contains(const QString& key) const;
    QJsonValue value(const QString& key) const;
    QStringList keys() const;
    bool isEmpty() const { return members_.isEmpty(); }
    QJsonObject toObject() const;
    QByteArray toJson() const;

private:
    QList<QPair<QString, QJsonValue>> members_;
    QHash<QString, QByteArray> nestedJson_;  // the ordered text of members inserted as a JsonBody
};

}  // namespace orvo
