#pragma once

#include "approvals/approval_queue.h"
#include "shell/registry.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QStackedWidget;

namespace orvo {

class ApprovalsBoard;

// The staff page of booking requests (/app/pending): every booking and room booking, sorted into
// New Requests and Recent History; a row opens its drawer and the page reloads when the drawer
// closes. The route's "bookingId" or "roomBookingId" opens that drawer at once (the room booking
// wins). Every booking event and room booking change on the realtime channel reloads the page
// without the spinner.
class ApprovalsScreen : public QWidget, public RoutedPage {
    Q_OBJECT
public:
    explicit ApprovalsScreen(const RouteMatch& match, QWidget* parent = nullptr);
    ~ApprovalsScreen() override;

    void routeUpdated(const RouteMatch& match) override;

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    const ApprovalLists& lists() const { return lists_; }
    ApprovalsBoard* board() const { return board_; }
    int loads() const { return loads_; }

signals:
    void loaded();

protected:
    void changeEvent(QEvent* event) override;

private:
    void reload();
    QCoro::Task<void> load();
    QCoro::Task<void> openBooking(QString id, bool reloadAfter);
    QCoro::Task<void> openRoom(QString id, bool reloadAfter);
    void openInitial(const std::optional<QString>& bookingId, const std::optional<QString>& roomBookingId);
    void render();
    void retranslate();
    void onBooking(const QJsonObject&);
    void onBookingDeleted(const QString&);
    void onRoom(const QJsonObject&);

    std::optional<QString> bookingId_;
    std::optional<QString> roomBookingId_;
    // Whether the last load brought bookings (a reload of an empty queue shows the spinner again).
    bool hadBookings_ = false;
    ApprovalLists lists_;
    bool loading_ = true;
    bool everLoaded_ = false;
    QString error_;
    int loads_ = 0;

    QStackedWidget* stack_ = nullptr;
    QWidget* errorBanner_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* emptyTitle_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QWidget* refresh_ = nullptr;
    ApprovalsBoard* board_ = nullptr;
};

}  // namespace orvo
