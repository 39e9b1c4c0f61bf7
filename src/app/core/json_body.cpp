/*
 * Writes JSON text from an ordered member list, borrowing QJsonDocument's encoding for keys and
 * plain values. Insertion goes through the QJsonValue overload, which finds an existing key by
 * linear search. A nested JsonBody also leaves its finished text in nestedJson_, and toJson
 * prefers that text to the sorted object held in members_.
 */
#include "core/json_body.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvo {
namespace {
QByteArray encodeValue(const QJsonValue& value)
{
    // QJsonDocument writes only objects and arrays: wrap scalars in an array and strip it.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The string a is written as ["a"]; dropping the first and last byte leaves "a" with its
    // quotes.
    return text.mid(1, text.size() - 2);
}
}  // namespace

JsonBody::JsonBody(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    for (const auto& m : members) insert(m.first, m.second);
}

JsonBody::JsonBody(const QJsonObject& object)
{
    // Appending skips insert's duplicate search, since a QJsonObject holds a key only once.
    for (auto it = object.begin(); it != object.end(); ++it) members_.append({it.key(), it.value()});
}

JsonBody& JsonBody::insert(const QString& key, const JsonBody& nested)
{
    // The plain overload must run first: it removes the key's nestedJson_ entry, so the opposite
    // order would lose the ordered text.
    insert(key, QJsonValue(nested.toObject()));
    nestedJson_.insert(key, nested.toJson());
    return *this;
}

JsonBody& JsonBody::insert(const QString& key, const QJsonValue& value)
{
    // When a plain value replaces a nested body, the old text has to go, or toJson would still
    // write it.
    nestedJson_.remove(key);
    for (auto& m : members_) {
        if (m.first == key) {
            m.second = value;
            return *this;
        }
    }
    members_.append({key, value});
    return *this;
}

bool JsonBody::contains(const QString& key) const
{
    for (const auto& m : members_)
        if (m.first == key) return true;
    return false;
}

QJsonValue JsonBody::value(const QString& key) const
{
    for (const auto& m : members_)
        if (m.first == key) return m.second;
    return QJsonValue(QJsonValue::Undefined);
}

QStringList JsonBody::keys() const
{
    QStringList out;
    for (const auto& m : members_) out.append(m.first);
    return out;
}

QJsonObject JsonBody::toObject() const
{
    QJsonObject o;
    for (const auto& m : members_) o.insert(m.first, m.second);
    return o;
}

QByteArray JsonBody::toJson() const
{
    QByteArray out("{");
    bool first = true;
    for (const auto& m : members_) {
        if (!first) out += ',';
        first = false;
        out += encodeValue(QJsonValue(m.first));
        out += ':';
        const auto nested = nestedJson_.constFind(m.first);
        out += nested != nestedJson_.cend() ? nested.value() : encodeValue(m.second);
    }
    out += '}';
    return out;
}

}  // namespace orvo
