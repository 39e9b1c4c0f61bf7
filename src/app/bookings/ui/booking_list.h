#pragma once

#include "bookings/booking.h"
#include "bookings/ui/status_stepper.h"
#include "ui/in_place_list_model.h"

#include <QAbstractListModel>
#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QListView>
#include <QPixmap>
#include <QRegion>
#include <QStyledItemDelegate>

class QTimer;

namespace orvo {

class RowsAhead;

// Booking cards in a list: a model of the bookings, a delegate that paints each card (no widget
// per row, so thousands stay smooth) and a view that runs the cards' entrance and the pulse of
// the steppers of the rows in sight.
class BookingListModel : public InPlaceListModel<Booking> {
    Q_OBJECT
public:
    enum Role { BookingRole = Qt::UserRole + 1, IdRole };

    using InPlaceListModel<Booking>::InPlaceListModel;
    QVariant data(const QModelIndex& index, int role) const override;

    // Makes the list `bookings` in place (see InPlaceListModel::setRows).
    void setBookings(const QList<Booking>& bookings) { setRows(bookings); }
    const QList<Booking>& bookings() const { return rows(); }

protected:
    QString idOf(const Booking& booking) const override { return booking.id; }
};

// Paints one booking card: the surface (muted once decided), the company, the review-reason badge,
// the day and start time, and the status stepper.
class BookingCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 16 + 22 + 16 + 76 + 4;
    static constexpr int kGap = 12;

    explicit BookingCardDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The badge of a review reason: its label (translated where the table has it) and whether it
    // is one of the known codes; empty for none.
    static QString reasonLabel(const std::optional<QString>& reason);
    // "Mar 4 • 09:00" in the chosen language.
    static QString whenText(const Booking& booking);

    // Where a card painted in `rect` (a row of the list) draws its status stepper.
    static QRectF stepperRect(const QRect& rect);

    // The card of `booking` at rest, painted into `option.rect`.
    void paintCard(QPainter* painter, const QStyleOptionViewItem& option, const Booking& booking) const;

    // Entrance progress (0..1) of a card by id, and the pulse phase; set by the view.
    std::function<double(const QString& id)> entrance;
    // What the view is painting (viewport coordinates): a card of which only its halo is asked for
    // paints its halo alone, not its texts.
    QRegion paintRegion;
    // Cards that enter are painted once into a picture, and the picture fades and grows: their
    // texts are not drawn anew at every size. The pictures of cards whose entrance has ended go.
    void dropEntrancePictures(const std::function<bool(const QString& id)>& done);
    int entrancePictureCount() const { return int(entering_.size()); }
    // The face of a card: the card as paintCard paints it into `option.rect`, as a picture kept by
    // booking while what it shows stays (its texts and status, hover and focus, size, direction,
    // theme and language). A card at rest is drawn from its face, a waiting card's pulse painted
    // over it; the view makes the faces of the rows about to come into sight between frames, so
    // that scrolling draws pictures. A card whose status is blending is painted anew each frame.
    QPixmap faceOf(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio, Qt::LayoutDirection direction) const
    {
        return faceFor(faceKey(option, booking, ratio, direction), option, booking, ratio, direction);
    }
    // The same for a row not painted yet, at rest (what its first paint shows), before it comes into sight.
    QPixmap faceAhead(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio, Qt::LayoutDirection direction) const;
    void dropFaces() const
    {
        faces_.clear();
        surfaces_.clear();
    }
    // Faces painted so far, and how many of them were painted during a paint of the list (for tests).
    int facesMade() const { return facesMade_; }
    int facesMadeInPaint() const { return facesMadeInPaint_; }
    // Asked inside a paint before the face of the card of row `row` is made: false paints the card
    // plainly instead (its surface alone), to be painted again once its face is made between frames
    // (see RowsAhead). Unset, every face is made where it is needed.
    std::function<bool(int row)> mayMakeFace;
    // The stepper of a card: its status now, the one before and the blend between them.
    std::function<StatusStepperPainter::Frame(const Booking& booking)> stepper;
    double pulse = 0;

private:
    QColor cardFill(const QStyleOptionViewItem& option, const Booking& booking) const;
    // The card's surface: its rounded ground, edge and focus ring.
    void paintSurface(QPainter* painter, const QStyleOptionViewItem& option, const Booking& booking) const;
    // The surface as a picture, kept by what it shows (a few kinds of card in a list).
    QPixmap surfaceOf(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio) const;
    StatusStepperPainter::Frame stepperFrame(const Booking& booking) const;

    struct Face {
        QString key;  // what the face shows (faceKey)
        QPixmap pixmap;
    };
    // The pictures of the cards entering, with what each shows: a language or theme changed during
    // an entrance makes the picture again.
    mutable QHash<QString, Face> entering_;
    QString faceKey(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio, Qt::LayoutDirection direction) const;
    // Whether the face `key` of `booking` is kept; the face, made when it is not.
    bool hasFace(const QString& key, const Booking& booking) const;
    QPixmap faceFor(const QString& key, const QStyleOptionViewItem& option, const Booking& booking, qreal ratio,
                    Qt::LayoutDirection direction) const;
    mutable QCache<QString, Face> faces_;
    mutable QHash<QString, QPixmap> surfaces_;
    mutable int facesMade_ = 0;
    mutable int facesMadeInPaint_ = 0;
    mutable bool painting_ = false;
    mutable bool ahead_ = false;  // making a face ahead: the stepper at rest, its memory not consulted
    mutable bool facing_ = false;  // painting a face
};

class BookingListView : public QListView {
    Q_OBJECT
public:
    explicit BookingListView(BookingListModel* model, QWidget* parent = nullptr);
    BookingCardDelegate* cardDelegate() const { return delegate_; }
    // Whether a card's entrance or a stepper's pulse is running.
    bool animating() const;
    // What the next animation frame repaints: the whole card of a row in sight that is still
    // entering, the stepper of a card whose status just changed (its dots blend from the old
    // colours for 800 ms), only the halo of a pulsing stepper in sight; empty when nothing in
    // sight moves.
    QRegion animatedRegion() const;
    // The stepper a card of `booking` shows now. Each booking id keeps its stepper's state across
    // reloads of the list, so a status change blends its colours.
    StatusStepperPainter::Frame stepperFrame(const Booking& booking) const;
    // What makes the faces between frames (and bounds those made in a frame while a scroll bar is held).
    RowsAhead* rowsAhead() const { return ahead_; }

signals:
    void bookingActivated(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tick();
    // Whether the stepper of `booking` blends (or is about to) from an earlier status, without
    // taking note of a booking not shown yet.
    bool stepperBlends(const Booking& booking) const;
    double entranceOf(const QString& id) const;

    BookingCardDelegate* delegate_;
    QTimer* ticker_;
    QElapsedTimer clock_;
    mutable QHash<QString, qint64> firstSeen_;  // when each card was first painted
    struct StepperMemory {
        BookingStatus status = BookingStatus::CREATED;
        BookingStatus previous = BookingStatus::CREATED;
        qint64 changedAt = -1;  // when the status last changed; -1: never while shown
    };
    mutable QHash<QString, StepperMemory> steppers_;
    // Faces of the rows a screen above to a screen below those in sight, made between frames.
    RowsAhead* ahead_ = nullptr;
};

}  // namespace orvo
