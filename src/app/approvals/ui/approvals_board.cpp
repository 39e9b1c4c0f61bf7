/*
 * Shows two lists of approval rows, new requests and recent history, side by side in a wide window
 * and one above the other in a narrow one. setRows fills both models, and a delegate paints each
 * row: bookings directly, room bookings as a cached picture of a card widget taken from the
 * registry. RowsAhead asks the same delegate for pictures before they are painted, so both paths
 * must agree on width, direction and pixel ratio. Changes of rows, size or look reset that work,
 * and fitLists sets the list heights for the stacked layout. Taps leave the board as signals
 * carrying an id.
 */
#include "approvals/ui/approvals_board.h"

#include "approvals/ui/approvals_look.h"
#include "bookings/booking_details_format.h"
#include "bookings/booking_parts.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "rooms/room_booking.h"
#include "rooms/room_booking_record.h"
#include "shell/registry.h"
#include "ui/accessibility.h"
#include "ui/material_icon.h"
#include "ui/picture_blit.h"
#include "ui/responsive_helper.h"
#include "ui/rows_ahead.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/visual_rect.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

QString ApprovalRowModel::idOf(const ApprovalRow& row) const { return row.key; }

namespace {

QString bookingStatusLabel(BookingStatus s)
{
    switch (s) {
    case BookingStatus::CREATED: return tr(u"Created"_s);
    case BookingStatus::UNDER_REVIEW: return tr(u"Under Review"_s);
    case BookingStatus::NEED_EDIT: return tr(u"Edit Requested"_s);
    case BookingStatus::NEED_RESCHEDULE: return tr(u"Reschedule Requested"_s);
    case BookingStatus::APPROVED: return tr(u"Approved"_s);
    case BookingStatus::NOT_APPROVED: return tr(u"Not Approved"_s);
    case BookingStatus::CANCELLED: return tr(u"Cancelled"_s);
    }
    return {};
}

QColor bookingStatusColor(BookingStatus s)
{
    switch (s) {
    case BookingStatus::APPROVED: return look::green();
    case BookingStatus::NOT_APPROVED:
    case BookingStatus::CANCELLED: return look::red();
    case BookingStatus::NEED_EDIT:
    case BookingStatus::NEED_RESCHEDULE: return look::orange();
    default: return ShellStyle::tokens().info;
    }
}

// The stepper's step: requested (0), in review (1), decided (2).
int bookingStep(BookingStatus s)
{
    switch (s) {
    case BookingStatus::CREATED: return 0;
    case BookingStatus::UNDER_REVIEW:
    case BookingStatus::NEED_EDIT:
    case BookingStatus::NEED_RESCHEDULE: return 1;
    default: return 2;
    }
}

// The pill is the text plus 14 across and 4 down, so a text of 50 by 14 gives 64 by 18 with a
// radius of 9. paint() computes the same size beforehand to mirror the pill, so the two must
// change together.
void drawPill(QPainter* p, QPointF at, const QString& text, const QColor& color, const QFont& font)
{
    const QFontMetrics fm(font);
    const QRectF r(at, QSizeF(TextFit::width(fm, text) + 14, fm.height() + 4));
    p->setPen(Qt::NoPen);
    p->setBrush(ShellStyle::withAlpha(color, ShellStyle::isDark() ? 0.18 : 0.12));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p->setPen(color);
    p->setFont(font);
    TextFit::draw(*p, r, Qt::AlignCenter, text);
}

// `step` counts from the leading edge; a negative value, -(step + 1), fills from the right.
void drawStepper(QPainter* p, QRectF area, int step, const QColor& color)
{
    // Three bars share the width left by two gaps: an area of 180 gives bars of 56. From the
    // right, step 1 arrives as -2 and `done` becomes 1 again, so the right and middle bars are
    // filled. The extra 1 keeps step 0 distinct, since -0 would not be negative.
    const qreal gap = 6;
    const qreal w = (area.width() - 2 * gap) / 3;
    p->setPen(Qt::NoPen);
    const bool fromRight = step < 0;
    const int done = fromRight ? -step - 1 : step;
    for (int i = 0; i < 3; ++i) {
        const int index = fromRight ? 2 - i : i;
        p->setBrush(index <= done ? color : ShellStyle::withAlpha(ShellStyle::strongColor(), 0.10));
        p->drawRoundedRect(QRectF(area.left() + i * (w + gap), area.top(), w, area.height()), 2, 2);
    }
}

// What a row shows, as texts: its heading, its day and hours, its status and review badge.
struct RowTexts {
    QString title, line, status, badge, icon;
    QColor statusColor;
    int step = 0;
};

RowTexts rowTexts(const ApprovalRow& row)
{
    const QLocale locale(L10n::intlLocale());
    RowTexts out;
    if (row.booking) {
        const BookingBrief& b = *row.booking;
        out.title = b.title();
        out.line = locale.toString(b.date.date(), u"MMM d"_s) + u" • "_s + LocalFormat::time(b.startTime);
        out.status = bookingStatusLabel(b.status);
        out.statusColor = bookingStatusColor(b.status);
        out.step = bookingStep(b.status);
        out.badge = BookingDetailsFormat::reviewReasonText(b.status, b.reviewReason).value_or(QString());
        out.icon = u"info_outline"_s;
    } else {
        // A row without a booking must hold a room record, as it is dereferenced here without a
        // test. A room name that the enum does not know is shown as it came.
        const QJsonObject& r = *row.room;
        const auto room = enumFromName<RoomType>(r.value(u"room"_s).toString());
        out.title = room ? RoomBooking::roomLabel(*room) : r.value(u"room"_s).toString();
        // The first ten characters drop any time part after the day. If they are no valid date,
        // the day and its bullet are left out and the line holds just the hours.
        const QDate day = QDate::fromString(r.value(u"date"_s).toString().left(10), u"yyyy-MM-dd"_s);
        out.line = (day.isValid() ? locale.toString(day, u"MMM d"_s) + u" • "_s : QString()) + r.value(u"startTime"_s).toString()
                 + u" – "_s + r.value(u"endTime"_s).toString();
        const QString s = approval_queue::roomStatus(r);
        out.status = room_booking_record::statusLabel(s);
        out.statusColor = room_booking_record::stepColor(s);
        out.step = room_booking_record::stepIndex(s);
        out.icon = u"meeting_room"_s;
    }
    return out;
}

}  // namespace

QVariant ApprovalRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& r = rowAt(index.row());
    switch (role) {
    case KindRole: return r.booking ? u"booking"_s : u"room"_s;
    case Qt::DisplayRole: return r.booking ? r.booking->companyName : r.room->value(u"id"_s).toString();
    case Qt::AccessibleTextRole: {
        // Read as it shows: two bookings of one company differ by their day, hours or status, and
        // a room booking is its room and hours, never its id. The company follows the organisation
        // when the row is headed by the latter.
        const RowTexts t = rowTexts(r);
        QStringList said{t.title};
        if (r.booking && r.booking->companyName != t.title) said << r.booking->companyName;
        if (r.room) said << r.room->value(u"purpose"_s).toString();
        said << t.line << t.badge << t.status;
        return accessibleRowName(said);
    }
    case Qt::ToolTipRole: return r.booking ? r.booking->organizationName.value_or(r.booking->companyName) : QString();
    default: return {};
    }
}

namespace {
constexpr int kPictureKilobytes = 8 * 1024;  // about three screens of room rows
}

ApprovalRowDelegate::ApprovalRowDelegate(QObject* parent) : QStyledItemDelegate(parent), pictures_(kPictureKilobytes) {}

ApprovalRowDelegate::~ApprovalRowDelegate() { delete roomCard_; }

QWidget* ApprovalRowDelegate::roomCard() const
{
    // The card is made on first need and shared by the room rows. The flag is set before the
    // search, so when no factory yields a card the registry is not searched again for each row.
    // The first factory that returns a widget wins.
    if (!roomCard_ && !roomCardTried_) {
        roomCardTried_ = true;
        const QJsonObject placeholder{{u"id"_s, QString()}, {u"status"_s, u"PENDING"_s}};
        for (const PartFactory& part : Registry::instance().parts(QString(booking_parts::kOwnRoomCard))) {
            if ((roomCard_ = part(QVariant(placeholder), nullptr)))
                break;
        }
    }
    return roomCard_;
}

QPixmap ApprovalRowDelegate::roomPicture(const QJsonObject& record, int width, Qt::LayoutDirection direction, qreal ratio) const
{
    QWidget* card = roomCard();
    if (!card)
        return {};
    // Drawn into a picture: rendered straight into the view's painter, the card would land where
    // the window's backing store puts it, not in the row. The picture is kept while the row, its
    // width, direction and look stay.
    const QString id = record.value(u"id"_s).toString();
    const QString look = (ShellStyle::isDark() ? u"dark "_s : u"light "_s) + L10n::currentLanguage()
                       + (direction == Qt::RightToLeft ? u" rtl"_s : u" ltr"_s);
    // The id finds the picture, but the record is compared too, so a booking edited under the same
    // id is drawn again. Width is compared in device pixels: 401 at a ratio of 1.5 is 602 on both
    // sides, because QSize scaling rounds as qRound does.
    const Picture* kept = pictures_.object(id);
    if (kept && kept->record == record && kept->look == look && kept->pixmap.width() == qRound(width * ratio)
        && kept->pixmap.devicePixelRatio() == ratio)
        return kept->pixmap;
    // Its own height (it keeps a gap under itself), as wide as the row.
    card->setProperty("record", QVariant(record));
    card->setLayoutDirection(direction);
    // The record, direction and width must be set before card->size() is read below, since that
    // size fixes the dimensions of the pixmap.
    card->setFixedWidth(width);
    QPixmap picture(card->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the transparent fill visible wherever the
    // card itself paints nothing, so the list shows through there.
    card->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // The cost is in kilobytes at 4 bytes a pixel: 800 by 100 pixels cost 312, so about 26 such
    // pictures fit in the limit. The cost is at least 1, so that tiny pictures count as well.
    // QCache owns the entry, and an insert may delete older ones, so `kept` must not be used after
    // it.
    pictures_.insert(id, new Picture{record, picture, look}, qMax<qsizetype>(1, picture.width() * picture.height() * 4 / 1024));
    ++picturesMade_;
    if (painting_)
        ++picturesMadeInPaint_;
    // Returns the local pixmap, not the cached one: QCache deletes a new entry at once when its
    // cost alone exceeds the limit.
    return picture;
}

bool ApprovalRowDelegate::paintRoomCard(QPainter* painter, const QStyleOptionViewItem& option, const QJsonObject& record) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painting_ = true;
    // painting_ is set just around this call, so the second counter tells pictures made during a
    // paint from those made ahead. The width leaves one pixel free on each side of the row.
    const QPixmap picture = roomPicture(record, option.rect.width() - 2, option.direction, ratio);
    painting_ = false;
    if (picture.isNull())
        return false;
    const QSize cardSize = (QSizeF(picture.size()) / ratio).toSize();
    painter->save();
    // rowHeight allows 8 more than the card's hinted height. With exactly that spare, 4 from
    // centring and 4 more put the card 8 below the row's top, which roughly balances the empty gap
    // of 10 that the card keeps at its bottom.
    const int top = option.rect.top() + std::max(0, (option.rect.height() - cardSize.height()) / 2) + 4;
    drawPictureInBands(*painter, QPoint(option.rect.left() + 1, top), picture);
    if (option.state & QStyle::State_HasFocus) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ShellStyle::tokens().accent, 2));
        painter->setBrush(Qt::NoBrush);
        // The card leaves a gap of 10 under itself.
        const QRectF ring(option.rect.left() + 2, top + 1, cardSize.width() - 2, cardSize.height() - 12);
        // The pen is 2 wide and centred on the ring, so it reaches 1 beyond it; the bounds grow by
        // 2 to cover that and the smoothed edge.
        paintInBands(*painter, ring.adjusted(-2, -2, 2, 2), [painter, &ring] { painter->drawRoundedRect(ring, 11, 11); });
    }
    painter->restore();
    return true;
}

QSize ApprovalRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As wide as the list's viewport: the cards never scroll sideways. A booking's row is as tall
    // as its painted card; a room booking's as tall as the room booking card it shows.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const auto* model = static_cast<const ApprovalRowModel*>(index.model());
    const int height = model && index.row() < model->rowCount() ? rowHeight(model->rowAt(index.row())) : kRowHeight;
    return {view ? view->viewport()->width() : option.rect.width(), height};
}

int ApprovalRowDelegate::rowHeight(const ApprovalRow& row) const
{
    if (!row.room)
        return kRowHeight;
    // A negative height means not measured yet. One measurement serves all room rows, so they
    // share a height whatever their record holds. Without a card it is 0, and the maximum below
    // falls back to kRowHeight, which suits the row that paint() then draws itself.
    if (roomHeight_ < 0)
        roomHeight_ = roomCard() ? roomCard()->sizeHint().height() + 8 : 0;
    return std::max(kRowHeight, roomHeight_);
}

void ApprovalRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const ApprovalRowModel*>(index.model());
    const ApprovalRowModel::Row& row = model->rowAt(index.row());
    // When there is no card to render, a room row falls through and is drawn like a booking, from
    // its RowTexts.
    if (row.room && paintRoomCard(painter, option, *row.room))
        return;
    const ThemeTokens& t = ShellStyle::tokens();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The list puts no spacing between rows, so these 4 pixels above and below make the gap of 8
    // between neighbouring cards.
    const QRectF card = QRectF(option.rect).adjusted(1, 4, -1, -4);
    const bool open = row.booking ? approval_queue::isOpen(*row.booking) : approval_queue::roomAwaitsAction(*row.room);
    QColor fill = open ? t.card : ShellStyle::withAlpha(t.card, 0.6);
    // lighter() with a factor below 100 darkens: 98 dims a light card slightly under the mouse,
    // while 125 brightens a dark one.
    if (option.state & QStyle::State_MouseOver)
        fill = fill.lighter(ShellStyle::isDark() ? 125 : 98);
    painter->setPen(QPen((option.state & QStyle::State_HasFocus) ? t.accent : ShellStyle::separatorColor(), 1));
    painter->setBrush(fill);
    paintInBands(*painter, card.adjusted(-1, -1, 1, 1), [painter, &card] { painter->drawRoundedRect(card, 12, 12); });

    const QRectF inner = card.adjusted(14, 10, -14, -10);
    const QFont titleFont = ShellStyle::font(option.widget, TypeSize::body, QFont::DemiBold);
    const QFont smallFont = ShellStyle::font(option.widget, TypeSize::label);
    const QFont pillFont = ShellStyle::font(option.widget, TypeSize::caption, QFont::DemiBold);
    const QFontMetrics tfm(titleFont);
    const RowTexts texts = rowTexts(row);
    const QString& title = texts.title;
    const QString& line = texts.line;
    const QString& status = texts.status;
    const QString& badge = texts.badge;
    const QString& icon = texts.icon;
    const QColor& statusColor = texts.statusColor;
    const int step = texts.step;
    // Laid out from the leading edge: on a right-to-left layout every box is mirrored inside the card.
    const bool rtl = option.direction == Qt::RightToLeft;
    const auto place = [&](const QRectF& r) { return visualRect(option.direction, inner, r); };
    // The painter of a right-to-left view reads AlignLeft as the leading (right) edge itself.
    const Qt::Alignment lead = Qt::AlignLeft | Qt::AlignVCenter;
    painter->setPen(t.onSurface);
    painter->setFont(titleFont);
    const qreal iconSize = 16;
    const QRectF titleRect(inner.left(), inner.top(), inner.width() - iconSize - 6, tfm.height());
    const QString elided = TextFit::elided(tfm, title, int(titleRect.width()));
    TextFit::draw(*painter, place(titleRect), lead, elided);
    // The icon follows the text as drawn, so its position comes from the elided title's width.
    // titleRect has already given up 16 for the icon and 6 for the gap, so a long title cannot
    // push it out of the card.
    MaterialIcon::paint(*painter,
                        place(QRectF(inner.left() + tfm.horizontalAdvance(elided) + 6, inner.top() + (tfm.height() - iconSize) / 2,
                                     iconSize, iconSize)),
                        icon, ShellStyle::mutedColor());
    qreal y = inner.top() + tfm.height() + 4;
    qreal x = inner.left();
    if (!badge.isEmpty()) {
        const QFontMetrics pfm(pillFont);
        const QRectF pill = place(QRectF(x, y, TextFit::width(pfm, badge) + 14, pfm.height() + 4));
        drawPill(painter, pill.topLeft(), badge, look::orange(), pillFont);
        x += TextFit::width(pfm, badge) + 20;
    }
    painter->setPen(ShellStyle::mutedColor());
    painter->setFont(smallFont);
    TextFit::drawElided(*painter, place(QRectF(x, y, inner.right() - x, QFontMetrics(smallFont).height() + 4)), lead, line);
    const qreal stepY = inner.bottom() - 4;
    // The stepper takes half the inner width up to 180: 150 of 300, but 180 of 500. The status
    // text gets the rest, after a gap of 10.
    const qreal stepWidth = std::min<qreal>(180, inner.width() * 0.5);
    drawStepper(painter, place(QRectF(inner.left(), stepY, stepWidth, 4)), rtl ? -step - 1 : step, statusColor);
    painter->setPen(statusColor);
    painter->setFont(pillFont);
    const qreal statusLeft = inner.left() + stepWidth + 10;
    // The text box is 20 high and starts 8 above the bar, so its middle lies at stepY + 2, which
    // is also the middle of the bar 4 high.
    TextFit::drawElided(*painter, place(QRectF(statusLeft, stepY - 8, inner.right() - statusLeft, 20)), lead, status);
    painter->restore();
}

ApprovalsBoard::ApprovalsBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"approvalsBoard"_s);
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(16);
    // section() fills the members passed by address, so both calls must come before the models are
    // attached and before retranslate() writes into the labels.
    layout_->addWidget(section(u"newRequests"_s, &newTitle_, &newBadge_, &newView_, &newStack_, &newEmpty_, u"check_circle_outline"_s), 1);
    layout_->addWidget(section(u"recentHistory"_s, &historyTitle_, &historyBadge_, &historyView_, &historyStack_, &historyEmpty_,
                               u"history"_s),
                       1);
    newModel_ = new ApprovalRowModel(this);
    historyModel_ = new ApprovalRowModel(this);
    newView_->setModel(newModel_);
    historyView_->setModel(historyModel_);
    for (QListView* view : {newView_, historyView_}) {
        auto* delegate = static_cast<const ApprovalRowDelegate*>(view->itemDelegate());
        // The callback returns true to go on and false to end the round. Booking rows return true
        // without any work, since they have no picture. It reads the view's model, which is why
        // setModel comes first.
        ahead_[view] = new RowsAhead(view, [view, delegate](int row) {
            const ApprovalRow& r = static_cast<const ApprovalRowModel*>(view->model())->rowAt(row);
            // Only room rows are kept as pictures; no card to paint with ends the round. The
            // picture is as wide as the list paints the row: the width the row was laid out with
            // (kept when only the viewport's width changed since), no wider than the list's
            // contents or its viewport.
            const int widest = view->viewport()->width() + view->horizontalScrollBar()->maximum() - 2 * view->spacing();
            // With a row laid out at 400 and room for 380, the width is 380, and 378 is asked for
            // below. That must equal the width paintRoomCard asks for, or the picture made here is
            // not reused and the paint makes its own.
            const int width = std::min(widest, view->visualRect(view->model()->index(row, 0)).width());
            return !r.room || !delegate->roomPicture(*r.room, width - 2, view->layoutDirection(),
                                                     view->viewport()->devicePixelRatioF())
                                   .isNull();
        });
    }
    retranslate();
}

// Builds one titled list and hands its widgets back through the pointers. The list is added to the
// stack first and the empty notice second; setRows picks the pages by those indexes, so the order
// must stay. Parents own all the widgets, and each view gets its own delegate and picture cache.
QWidget* ApprovalsBoard::section(const QString& name, QLabel** title, QLabel** badge, QListView** view, QStackedWidget** stack,
                                 QLabel** emptyLabel, const QString& emptyIcon)
{
    auto* box = new QWidget(this);
    box->setObjectName(name);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    auto* head = new QHBoxLayout;
    *title = new QLabel(box);
    (*title)->setObjectName(name + u"Title"_s);
    (*title)->setFont(ShellStyle::font(box, TypeSize::title, QFont::DemiBold));
    head->addWidget(*title);
    *badge = new QLabel(box);
    (*badge)->setObjectName(name + u"Badge"_s);
    head->addWidget(*badge);
    head->addStretch(1);
    v->addLayout(head);
    *stack = new QStackedWidget(box);
    *view = new QListView(*stack);
    (*view)->setObjectName(name + u"List"_s);
    (*view)->setItemDelegate(new ApprovalRowDelegate(*view));
    (*view)->setResizeMode(QListView::Adjust);
    (*view)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (*view)->setFrameShape(QFrame::NoFrame);
    (*view)->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    (*view)->setMouseTracking(true);
    (*view)->setSelectionMode(QAbstractItemView::NoSelection);
    (*view)->viewport()->setAutoFillBackground(false);
    (*view)->setStyleSheet(u"QListView { background: transparent; }"_s);
    connect(*view, &QListView::clicked, this, &ApprovalsBoard::activated);
    connect(*view, &QListView::activated, this, &ApprovalsBoard::activated);
    (*stack)->addWidget(*view);
    // The list is read by its heading ("New Requests"), after each change of language too.
    labelField(*title, *view);
    auto* empty = new QFrame(*stack);
    // The name has to be set before the next line, which reads it back to build the style.
    empty->setObjectName(name + u"Empty"_s);
    empty->setStyleSheet(look::cardStyle(empty->objectName()));
    auto* ev = new QVBoxLayout(empty);
    ev->addStretch(1);
    auto* icon = new QLabel(empty);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcon::pixmap(emptyIcon, ShellStyle::mutedColor(), 36, devicePixelRatioF()));
    ev->addWidget(icon);
    *emptyLabel = new QLabel(empty);
    (*emptyLabel)->setAlignment(Qt::AlignCenter);
    (*emptyLabel)->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    ev->addWidget(*emptyLabel);
    ev->addStretch(1);
    (*stack)->addWidget(empty);
    v->addWidget(*stack, 1);
    return box;
}

void ApprovalsBoard::setRows(const ApprovalBoardRows& rows)
{
    // The models take the rows first, because the look-ahead and fitLists read them from there.
    // The badges show the counts handed in with the rows, not the lengths of the lists, and the
    // counts are kept so that retranslate() can write them again.
    newModel_->setRows(rows.fresh);
    historyModel_->setRows(rows.past);
    for (RowsAhead* ahead : std::as_const(ahead_))
        ahead->reset();
    newCount_ = rows.newCount;
    historyCount_ = rows.historyCount;
    look::setPill(newBadge_, LocalFormat::number(newCount_), look::orange());
    look::setPill(historyBadge_, LocalFormat::number(historyCount_), ShellStyle::mutedColor());
    newStack_->setCurrentIndex(rows.fresh.isEmpty() ? 1 : 0);
    historyStack_->setCurrentIndex(rows.past.isEmpty() ? 1 : 0);
    fitLists();
}

void ApprovalsBoard::fitLists()
{
    // Stacked lists get a minimum height equal to the sum of their rows, so nothing needs to
    // scroll inside them: four booking rows need four times kRowHeight. Side by side, `needed`
    // stays 0, which lifts the minimum again and lets each list scroll by itself.
    for (QListView* view : {newView_, historyView_}) {
        int needed = 0;
        if (stacked_) {
            const auto* model = static_cast<const ApprovalRowModel*>(view->model());
            const auto* delegate = static_cast<const ApprovalRowDelegate*>(view->itemDelegate());
            // The list lays its rows out one under the other, with no spacing between them.
            for (int row = 0; row < model->rowCount(); ++row)
                needed += delegate->rowHeight(model->rowAt(row));
        }
        view->setVerticalScrollBarPolicy(stacked_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        // With the bar switched off, an offset left from the side-by-side layout would keep the
        // first rows out of sight.
        if (stacked_)
            view->verticalScrollBar()->setValue(0);
        if (view->minimumHeight() != needed)
            view->setMinimumHeight(needed);
    }
}

QString ApprovalsBoard::newBadge() const { return newBadge_->text(); }
QString ApprovalsBoard::historyBadge() const { return historyBadge_->text(); }

void ApprovalsBoard::activated(const QModelIndex& index)
{
    const auto* model = static_cast<const ApprovalRowModel*>(index.model());
    const ApprovalRowModel::Row& row = model->rowAt(index.row());
    // The room's id goes through QVariant because QJsonValue::toString() gives an empty string for
    // a number, while the variant turns a numeric id into text.
    if (row.booking)
        emit bookingTapped(row.booking->id);
    else
        emit roomTapped(row.room->value(u"id"_s).toVariant().toString());
}

void ApprovalsBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Pictures made ahead are tied to a row width, so the round starts again for the new size.
    for (RowsAhead* ahead : std::as_const(ahead_))
        ahead->reset();
    // The window's width decides, not the board's: the menu and the page's margins take their share
    // of a window that is wide enough for both lists.
    const QWidget* w = window();
    const bool wide = (w ? w->width() : width()) >= ResponsiveHelper::kTwoListsFrom;
    layout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Row heights do not depend on the width, so the lists are fitted again just when the layout
    // flips between one column and two.
    if (stacked_ != !wide) {
        stacked_ = !wide;
        fitLists();
    }
}

void ApprovalsBoard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        // A new language needs new texts and also new pictures, because the language is part of a
        // picture's look; hence the fall through into the cases below.
        retranslate();
        [[fallthrough]];
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        // Room rows are painted anew in the new look, and may be of another height.
        for (QListView* view : {newView_, historyView_}) {
            if (!view)
                continue;
            static_cast<ApprovalRowDelegate*>(view->itemDelegate())->forgetPictures();
            if (RowsAhead* ahead = ahead_.value(view))
                ahead->reset();
            view->viewport()->update();
        }
        // Once every widget has taken the change (the room card among them).
        QTimer::singleShot(0, this, &ApprovalsBoard::fitLists);
        break;
    default: break;
    }
}

void ApprovalsBoard::retranslate()
{
    // Qualified because inside a QObject class plain tr would name QObject::tr, not the program's
    // own function. The badge numbers are written again from the kept counts, since their format
    // can follow the language as well.
    newTitle_->setText(orvo::tr(u"New Requests"_s));
    historyTitle_->setText(orvo::tr(u"Recent History"_s));
    newEmpty_->setText(orvo::tr(u"All caught up!"_s));
    historyEmpty_->setText(orvo::tr(u"No history yet"_s));
    newBadge_->setText(LocalFormat::number(newCount_));
    historyBadge_->setText(LocalFormat::number(historyCount_));
}

}  // namespace orvo
