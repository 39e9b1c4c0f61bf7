#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

namespace orvo::standin {

// Plain JSON records keyed by their "id", in the order they were added. An id may be a text or a
// number; a number is found by its digits ("1000000").
class RecordStore
{
public:
    static QString idOf(const QJsonObject& record)
    {
        const QJsonValue id = record.value(QLatin1String("id"));
        return id.isDouble() ? id.toVariant().toString() : id.toString();
    }
    // Adds the record, or replaces the one with the same id in its place.
    QJsonObject add(const QJsonObject& record)
    {
        if (QJsonObject* existing = find(idOf(record)))
            *existing = record;
        else
            m_items.append(record);
        return record;
    }
    // Adds a record whose id is known to be new (one just made by StandInData::newId) without
    // looking for it first: for filling the store with thousands of records.
    void addNew(const QJsonObject& record) { m_items.append(record); }
    QJsonObject* find(const QString& id)
    {
        for (QJsonObject& r : m_items) {
            if (idOf(r) == id)
                return &r;
        }
        return nullptr;
    }
    const QJsonObject* find(const QString& id) const { return const_cast<RecordStore*>(this)->find(id); }
    bool remove(const QString& id)
    {
        return m_items.removeIf([&](const QJsonObject& r) { return idOf(r) == id; }) > 0;
    }
    qsizetype removeIf(const std::function<bool(const QJsonObject&)>& predicate) { return m_items.removeIf(predicate); }
    QList<QJsonObject> filtered(const std::function<bool(const QJsonObject&)>& predicate) const
    {
        QList<QJsonObject> out;
        std::copy_if(m_items.cbegin(), m_items.cend(), std::back_inserter(out), predicate);
        return out;
    }
    const QList<QJsonObject>& all() const { return m_items; }
    QList<QJsonObject>& all() { return m_items; }
    qsizetype size() const { return m_items.size(); }

private:
    QList<QJsonObject> m_items;
};

} // namespace orvo::standin
