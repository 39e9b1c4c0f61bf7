#pragma once

#include "bookings/booking_actions.h"
#include "bookings/booking_details_state.h"
#include "core/write_outcome.h"

#include <QDeadlineTimer>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QAbstractButton;
class QToolButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class BookingStatusStepper;

// The body of a booking's details drawer: loads the booking, follows its live updates (and
// closes when it is deleted), and shows the header with close and share, the status stepper, the
// reason cards and banners, the information sections, the parts other features supply, and the
// action bar. Every status change is asked of the backend; after a request the drawer closes and
// the lists learn the new state from the realtime channel.
class BookingDetailsScreen : public QWidget {
    Q_OBJECT
public:
    BookingDetailsScreen(QString bookingId, QScrollArea* controller, std::function<void()> onClose,
                         QWidget* parent = nullptr);
    ~BookingDetailsScreen() override;

    const BookingDetailsState& state() const { return state_; }
    // Reloads the booking without a spinner when one is shown (Retry, an action's reload, the
    // edit flow's save).
    Q_INVOKABLE void reload();
    // The access badge in sight in the badges card, kept across rebuilds of the drawer.
    Q_INVOKABLE void setBadgeIndex(int index) { badgeIndex_ = index; }
    int badgeIndex() const { return badgeIndex_; }

    // The bar's buttons by label key (for tests and the keyboard).
    QAbstractButton* actionButton(BookingAction action) const;
    bool busy() const { return busy_; }

signals:
    void viewRebuilt();

protected:
    // F5 and Ctrl+R reload the booking quietly (the desktop's pull to refresh).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCoro::Task<void> load();
    void onBookingChanged(const QJsonObject& booking);
    void onBookingDeleted(const QString& id);
    void rebuild();
    QWidget* buildView();
    QWidget* buildActionBar(QWidget* parent);
    void fillActionBar();
    ActionViewer viewer() const;
    bool dark() const;
    QVariantMap partContext() const;
    void setBusy(bool busy, const QString& label = {});
    void closeDrawer();

    // After a write that did not go through as asked: ends the busy state; for one that may have
    // been done, says so and reads the booking again. True when the person has been told.
    bool showUnsettled(const WriteResult& result);
    void runAction(BookingAction action);
    QCoro::Task<void> approve();
    QCoro::Task<void> requestChange(bool reschedule);
    QCoro::Task<void> cancel();
    QCoro::Task<void> reschedule();
    void startEdit();
    void share();
    QCoro::Task<void> openAttachment(QString url);
    QCoro::Task<void> loadThumbnail(QPointer<QToolButton> tile, QString url);

    BookingDetailsState state_;
    std::function<void()> onClose_;
    QScrollArea* scroll_ = nullptr;
    QWidget* header_ = nullptr;
    BookingStatusStepper* stepper_ = nullptr;
    QHash<int, QPointer<QAbstractButton>> buttons_;
    QPointer<QWidget> barHolder_;  // holds the action bar inside the current view
    static constexpr int kHoldScrollMs = 1500;
    std::optional<int> pendingScroll_;  // where a rebuild scrolls back to while the content settles
    QDeadlineTimer pendingUntil_;
    int badgeIndex_ = 0;
    bool busy_ = false;
    QString busyLabel_;
};

}  // namespace orvo
