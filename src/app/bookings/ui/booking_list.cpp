/*
 * Shows bookings as cards in a scrolling list and animates them: cards fade in, status steppers
 * blend to a new status, and waiting bookings pulse. The model hands the delegate a pointer to
 * each row's booking, and the delegate paints the card mostly from a picture cached under the
 * booking's id. The view owns the clock and remembers when each booking was first seen and which
 * status it last showed; the delegate reads both through callbacks set in the view's constructor.
 * Painting starts the timer when something in sight moves, and each tick sets the pulse phase and
 * repaints only the moving parts, until nothing moves.
 */
#include "bookings/ui/booking_list.h"

#include "ui/text_fit.h"

#include "bookings/booking_details_format.h"
#include "bookings/ui/status_stepper.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/picture_blit.h"
#include "ui/rows_ahead.h"
#include "ui/style.h"
#include "ui/visual_rect.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Milliseconds on the view's one clock. The entrance and the blend run once and stop at a progress
// of 1, while the pulse starts over after each period.
constexpr int kEntranceMs = 600;
constexpr int kStatusBlendMs = 800;
constexpr int kPulseMs = 2000;
constexpr int kFaceKilobytes = 8 * 1024;  // about three screens of cards
}  // namespace

// BookingRole gives the address of the row's booking, not a copy, so a caller should use it at
// once and not keep it across a change of the model.
QVariant BookingListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Booking& b = rowAt(index.row());
    switch (role) {
    case BookingRole: return QVariant::fromValue(static_cast<const void*>(&b));
    case IdRole: return b.id;
    case Qt::DisplayRole: return b.companyName;
    case Qt::AccessibleTextRole: {
        // Company, day and the step the booking stands at, as its card shows them.
        const QStringList steps = StatusStepperPainter::labels(b.status);
        // A step outside the labels gives an empty status text, so no label is read out of range.
        // The line break that splits a label on the card becomes a space for a screen reader.
        const int step = StatusStepperPainter::currentStep(b.status);
        const QString status = step >= 0 && step < steps.size() ? QString(steps.at(step)).replace(u'\n', u' ') : QString();
        return QStringList{b.companyName, BookingCardDelegate::whenText(b), status}.join(u", "_s);
    }
    default: return {};
    }
}

// Returns an empty string for a missing or empty reason, which paintCard takes as "no badge". A
// code without a translation here is shown as it came, so a new reason still appears on the card.
QString BookingCardDelegate::reasonLabel(const std::optional<QString>& reason)
{
    if (!reason || reason->isEmpty()) return {};
    if (*reason == u"NEW"_s) return orvo::tr(u"New"_s);
    if (*reason == u"RESCHEDULED"_s) return orvo::tr(u"Rescheduled"_s);
    if (*reason == u"DATA_EDITED"_s) return orvo::tr(u"Edited"_s);
    if (*reason == u"EDIT_RESPONSE"_s) return orvo::tr(u"Edit Response"_s);
    return *reason;
}

QString BookingCardDelegate::whenText(const Booking& booking)
{
    return BookingDetailsFormat::whenText(booking);
}

// The row's height includes the gap, which lies below the card: every card rectangle here takes
// kGap off the bottom again. The 360 stands in until the option has a width.
QSize BookingCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 360, kCardHeight + kGap};
}

// The cache's limit is in kilobytes, so faceFor must give its costs in the same unit. A face of
// 400 by 150 device pixels at four bytes each costs 234.
BookingCardDelegate::BookingCardDelegate(QObject* parent) : QStyledItemDelegate(parent), faces_(kFaceKilobytes) {}

// Chooses the cheapest way to draw the row: only the halo, the whole card live while its stepper
// blends, a cached face at rest, or a scaled and faded face while entering. Without an entrance
// callback a card counts as already entered.
void BookingCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* b = static_cast<const Booking*>(index.data(BookingListModel::BookingRole).value<const void*>());
    if (!b) return;
    const double progress = entrance ? entrance(b->id) : 1.0;
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    // Lets faceFor count the faces made during painting apart from those made ahead. The guard
    // clears the flag on each of the early returns below.
    painting_ = true;
    const auto painted = qScopeGuard([this] { painting_ = false; });
    if (progress >= 1.0) {
        if (!entering_.isEmpty()) entering_.remove(b->id);
        const QRectF halo = StatusStepperPainter::haloRect(stepperRect(option.rect), b->status, option.direction);
        // The short way is taken only when everything to repaint in this row lies inside the halo.
        // An empty paintRegion means the extent is unknown, as when painting does not come through
        // the view's paintEvent, and then the card is drawn in full.
        if (!halo.isEmpty() && !paintRegion.isEmpty() && halo.toAlignedRect().contains(paintRegion.intersected(option.rect).boundingRect())) {
            // A frame of the pulse: the card's ground under the halo (nothing else of the card
            // reaches there), then the halo and its dot.
            p->fillRect(halo.toAlignedRect(), cardFill(option, *b));
            StatusStepperPainter::paintPulse(*p, stepperRect(option.rect), stepperFrame(*b));
            return;
        }
        const StatusStepperPainter::Frame frame = stepperFrame(*b);
        // A blending card looks different in every frame, so a cached picture would be out of date
        // at once; it is painted directly instead.
        if (frame.transition < 1.0) {
            paintCard(p, option, *b);
            return;
        }
        // At rest: the face, and over it the halo of a waiting card at the pulse's phase now. A
        // card whose face may not be made in this frame shows its surface until it is made.
        const QString key = faceKey(option, *b, ratio, p->layoutDirection());
        // The cache is asked first, so a row whose face is ready is drawn from it without asking
        // for leave to make one.
        if (mayMakeFace && !hasFace(key, *b) && !mayMakeFace(index.row())) {
            drawPictureInBands(*p, option.rect.topLeft(), surfaceOf(option, *b, ratio));
            return;
        }
        drawPictureInBands(*p, option.rect.topLeft(), faceFor(key, option, *b, ratio, p->layoutDirection()));
        if (!halo.isEmpty()) {
            p->fillRect(halo.toAlignedRect(), cardFill(option, *b));
            StatusStepperPainter::paintPulse(*p, stepperRect(option.rect), frame);
        }
        return;
    }
    // Entering: the card's face (painted once), which fades in and grows from 92 %. Its first
    // frames hardly show it: one whose face may not be made in this frame waits for it.
    Face& entering = entering_[b->id];
    const QString key = faceKey(option, *b, ratio, p->layoutDirection());
    if (entering.key != key) {
        // One that may not be made in this frame keeps the picture it had, if any.
        if (mayMakeFace && !hasFace(key, *b) && !mayMakeFace(index.row())) {
            // Nothing is drawn yet, and the entry keeps its old key, so the next frame tries
            // again.
            if (entering.pixmap.isNull()) return;
        } else {
            // The entry holds its own reference to the picture, so the entrance can go on even if
            // the cache drops the face meanwhile.
            entering = Face{key, faceFor(key, option, *b, ratio, p->layoutDirection())};
        }
    }
    const QPixmap& picture = entering.pixmap;
    // The fade is over at 60 % of the entrance, while the growth takes all of it. At progress 0.3
    // the opacity is already 0.75 and the scale about 0.97.
    const double opacity = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(qMin(1.0, progress / 0.6));
    const double scale = 0.92 + 0.08 * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress);
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->setOpacity(opacity);
    // Moving the origin to the card's centre and back makes the card grow from its middle rather
    // than from the viewport's corner.
    p->translate(card.center());
    p->scale(scale, scale);
    p->translate(-card.center());
    drawPictureInBands(*p, option.rect.topLeft(), picture);
    p->restore();
}

// Names everything a face's look depends on: the booking's shown data, hover and focus, size,
// pixel ratio, direction, theme, language and font. Anything new that paintCard draws must be
// added here, or an old picture will go on being shown. The booking's id is left out because the
// cache is already keyed by it.
QString BookingCardDelegate::faceKey(const QStyleOptionViewItem& option, const Booking& b, qreal ratio, Qt::LayoutDirection direction) const
{
    // A control character between the fields keeps neighbouring texts from running together: "ab"
    // with "c" and "a" with "bc" give different keys.
    const QChar cut(0x1F);
    const int state = int(option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus));
    return QString::number(int(b.status)) + cut + b.companyName + cut + (b.reviewReason ? u"+"_s + *b.reviewReason : QString()) + cut
           // The day as shown, without the time zone's rules (asking them costs more than painting the face).
           + QString::number(b.date.date().toJulianDay()) + u"/"_s + QString::number(b.date.time().msecsSinceStartOfDay()) + u"/"_s
           + QString::number(int(b.date.timeSpec())) + u"/"_s
           + (b.date.timeSpec() == Qt::OffsetFromUTC ? QString::number(b.date.offsetFromUtc()) : QString()) + cut + b.startTime + cut
           + QString::number(option.rect.width()) + u"x"_s + QString::number(option.rect.height()) + cut + QString::number(state) + cut
           + QString::number(ratio) + cut + QString::number(int(direction)) + cut + (ShellStyle::tokens().dark ? u"dark"_s : u"light"_s)
           + cut + L10n::currentLanguage() + cut
           + (option.widget ? option.widget->font().key() + cut + option.widget->font().families().join(u',') : QString());
}

bool BookingCardDelegate::hasFace(const QString& key, const Booking& booking) const
{
    const Face* kept = faces_.object(booking.id);
    return kept && kept->key == key;
}

// Returns the kept picture when its key still matches, and otherwise paints a new one that
// replaces it. Each booking has at most one face in the cache, so a hover or a new width makes the
// face again.
QPixmap BookingCardDelegate::faceFor(const QString& key, const QStyleOptionViewItem& option, const Booking& booking, qreal ratio,
                                     Qt::LayoutDirection direction) const
{
    if (const Face* kept = faces_.object(booking.id); kept && kept->key == key) return kept->pixmap;
    // The picture is sized in device pixels, and the ratio set on it lets paintCard go on working
    // in logical ones: a row 360 wide at ratio 1.5 gets 540 pixels.
    QPixmap picture(option.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // While this is set, stepperFrame gives a pulse of 0, so no moment of the pulse is frozen
        // into the face.
        facing_ = true;
        const auto faced = qScopeGuard([this] { facing_ = false; });
        QPainter pp(&picture);
        pp.setLayoutDirection(direction);
        QStyleOptionViewItem at = option;
        // Painted at the origin, the face fits wherever the row is scrolled to; paint puts it at
        // the row's corner.
        at.rect.moveTo(0, 0);
        paintCard(&pp, at, booking);
    }
    ++facesMade_;
    if (painting_) ++facesMadeInPaint_;
    // A stepper blending from an earlier status is not the card at rest: its picture is not kept.
    if (stepperFrame(booking).transition >= 1.0)
        faces_.insert(booking.id, new Face{key, picture}, qMax<qsizetype>(1, picture.width() * picture.height() * 4 / 1024));
    // The local copy is returned because the cache deletes an entry at once if its cost alone is
    // over the limit.
    return picture;
}

// Makes a face before its row is painted. The ahead_ flag keeps stepperFrame from calling the
// view, which would otherwise record a status nobody has seen yet and later blend from it.
QPixmap BookingCardDelegate::faceAhead(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio, Qt::LayoutDirection direction) const
{
    ahead_ = true;
    const auto done = qScopeGuard([this] { ahead_ = false; });
    return faceOf(option, booking, ratio, direction);
}

void BookingCardDelegate::dropEntrancePictures(const std::function<bool(const QString& id)>& done)
{
    for (auto it = entering_.begin(); it != entering_.end();) it = done(it.key()) ? entering_.erase(it) : std::next(it);
}

// Both the card's surface and the patch painted under the halo take their colour from here; if
// they differed, the halo would sit in a visible rectangle. On hover a dark theme's card gets
// lighter, and a light theme's slightly darker, as a factor below 100 darkens.
QColor BookingCardDelegate::cardFill(const QStyleOptionViewItem& option, const Booking& b) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fill = isOpen(b.status) ? t.card : (t.dark ? t.background : t.raised);
    return (option.state & QStyle::State_MouseOver) ? fill.lighter(t.dark ? 115 : 98) : fill;
}

// Takes status and blend from the view's callback, or shows the booking's status unblended when
// there is none or a face is made ahead. Theme, pulse and entrance are then set here, whatever the
// callback returned.
StatusStepperPainter::Frame BookingCardDelegate::stepperFrame(const Booking& b) const
{
    StatusStepperPainter::Frame frame;
    if (stepper && !ahead_) {
        frame = stepper(b);
    } else {
        frame.status = b.status;
        frame.previous = b.status;
    }
    frame.dark = ShellStyle::tokens().dark;
    // A face holds the current dot without its halo (the halo at its smallest lies under the dot):
    // the halo painted over the face then makes the card at any phase of the pulse.
    frame.pulse = facing_ ? 0.0 : pulse;
    // The stepper is drawn as fully entered because paint fades and scales the card as a whole.
    frame.entrance = 1.0;
    return frame;
}

void BookingCardDelegate::paintSurface(QPainter* p, const QStyleOptionViewItem& option, const Booking& booking) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the one-pixel border's centre line in the middle of a pixel, so its
    // straight edges stay sharp.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    const QColor border = isOpen(booking.status) ? t.outline : (t.dark ? t.raised : t.raisedStrong);
    p->setPen(QPen(border, 1));
    p->setBrush(cardFill(option, booking));
    p->drawRoundedRect(card, 12, 12);
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(QPen(t.inputBorderFocused, 2));
        p->setBrush(Qt::NoBrush);
        // The ring is drawn one pixel further in with a radius smaller by one, so its corners
        // follow the card's.
        p->drawRoundedRect(card.adjusted(1, 1, -1, -1), 11, 11);
    }
    p->restore();
}

// The empty card shown while a face is still to be made. Its key holds only the look and no
// booking, so bookings of the same look and size share one picture.
QPixmap BookingCardDelegate::surfaceOf(const QStyleOptionViewItem& option, const Booking& booking, qreal ratio) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QString key = QString::number(cardFill(option, booking).rgba()) + u'/' + QString::number(isOpen(booking.status))
                        + u'/' + QString::number(t.dark) + u'/' + QString::number(bool(option.state & QStyle::State_HasFocus)) + u'/'
                        + QString::number(option.rect.width()) + u'x' + QString::number(option.rect.height()) + u'/'
                        + QString::number(ratio);
    // Other widths or looks than the list's now are not kept.
    if (!surfaces_.contains(key) && surfaces_.size() >= 8) surfaces_.clear();
    // The reference is taken after the possible clear above; taken before it, it would point into
    // the emptied table.
    QPixmap& picture = surfaces_[key];
    if (picture.isNull()) {
        picture = QPixmap(option.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter pp(&picture);
        QStyleOptionViewItem at = option;
        at.rect.moveTo(0, 0);
        paintSurface(&pp, at, booking);
    }
    return picture;
}

// Draws the whole card, either into a face or straight onto the view. The first line is filled
// from its trailing end: date, then badge, and the company name gets what is left.
void BookingCardDelegate::paintCard(QPainter* p, const QStyleOptionViewItem& option, const Booking& booking) const
{
    const Booking* b = &booking;
    const ThemeTokens& t = ShellStyle::tokens();

    paintSurface(p, option, booking);
    p->save();
    // The list's direction, also where the painter has none of its own (a picture, a grab).
    p->setLayoutDirection(option.direction);
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    const QRectF inner = card.adjusted(16, 16, -16, -8);
    // Laid out from the leading edge; right to left, every box of the first line is mirrored in the card.
    const auto place = [&inner, &option](const QRectF& r) { return visualRect(option.direction, inner, r); };
    // Line one: icon, company, badge, date • time.
    MaterialIcon::paint(*p, place(QRectF(inner.left(), inner.top() + 2, 18, 18)), u"info_outline"_s, t.textMuted);
    QFont small = ShellStyle::font(option.widget, TypeSize::label);
    p->setFont(small);
    const QString when = whenText(*b);
    const double whenWidth = p->fontMetrics().horizontalAdvance(when) + 2;
    double right = inner.right();
    p->setPen(t.textMuted);
    TextFit::draw(*p, place(QRectF(right - whenWidth, inner.top(), whenWidth, 22)), Qt::AlignVCenter | Qt::AlignRight, when);
    // From here "right" is the edge of the free space. In a row 360 wide it starts at 343.5; a
    // date box of 102 moves it to 233.5 and a badge of 50 to 175.5, which leaves the name 133.
    right -= whenWidth + 8;
    const QString badge = reasonLabel(b->reviewReason);
    if (!badge.isEmpty()) {
        QColor colour = t.textMuted;
        // The colour is chosen by the raw code and not the translated label, so it is the same in
        // every language. Reading the reason is fine here, as a badge text exists only when the
        // reason does.
        if (*b->reviewReason == u"NEW"_s) colour = t.success;
        else if (*b->reviewReason == u"RESCHEDULED"_s) colour = t.info;
        else if (*b->reviewReason == u"DATA_EDITED"_s || *b->reviewReason == u"EDIT_RESPONSE"_s) colour = t.accent;
        QFont badgeFont = ShellStyle::font(option.widget, TypeSize::caption, QFont::DemiBold);
        p->setFont(badgeFont);
        const double w = TextFit::width(p->fontMetrics(), badge) + 12;
        const QRectF pill = place(QRectF(right - w, inner.top() + 2, w, 18));
        p->setPen(Qt::NoPen);
        p->setBrush(ShellStyle::withAlpha(colour, 0.15));
        p->drawRoundedRect(pill, 4, 4);
        p->setPen(colour);
        TextFit::draw(*p, pill, Qt::AlignCenter, badge);
        right -= w + 8;
    }
    QFont name = ShellStyle::font(option.widget, TypeSize::bodyLarge, QFont::Bold);
    p->setFont(name);
    p->setPen(t.onSurface);
    // Where date and badge take the whole line, the width stops at 0 instead of going negative.
    const QRectF nameBox(inner.left() + 26, inner.top(), qMax(0.0, right - inner.left() - 26), 22);
    TextFit::drawElided(*p, place(nameBox), Qt::AlignVCenter | Qt::AlignLeft, b->companyName);

    StatusStepperPainter::paint(*p, stepperRect(option.rect), stepperFrame(*b), ShellStyle::font(option.widget, TypeSize::caption));
    p->restore();
}

// The one place that says where the stepper lies in a row. Painting, the halo and the view's
// repaint region all use it, so a change of layout here moves them together. For a row 360 wide at
// the origin the box starts at 8.5, 42.5 and is 343 wide.
QRectF BookingCardDelegate::stepperRect(const QRect& rect)
{
    const QRectF card = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    const QRectF inner = card.adjusted(16, 16, -16, -8);
    return QRectF(inner.left() - 8, inner.top() + 22 + 16 - 12, inner.width() + 16, StatusStepperPainter::kHeight);
}

BookingListView::BookingListView(BookingListModel* model, QWidget* parent)
    : QListView(parent), delegate_(new BookingCardDelegate(this)), ticker_(new QTimer(this))
{
    setObjectName(u"bookingList"_s);
    setModel(model);
    setItemDelegate(delegate_);
    // Lets the view measure one row for all, which holds because sizeHint gives every card the
    // same height.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setStyleSheet(u"QListView { background: transparent; border: none; outline: none; }"_s);
    // Started before the callbacks are set, since entrances, blends and the pulse all read their
    // time from it.
    clock_.start();
    delegate_->entrance = [this](const QString& id) { return entranceOf(id); };
    delegate_->stepper = [this](const Booking& booking) { return stepperFrame(booking); };
    // About 30 frames a second. The timer is not started here but by paintEvent, once something in
    // sight moves.
    ticker_->setInterval(33);
    connect(ticker_, &QTimer::timeout, this, &BookingListView::tick);
    const auto activate = [this](const QModelIndex& index) { emit bookingActivated(index.data(BookingListModel::IdRole).toString()); };
    connect(this, &QListView::clicked, this, activate);
    connect(this, &QListView::activated, this, activate);
    ahead_ = new RowsAhead(this, [this](int row) {
        const QModelIndex index = this->model()->index(row, 0);
        const auto* b = static_cast<const Booking*>(index.data(BookingListModel::BookingRole).value<const void*>());
        if (!b) return false;
        // A card that is blending, or will blend when next painted, is drawn live and not from a
        // face, so none is made for it now.
        if (stepperBlends(*b)) return true;
        // As the list paints a row out of hover and focus: no wider than the view's contents.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        // The width is part of the face's key, so it has to equal the one the list paints with;
        // otherwise paint would not find the face made here.
        option.rect.setWidth(qMin(qMax(viewport()->width(), contentsSize().width()) - 2 * spacing(), option.rect.width()));
        delegate_->faceAhead(option, *b, devicePixelRatioF(), layoutDirection());
        return true;
    });
    delegate_->mayMakeFace = [this](int row) { return ahead_->mayMakeInPaint(row); };
    // After a change of the model a row number may stand for another booking or for changed data,
    // so the work ahead starts over.
    const auto again = [this] { ahead_->reset(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, again);
    connect(model, &QAbstractItemModel::rowsRemoved, this, again);
    connect(model, &QAbstractItemModel::rowsMoved, this, again);
    connect(model, &QAbstractItemModel::modelReset, this, again);
    connect(model, &QAbstractItemModel::layoutChanged, this, again);
    connect(model, &QAbstractItemModel::dataChanged, this, again);
}

// Tells whether the stepper is blending or will start to when next painted. Unlike stepperFrame it
// records nothing, so it can be asked about rows that are not shown.
bool BookingListView::stepperBlends(const Booking& booking) const
{
    const auto it = steppers_.constFind(booking.id);
    return it != steppers_.constEnd() && (it->status != booking.status || it->changedAt >= 0);
}

void BookingListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // Another theme, language, font or direction: the faces are painted anew.
    if (RowsAhead::changesRows(event)) {
        delegate_->dropFaces();
        if (ahead_) ahead_->reset();  // none yet while the view is being made
    }
}

// The first call for an id starts its entrance, so asking about a booking has an effect. The time
// is kept by id, and a card scrolled away and back does not enter again. 150 ms after the first
// call the result is 0.25.
double BookingListView::entranceOf(const QString& id) const
{
    if (!Motion::enabled()) return 1.0;
    const qint64 now = clock_.elapsed();
    auto it = firstSeen_.constFind(id);
    if (it == firstSeen_.constEnd()) it = firstSeen_.insert(id, now);
    return qBound(0.0, double(now - *it) / kEntranceMs, 1.0);
}

// Compares the booking's status with the one last shown and starts a blend when they differ. A
// change during a blend starts a new one from the status that was being blended to.
StatusStepperPainter::Frame BookingListView::stepperFrame(const Booking& booking) const
{
    StatusStepperPainter::Frame frame;
    frame.status = booking.status;
    frame.previous = booking.status;
    auto it = steppers_.find(booking.id);
    if (it == steppers_.end()) {
        // A booking met for the first time appears at its status without a blend; -1 means that no
        // blend is running.
        steppers_.insert(booking.id, StepperMemory{booking.status, booking.status, -1});
        return frame;
    }
    const qint64 now = clock_.elapsed();
    if (it->status != booking.status) {
        it->previous = it->status;
        it->status = booking.status;
        it->changedAt = Motion::enabled() ? now : -1;
    }
    if (it->changedAt >= 0) {
        frame.previous = it->previous;
        // 200 ms after the change this is 0.25. On reaching 1 the blend is marked as over, and
        // later frames are at rest.
        frame.transition = qBound(0.0, double(now - it->changedAt) / kStatusBlendMs, 1.0);
        if (frame.transition >= 1.0) it->changedAt = -1;
    }
    return frame;
}

bool BookingListView::animating() const { return ticker_->isActive(); }

// Collects what has to be repainted in the next frame: the whole row of an entering card, the
// stepper of a blending one, and just the halo of a waiting one. An empty region tells tick to
// stop and paintEvent not to start the timer.
QRegion BookingListView::animatedRegion() const
{
    QRegion region;
    if (!Motion::enabled()) return region;
    // In sight: the part of the viewport that is shown. A list as tall as its rows inside a scroll
    // area (the own-bookings page) shows only a window of them.
    const QRect area = viewport()->visibleRegion().boundingRect();
    if (area.isEmpty()) return region;
    // Walks only the rows in sight, from the one at the top of the area; past the last row the
    // sibling is invalid and the loop ends.
    for (QModelIndex index = indexAt(area.topLeft()); index.isValid() && visualRect(index).top() <= area.bottom();
         index = index.siblingAtRow(index.row() + 1)) {
        const auto* b = static_cast<const Booking*>(index.data(BookingListModel::BookingRole).value<const void*>());
        if (!b) break;
        const QRect row = visualRect(index);
        if (entranceOf(b->id) < 1.0) region += row;
        else if (stepperFrame(*b).transition < 1.0)
            region += BookingCardDelegate::stepperRect(row).toAlignedRect();
        else if (StatusStepperPainter::isWaiting(b->status))
            region += BookingCardDelegate::stepperRect(row).toAlignedRect().intersected(
                StatusStepperPainter::haloRect(BookingCardDelegate::stepperRect(row), b->status, layoutDirection()).toAlignedRect());
    }
    return region.intersected(area);
}

void BookingListView::tick()
{
    // A finished entrance needs no picture of its own any more. This also frees those of cards
    // that have left sight, which paint no longer reaches.
    delegate_->dropEntrancePictures([this](const QString& id) { return entranceOf(id) >= 1.0; });
    // The phase runs from 0 up to 1 and starts over: at 4500 ms it is 0.25. All halos share it and
    // beat together. It is set before the update below so that the coming paint uses it.
    delegate_->pulse = double(clock_.elapsed() % kPulseMs) / kPulseMs;
    // Only what moves is repainted: a waiting booking's halo, not the whole list.
    const QRegion region = animatedRegion();
    if (region.isEmpty()) {
        // Nothing in sight moves: a card that left sight while entering has entered when it returns.
        delegate_->dropEntrancePictures([](const QString&) { return true; });
        // The next paintEvent starts the timer again if something in sight moves.
        ticker_->stop();
        return;
    }
    viewport()->update(region);
}

void BookingListView::paintEvent(QPaintEvent* event)
{
    // The delegate needs the region during the base class's painting to tell a pulse frame from a
    // full one. It is emptied afterwards so that a later paint from elsewhere does not go by an
    // old region.
    delegate_->paintRegion = event->region();
    QListView::paintEvent(event);
    delegate_->paintRegion = QRegion();
    if (!Motion::enabled()) {
        ticker_->stop();
        return;
    }
    // A card in sight that enters or a stepper in sight that pulses keeps the frames coming.
    if (!ticker_->isActive() && !animatedRegion().isEmpty()) ticker_->start();
}

}  // namespace orvo
