/*
 * Keeps the list behind the open inbox in step with the backend while showing each change by the
 * user at once. Pages, live entries and deletions meet in one list, where entries are told apart
 * by id. Reads and deletions change the list first and send the request afterwards; a refusal is
 * rolled back, and an unclear outcome is settled by loading the first page again. The object can
 * be destroyed while a request is out, so coroutines hold a guarded pointer and test it before
 * touching members after a wait.
 */
#include "notifications/notification_inbox.h"

#include "notifications/notifications_api.h"
#include "core/error_message.h"
#include "core/l10n/l10n.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "notifications/unified_notification_service.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <QSet>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QList<AppNotification> pageOf(const QJsonObject& reply)
{
    const QJsonValue list = reply.value(u"notifications"_s);
    // A reply without a list counts as a failure, not as an empty page: loadFirstPage() turns it
    // into the error text, loadMore() only logs it.
    if (!list.isArray()) throw ApiException(orvo::tr(u"No notifications data received"_s));
    QList<AppNotification> page;
    for (const QJsonValue& item : list.toArray()) page.append(AppNotification::fromJson(item.toObject()));
    return page;
}

}  // namespace

NotificationInbox::NotificationInbox(QObject* parent) : QObject(parent)
{
    connect(&UnifiedNotificationService::instance(), &UnifiedNotificationService::notificationReceived, this,
            &NotificationInbox::onLive);
}

// sendDelete() owns its copy of the deletion and guards its pointer to the inbox, so the request
// can finish after this object is gone.
NotificationInbox::~NotificationInbox()
{
    // Closing the inbox closes its snack bar: a deletion still waiting is carried out.
    if (pending_) fireAndForget(sendDelete(*pending_), u"[Notifications]"_s);
}

int NotificationInbox::unreadCount() const
{
    return int(std::count_if(entries_.cbegin(), entries_.cend(), [](const AppNotification& n) { return !n.isRead; }));
}

qsizetype NotificationInbox::indexOf(const QString& id) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return i;
    return -1;
}

void NotificationInbox::replace(const AppNotification& entry)
{
    const qsizetype i = indexOf(entry.id);
    // The entry may have left the list while a request was out, for example through a deletion;
    // then there is nothing to restore.
    if (i < 0) return;
    entries_[i] = entry;
    emit changed();
}

QCoro::Task<void> NotificationInbox::loadFirstPage()
{
    QPointer<NotificationInbox> self(this);
    // If a second load starts while the first waits, the numbers are 1 and 2: the first page comes
    // back with 1, no longer matches and is dropped, and the second one clears loading_.
    const quint64 load = ++load_;
    loading_ = true;
    error_.clear();
    // The paging restarts before the answer, but the entries stay until a page replaces them.
    // After a failure the old list therefore remains, and loadMore() would ask from offset 0 again
    // and filter the repeats.
    offset_ = 0;
    hasMore_ = true;
    emit changed();
    QList<AppNotification> page;
    QString failure;
    bool ok = false;
    try {
        page = pageOf(co_await notifications_api::getNotifications(ApiService::instance(), kPageSize, 0));
        ok = true;
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    // The pointer has to be tested first, because load_ is a member of the object that may be
    // gone.
    if (!self || load != load_) co_return;
    if (ok) {
        // An entry whose deletion waits for its undo window stays out of the list.
        if (pending_) page.removeIf([this](const AppNotification& n) { return n.id == pending_->entry.id; });
        entries_ = page;
        offset_ = kPageSize;
        hasMore_ = page.size() == kPageSize;
    } else {
        error_ = failure;
    }
    loading_ = false;
    emit changed();
}

QCoro::Task<void> NotificationInbox::loadMore()
{
    // loading_ starts out true, so this does nothing until a first load has finished.
    if (loadingMore_ || loading_ || !hasMore_) co_return;
    QPointer<NotificationInbox> self(this);
    // Only remembered, not raised: a first-page load started meanwhile makes this page outdated,
    // and its entries are then dropped below although loadingMore_ is still cleared.
    const quint64 load = load_;
    loadingMore_ = true;
    emit changed();
    QList<AppNotification> page;
    bool ok = false;
    try {
        page = pageOf(co_await notifications_api::getNotifications(ApiService::instance(), kPageSize, offset_));
        ok = true;
    } catch (const std::exception& e) {
        qDebug().noquote() << "NotificationsDrawer: failed to load more notifications:" << errorText(e);
    }
    if (!self) co_return;
    loadingMore_ = false;
    if (ok && load == load_) {
        // Live additions shift the backend's list: a page may repeat entries already shown.
        QSet<QString> shown;
        for (const AppNotification& n : std::as_const(entries_)) shown.insert(n.id);
        for (const AppNotification& n : std::as_const(page))
            if (!shown.contains(n.id)) entries_.append(n);
        // Counts positions in the backend's list, not entries added: a page of 20 with 3 repeats
        // appends 17 but moves the offset by 20. A page shorter than 20 ends the paging.
        offset_ += kPageSize;
        hasMore_ = page.size() == kPageSize;
    }
    emit changed();
}

void NotificationInbox::onLive(const QJsonObject& data)
{
    try {
        const AppNotification entry = AppNotification::fromJson(data);
        // An entry already listed is not added twice and keeps its place and read mark.
        if (indexOf(entry.id) >= 0) return;
        entries_.prepend(entry);
        emit changed();
    } catch (const std::exception& e) {
        qDebug().noquote() << "NotificationsDrawer: failed to process incoming notification: " + errorText(e);
    }
}

QCoro::Task<void> NotificationInbox::markRead(QString id)
{
    const qsizetype i = indexOf(id);
    if (i < 0 || entries_[i].isRead) co_return;
    QPointer<NotificationInbox> self(this);
    const AppNotification before = entries_[i];
    replace(before.copyWith(true));
    // The reload has to wait until after the handler, since C++ does not allow co_await inside a
    // catch block; the flag carries the decision out.
    bool lost = false;
    try {
        co_await UnifiedNotificationService::instance().markAsRead(id);
    } catch (const std::exception& e) {
        qDebug().noquote() << "NotificationsDrawer: failed to mark as read:" << errorText(e);
        lost = replyLost(e);
        if (self && !lost) replace(before);
    }
    // Its answer was lost: the mark may be there or not, and the list read again shows which.
    if (self && lost) co_await loadFirstPage();
}

QCoro::Task<void> NotificationInbox::markAllRead()
{
    QPointer<NotificationInbox> self(this);
    const QList<AppNotification> before = entries_;
    // Writing to entries_ detaches it from the implicitly shared copy above, so `before` keeps the
    // old read marks for a rollback.
    for (AppNotification& n : entries_) n = n.copyWith(true);
    emit changed();
    bool lost = false;
    try {
        co_await UnifiedNotificationService::instance().markAllAsRead();
    } catch (const std::exception& e) {
        qDebug().noquote() << "NotificationsDrawer: failed to mark all as read:" << errorText(e);
        lost = replyLost(e);
        if (self && !lost) {
            entries_ = before;
            emit changed();
        }
    }
    if (self && lost) co_await loadFirstPage();
}

bool NotificationInbox::deleteWithUndo(const QString& id)
{
    const qsizetype i = indexOf(id);
    if (i < 0) return false;
    commitPendingDeletion();  // a new snack bar replaces the previous one
    // The index is the entry's place at the moment it is taken out; undoDelete() and a refused
    // deletion hand it to reinsert().
    pending_ = Deletion{entries_.takeAt(i), i, false};
    emit changed();
    delete undoTimer_;
    undoTimer_ = ServiceClock::instance().createTimer(this);
    connect(undoTimer_, &ClockTimer::timeout, this, &NotificationInbox::commitPendingDeletion);
    undoTimer_->start(kUndoWindowMs, false);
    emit deletionPending(pending_->entry);
    return true;
}

void NotificationInbox::undoDelete()
{
    if (!pending_) return;
    Deletion deletion = *pending_;
    pending_.reset();
    delete undoTimer_;
    undoTimer_ = nullptr;
    reinsert(deletion.entry, deletion.index);
    emit deletionSettled();
}

void NotificationInbox::commitPendingDeletion()
{
    if (!pending_) return;
    Deletion deletion = *pending_;
    // Cleared before anything is sent or emitted, so a second call, from a slot or the destructor,
    // finds nothing pending and the deletion is sent once.
    pending_.reset();
    delete undoTimer_;
    undoTimer_ = nullptr;
    // The backend's list is about to lose one entry ahead of the next page: the next page starts
    // one earlier, so nothing is skipped (a repeat is filtered when the page arrives).
    if (offset_ > 0) {
        // With offset 20, the entry at backend position 20 moves to 19 once the deletion is done.
        // The mark set next lets sendDelete() take the step back if the backend refuses.
        --offset_;
        deletion.shiftedOffset = true;
    }
    fireAndForget(sendDelete(deletion), u"[Notifications]"_s);
    emit deletionSettled();
}

std::optional<AppNotification> NotificationInbox::pendingDeletion() const
{
    if (!pending_) return std::nullopt;
    return pending_->entry;
}

QCoro::Task<void> NotificationInbox::sendDelete(Deletion deletion)
{
    QPointer<NotificationInbox> self(this);
    // Whether it failed is decided by the exception, not by its text: a refusal may carry none.
    std::exception_ptr failure;
    try {
        co_await notifications_api::deleteNotification(ApiService::instance(), deletion.entry.id);
    } catch (...) {
        // Kept for use after the handler, where waiting for the reload is allowed.
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << u"NotificationsDrawer: failed to delete notification "_s + deletion.entry.id + u": "_s +
                                  errorText(failure);
        if (!self) co_return;
        if (replyLost(failure)) {
            // It may be gone or not: the list read again shows which (and the count follows).
            UnifiedNotificationService::instance().noteDeleted(false);
            co_await loadFirstPage();
            co_return;
        }
        // Undone only if it was lowered: a deletion committed at offset 0 changed nothing. The
        // reload above needs no such step, as it resets the offset.
        if (deletion.shiftedOffset) ++offset_;
        reinsert(deletion.entry, deletion.index);
        co_return;
    }
    // Also reached when the inbox is gone: it uses only the service and this coroutine's own copy
    // of the entry.
    UnifiedNotificationService::instance().noteDeleted(!deletion.entry.isRead);
}

void NotificationInbox::reinsert(const AppNotification& entry, qsizetype index)
{
    // A first page loaded meanwhile may have brought the entry back already; adding it again would
    // show it twice.
    if (indexOf(entry.id) >= 0) return;
    // The list may have shrunk since the entry was taken out: index 15 in a list of 10 becomes 10,
    // the end.
    entries_.insert(std::clamp<qsizetype>(index, 0, entries_.size()), entry);
    emit changed();
}

}  // namespace orvo
