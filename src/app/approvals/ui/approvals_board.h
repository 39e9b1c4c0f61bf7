#pragma once

#include "approvals/approval_queue.h"

#include "ui/in_place_list_model.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QListView;
class QStackedWidget;

namespace orvo {

class RowsAhead;

// One section's rows: room bookings and bookings, painted by ApprovalRowDelegate, changed in place
// on every reload (see InPlaceListModel).
class ApprovalRowModel : public InPlaceListModel<ApprovalRow> {
    Q_OBJECT
public:
    enum Role { BookingRole = Qt::UserRole + 1, RoomRole, KindRole };
    using Row = ApprovalRow;

    using InPlaceListModel<ApprovalRow>::InPlaceListModel;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    // A booking and a room booking never share an id: each kind keeps its own.
    QString idOf(const ApprovalRow& row) const override;
};

// Paints a row as a card: a booking with its company, review badge, date and status stepper
// (open bookings on a brighter card); a room booking as the room booking card the own bookings
// show (the registered card, rendered for each row: purpose, review reason, step labels), or, when
// none is registered, with its room, day, time and status.
class ApprovalRowDelegate : public QStyledItemDelegate {
public:
    explicit ApprovalRowDelegate(QObject* parent = nullptr);
    ~ApprovalRowDelegate() override;
    static constexpr int kRowHeight = 96;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // How tall a row is: a booking's painted card, or the room booking card a room row shows.
    int rowHeight(const ApprovalRow& row) const;

    // Room rows are painted anew (after a change of theme, language, font or direction).
    void forgetPictures()
    {
        pictures_.clear();
        roomHeight_ = -1;
    }
    // The picture of a room row `width` wide, made and kept when there is none; null without a
    // registered card.
    QPixmap roomPicture(const QJsonObject& record, int width, Qt::LayoutDirection direction, qreal ratio) const;
    // How many room row pictures were made, and how many of them inside a paint (tests).
    int picturesMade() const { return picturesMade_; }
    int picturesMadeInPaint() const { return picturesMadeInPaint_; }

private:
    // The one card every room row is rendered with; made on first use, never shown.
    QWidget* roomCard() const;
    bool paintRoomCard(QPainter* painter, const QStyleOptionViewItem& option, const QJsonObject& record) const;

    mutable QWidget* roomCard_ = nullptr;
    mutable bool roomCardTried_ = false;
    mutable int roomHeight_ = -1;  // a room row's height, once asked (-1: not yet)
    // Room rows as they were last rendered, by id, with the record and look they show: a list
    // that scrolls paints pictures, not cards.
    struct Picture {
        QJsonObject record;
        QPixmap pixmap;
        QString look;
    };
    mutable QCache<QString, Picture> pictures_;
    mutable int picturesMade_ = 0;
    mutable int picturesMadeInPaint_ = 0;
    mutable bool painting_ = false;
};

// The two sections of the approvals screen, New Requests and Recent History, side by side from
// 1024 wide, each scrolling by itself, and one above the other below, each as tall as its rows (the
// page around scrolls); the rows are painted in a view, so that thousands of bookings stay smooth.
// A tap emits the row's booking or room booking.
class ApprovalsBoard : public QWidget {
    Q_OBJECT
public:
    explicit ApprovalsBoard(QWidget* parent = nullptr);
    // Shows `rows` in place: rows that stay keep their place (and the lists their scroll position).
    void setRows(const ApprovalBoardRows& rows);
    void setLists(const ApprovalLists& lists) { setRows(approval_queue::boardRows(lists)); }

    QListView* newRequests() const { return newView_; }
    QListView* history() const { return historyView_; }
    QString newBadge() const;
    QString historyBadge() const;

signals:
    void bookingTapped(const QString& bookingId);
    void roomTapped(const QString& roomBookingId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* section(const QString& name, QLabel** title, QLabel** badge, QListView** view, QStackedWidget** stack,
                     QLabel** emptyLabel, const QString& emptyIcon);
    void retranslate();
    void activated(const QModelIndex& index);
    // Side by side, each list takes its section's height and scrolls by itself; one above the other,
    // each is as tall as its rows, so that every row shows whole.
    void fitLists();

    QBoxLayout* layout_ = nullptr;
    bool stacked_ = false;
    QLabel* newTitle_ = nullptr;
    QLabel* newBadge_ = nullptr;
    QLabel* historyTitle_ = nullptr;
    QLabel* historyBadge_ = nullptr;
    int newCount_ = 0;      // what the badges count, written again in another language's digits
    int historyCount_ = 0;
    QLabel* newEmpty_ = nullptr;
    QLabel* historyEmpty_ = nullptr;
    QListView* newView_ = nullptr;
    QListView* historyView_ = nullptr;
    QStackedWidget* newStack_ = nullptr;
    QStackedWidget* historyStack_ = nullptr;
    ApprovalRowModel* newModel_ = nullptr;
    ApprovalRowModel* historyModel_ = nullptr;
    // Per list: the room rows a screen above and below those in sight get their pictures between
    // frames, so that scrolling to them only draws pictures.
    QHash<QListView*, RowsAhead*> ahead_;
};

}  // namespace orvo
