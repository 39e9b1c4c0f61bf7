#pragma once

#include "notifications/app_notification.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class ClockTimer;

// The state of an open notification inbox: the entries loaded page by page (20 at a time), the
// live additions from the hub, optimistic read marks, and deletion with a window for undoing it.
// The inbox widget draws from it; it lives as long as the inbox is shown.
class NotificationInbox : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    static constexpr int kUndoWindowMs = 4000;

    // Subscribes to the hub's live notifications at once.
    explicit NotificationInbox(QObject* parent = nullptr);
    ~NotificationInbox() override;

    // The first page (on opening, on reload, from "Retry").
    QCoro::Task<void> loadFirstPage();
    // The next page, when there is one and none is loading.
    QCoro::Task<void> loadMore();
    // Marks one entry read at once and tells the backend; a refusal puts the entry back, and a
    // lost answer (the mark may be there or not) reads the first page again, which shows it.
    QCoro::Task<void> markRead(QString id);
    // Marks every entry read at once and tells the backend; a refusal restores the list, and a
    // lost answer reads the first page again.
    QCoro::Task<void> markAllRead();

    // Takes an entry out of the list; the backend deletes it when the undo window ends, when the
    // next deletion starts or when commitPendingDeletion() is called. False when it is not there.
    // A refused deletion puts the entry back; a lost answer reads the first page again.
    bool deleteWithUndo(const QString& id);
    // Puts the pending deletion's entry back at its place; nothing is sent.
    void undoDelete();
    // Ends the undo window now (the snack bar went away).
    void commitPendingDeletion();
    std::optional<AppNotification> pendingDeletion() const;

    const QList<AppNotification>& entries() const { return entries_; }
    bool isLoading() const { return loading_; }
    bool isLoadingMore() const { return loadingMore_; }
    bool hasMore() const { return hasMore_; }
    int offset() const { return offset_; }
    QString error() const { return error_; }
    int unreadCount() const;

signals:
    void changed();
    // A deletion's undo window opened / closed (undone, committed or replaced).
    void deletionPending(const orvo::AppNotification& entry);
    void deletionSettled();

private:
    struct Deletion {
        AppNotification entry;
        qsizetype index = 0;
        bool shiftedOffset = false;
    };
    void onLive(const QJsonObject& data);
    QCoro::Task<void> sendDelete(Deletion deletion);
    void reinsert(const AppNotification& entry, qsizetype index);
    qsizetype indexOf(const QString& id) const;
    void replace(const AppNotification& entry);

    QList<AppNotification> entries_;
    bool loading_ = true;
    bool loadingMore_ = false;
    bool hasMore_ = true;
    int offset_ = 0;
    QString error_;
    std::optional<Deletion> pending_;
    ClockTimer* undoTimer_ = nullptr;
    // Each first-page load gets a number: a page that comes back after a newer load is dropped.
    quint64 load_ = 0;
};

}  // namespace orvo
