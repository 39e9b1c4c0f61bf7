#pragma once

#include "ui/in_place_list_model.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QJsonObject>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QPainter;
class QTimer;

namespace orvo {

class RowsAhead;

// Room bookings as records with an id, made equal to a new list in place.
class RoomCardListModel : public InPlaceListModel<QJsonObject> {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, RecordRole };
    using InPlaceListModel<QJsonObject>::InPlaceListModel;
    QVariant data(const QModelIndex& index, int role) const override;
    // What a row says to a screen reader: what its card shows (the id when nothing says it).
    std::function<QString(const QJsonObject&)> describe;

protected:
    QString idOf(const QJsonObject& record) const override;
};

// The own bookings' room booking cards as rows of a list, as tall as its rows (it scrolls with the
// booking cards below it). Every row is painted by the one card the rooms feature puts in the
// own-bookings slot (booking_parts::kOwnRoomCard), never shown itself: hundreds of room bookings
// cost one widget, and only the rows in sight are painted. Rows enter when they join the list (the
// first fill enters all at once, as the page appears); rows in sight that await action pulse. A
// row's face is painted once and kept as a picture while it stays as it is: the entrance fades and
// grows the picture, and a frame of the pulse paints only the ring over it.
class RoomCardList : public QListView {
    Q_OBJECT
public:
    explicit RoomCardList(QWidget* parent = nullptr);
    ~RoomCardList() override;

    // Shows `records` in place; false when no card is registered in the slot (nothing is shown).
    bool setRecords(const QList<QJsonObject>& records);
    int count() const { return model_->rowCount(); }
    // Whether an entrance or a pulse in sight is running.
    bool animating() const;
    // The painting card (null without a registered one), for tests.
    QWidget* card() const;

signals:
    void roomBookingActivated(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RoomCardDelegate;
    // The card set to paint `record` as a row `width` wide at this moment.
    QWidget* cardFor(const QJsonObject& record, int width, Qt::LayoutDirection direction) const;
    // The row's face at rest without its pulse ring, kept while the row shows the same record.
    QPixmap pictureOf(const QJsonObject& record, int width, Qt::LayoutDirection direction, qreal ratio) const;
    // The kept face of a row that no longer moves (entered, and not pulsing), found without setting
    // the card to its record; null when the row has none or may still move.
    QPixmap stillPictureOf(const QJsonObject& record, int width, qreal ratio) const;
    // Whether a picture of `record` as a row `width` wide is kept (still or not).
    bool hasPicture(const QJsonObject& record, int width, qreal ratio) const;
    // A row whose picture is not made yet while a scroll bar is held: the card's box alone.
    void paintPlain(QPainter& painter, const QRect& row) const;
    QString look() const;
    // The pulse ring of the card as it stands now, a small picture of its `area`.
    QPixmap ringOf(QWidget* card, const QRect& area, qreal ratio) const;
    int rowHeight() const;
    void fitHeight();
    void tick();
    // What of a row at `row` moves now: all of it while it enters, its pulse ring at rest; empty
    // when still.
    QRect movingPart(const QJsonObject& record, const QRect& row) const;

    RoomCardListModel* model_;
    QTimer* ticker_;
    QElapsedTimer clock_;
    mutable QPointer<QWidget> card_;
    mutable bool cardTried_ = false;
    mutable QHash<QString, qint64> joined_;  // when each row joined the list
    // Pictures of rows at rest, by id, with the record they show.
    struct Picture {
        QJsonObject record;
        QPixmap pixmap;
        QString look;  // theme and language it was painted in
        bool ringed = false;  // painted for a ring over it (its current dot left to the ring)
        // The card said the row no longer moves, with motion on or off as `motion` says: a row
        // that has entered and does not pulse stays so while its record stays.
        bool still = false;
        bool motion = false;
    };
    mutable QCache<QString, Picture> pictures_;
    // Rows a screen above and below those in sight get their picture between frames.
    RowsAhead* ahead_ = nullptr;
};

}  // namespace orvo
