#pragma once

#include "bookings/own_bookings_state.h"
#include "shell/registry.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <QCoro/QCoroTask>
#include <optional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QToolButton;

namespace orvo {

class BookingListModel;
class BookingListView;
class RoomCardList;

// The signed-in user's own requests: engagement and room bookings in "New Requests" and "Recent
// History", a tap opening the booking's (or room booking's) drawer. Every booking or room booking
// event reloads the lists quietly (no spinner, the lists stay, unchanged cards are kept); a drawer
// named in the address ("?bookingId=", "?roomBookingId=") opens after the first frame.
class MyBookingsScreen : public QWidget, public RoutedPage {
    Q_OBJECT
public:
    MyBookingsScreen(std::optional<QString> bookingId, std::optional<QString> roomBookingId, QWidget* parent = nullptr);
    ~MyBookingsScreen() override;

    void routeUpdated(const RouteMatch& match) override;
    const OwnBookingsState& state() const { return state_; }
    BookingListView* openList() const { return openList_; }
    BookingListView* closedList() const { return closedList_; }
    // The page's own scroll area: one list above the other (a narrow window), the page scrolls as
    // one and each section is as tall as its cards; side by side, each section scrolls on its own.
    QScrollArea* pageScroll() const { return pageScroll_; }
    RoomCardList* newRoomCards() const { return newRooms_; }
    RoomCardList* historyRoomCards() const { return historyRooms_; }
    // Loads finished since the screen was made (for tests).
    int loadsDone() const { return loadsDone_; }

public slots:
    // Starts a load (a quiet one keeps the lists and shows no spinner).
    void load(bool quiet);

signals:
    void loaded();

private slots:
    // Colours that the theme's palette does not carry, set again for the new theme.
    void applyLook();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCoro::Task<void> run(bool quiet);
    void onBookingEvent(const QJsonObject&);
    void onBookingDeleted(const QString&);
    void render();
    void writeCounts();
    void arrange();
    void fitSections();
    void retranslate();
    void openFromAddress();
    QCoro::Task<void> openRoomBooking(QString id);
    QCoro::Task<void> openBookingDrawer(QString id);
    void openBooking(const QString& id);

    OwnBookingsState state_;
    std::optional<QString> bookingId_;
    std::optional<QString> roomBookingId_;
    QStackedLayout* stack_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* unreadable_ = nullptr;
    QLabel* unreadableText_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QWidget* listsPage_ = nullptr;
    QScrollArea* pageScroll_ = nullptr;
    QList<QScrollArea*> sectionScrolls_;
    bool stacked_ = false;
    QBoxLayout* sections_ = nullptr;
    QWidget* newSection_ = nullptr;
    QWidget* historySection_ = nullptr;
    QLabel* newCount_ = nullptr;
    QLabel* historyCount_ = nullptr;
    QWidget* newEmpty_ = nullptr;
    QWidget* historyEmpty_ = nullptr;
    RoomCardList* newRooms_ = nullptr;
    RoomCardList* historyRooms_ = nullptr;
    BookingListModel* openModel_ = nullptr;
    BookingListModel* closedModel_ = nullptr;
    BookingListView* openList_ = nullptr;
    BookingListView* closedList_ = nullptr;
    QList<QJsonObject> shownNewRooms_, shownHistoryRooms_;
    QToolButton* refresh_ = nullptr;
    int loadsDone_ = 0;
    // Sets each of the page's own texts in the current language.
    QList<std::function<void()>> texts_;
};

}  // namespace orvo
