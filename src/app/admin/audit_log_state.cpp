/*
 * Holds the audit log's data apart from its widgets and turns replies into pages of entries. A
 * load starts with beginFresh or beginAppend, which set the flags and give the offset, and ends
 * with finish or fail, which clear them. The flags set at the start decide whether finish replaces
 * the entries or extends them.
 */
#include "admin/audit_log_state.h"

#include "core/api_errors.h"
#include "core/json_fields.h"

#include <QJsonArray>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

const QStringList& AuditLogState::actionNames()
{
    static const QStringList names{u"LOGIN"_s, u"LOGOUT"_s, u"CREATE"_s, u"UPDATE"_s, u"DELETE"_s, u"VIEW"_s};
    return names;
}

const QStringList& AuditLogState::resourceNames()
{
    static const QStringList names{u"BOOKING"_s, u"INVITATION"_s, u"USER"_s, u"SESSION"_s};
    return names;
}

AuditLogState::Page AuditLogState::pageOf(const QJsonObject& reply)
{
    Page page;
    QJsonValue list = reply.value(u"logs"_s);
    QString key = u"logs"_s;
    // Only a missing "logs" falls back to "data"; a "logs" that is null is present but not a list,
    // so it throws below.
    if (list.isUndefined()) {
        list = reply.value(u"data"_s);
        key = u"data"_s;
    }
    if (!list.isUndefined() && !list.isArray()) throw FormatException(key + u" is not a list"_s);
    const QJsonArray entries = list.toArray();
    page.entries.reserve(entries.size());
    for (const QJsonValue v : entries) {
        if (!v.isObject()) throw FormatException(key + u" holds an entry that is not an object"_s);
        page.entries.append(ActivityLog::fromJson(v.toObject()));
    }
    const QJsonValue total = reply.value(u"total"_s);
    if (total.isUndefined()) {
        page.total = int(page.entries.size());
    } else {
        const std::optional<qint64> n = json::wholeNumber(total, 0, json::kCountMax);
        if (!n) throw FormatException(u"total is not a whole number"_s);
        page.total = int(*n);
    }
    return page;
}

std::optional<QString> AuditLogState::searchToSend() const
{
    const QString trimmed = search.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

int AuditLogState::beginFresh()
{
    loading = true;
    appending = false;
    error.reset();
    return 0;
}

int AuditLogState::beginAppend()
{
    appending = true;
    error.reset();
    // The offset is the number of entries held: with 20 loaded, the next page starts at 20.
    return int(entries.size());
}

void AuditLogState::finish(Page page)
{
    // A fresh load begun during an append clears appending, so its page replaces the list.
    if (appending && !loading)
        entries.append(page.entries);
    else
        entries = std::move(page.entries);
    // A total below what was received would say "Showing 200 of 50": the entries shown count.
    total = std::max(page.total, int(entries.size()));
    loading = false;
    appending = false;
}

void AuditLogState::fail(const QString& text)
{
    // Entries and total stay as they were; only the flags and the error change.
    error = text;
    loading = false;
    appending = false;
}

void AuditLogState::clearFilters()
{
    action.reset();
    resource.reset();
    search.clear();
}

}  // namespace orvo
