#pragma once

#include "admin/activity_log.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvo {

// The audit log page's state: the entries loaded so far in the order received, the number the
// backend reports for the current filters, the filters and the load in flight. The page paints
// from it; the rules of loading, appending and failing live here.
struct AuditLogState {
    static constexpr int kPageSize = 20;
    // The action and resource names the filters offer, in their order (sent and shown as they are).
    static const QStringList& actionNames();
    static const QStringList& resourceNames();

    QList<ActivityLog> entries;
    int total = 0;
    bool loading = true;     // a fresh load runs (the spinner while nothing is loaded)
    bool appending = false;  // a Load More runs
    std::optional<QString> error;
    std::optional<QString> action;
    std::optional<QString> resource;
    QString search;  // as typed; sent trimmed, and only when not blank

    // One page of a reply: the entries under "logs", else under "data" (where a bare list
    // arrives); none when neither is present; "total", else the number of entries. Throws
    // FormatException when "logs" or "data" is not a list, "total" is not a whole number, or an
    // entry cannot be decoded.
    struct Page {
        QList<ActivityLog> entries;
        int total = 0;
    };
    static Page pageOf(const QJsonObject& reply);

    bool hasFilters() const { return action || resource || !search.trimmed().isEmpty(); }
    std::optional<QString> searchToSend() const;
    bool canLoadMore() const { return !loading && !appending && !error && entries.size() < total; }
    // Whether the row after the last card shows (a spinner while appending, else Load More).
    bool showsMoreRow() const { return entries.size() < total; }
    // "Showing %s of %s logs" is shown: no load running and entries loaded.
    bool showsCount() const { return !loading && !appending && !entries.isEmpty(); }

    // Starts a fresh load (the first page) or an appended one; returns the offset to ask for.
    int beginFresh();
    int beginAppend();
    void finish(Page page);
    void fail(const QString& text);
    void clearFilters();
};

}  // namespace orvo
