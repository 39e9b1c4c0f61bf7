#include "calendar/ui/agenda_cards.h"

#include "calendar/agenda.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "ui/accessibility.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QtMath>
#include <optional>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace orvo {

using namespace Qt::StringLiterals;

// The cards are laid out as rows and columns of texts: each text's box is as tall as its font's
// line and as wide as its text (or the room left), an icon is 16 pixels square, a pill is its text
// with 8 pixels aside and 2 above and below, and an x's width more beside it (half of it before the
// text), on a round-ended ground. Boxes are placed left to right and mirrored whole for a
// right-to-left interface; a text sits at its box's reading side.
namespace {
constexpr QRgb kTodayBlue = 0xFF3B82F6;
constexpr int kIcon = 16;
constexpr int kCardRadius = 12;
constexpr int kPillRadius = 9;
constexpr QMargins kPillPadding(8, 2, 8, 2);
// The booking card: its border and padding, and the gap between its rows and between the boxes of a row.
constexpr QMargins kCardPadding(13, 11, 13, 11);
constexpr int kCardGap = 4;
// Between the start and the length on a booking card's first line.
const QString kTimeSeparator = QStringLiteral("  ·  ");
// The day card: the timeline's least width (and the least room beside its widest weekday pill, both
// sides together), the gap to the content, the content's padding above and below, the gap between
// its rows (and the boxes of the head row), the first connector's length.
constexpr int kLineWidth = 56;
constexpr int kLineMargin = 8;
constexpr int kLineGap = 12;
constexpr int kContentTop = 8;
constexpr int kContentBottom = 16;
constexpr int kDayGap = 8;
constexpr int kConnectorWidth = 2;
constexpr int kConnectorTop = 10;

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, text).width();
}

// A text's box is as tall as the faces that draw it (a script's fallback face may be taller).
int lineHeight(const QFont& font, const QString& text) { return qCeil(ScriptText::lineHeight(font, text)); }

// The room a pill's text keeps before it, and (twice that) beside it.
int pillIndent(const QFont& font) { return QFontMetrics(font).horizontalAdvance(u'x') / 2; }

QSize pillSize(const QFont& font, const QString& text)
{
    return {textWidth(font, text) + QFontMetrics(font).horizontalAdvance(u'x') + kPillPadding.left() + kPillPadding.right(),
            lineHeight(font, text) + kPillPadding.top() + kPillPadding.bottom()};
}

// Where the reading starts in a box: the left, or the right edge right to left.
int readingSide(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? int(Qt::AlignRight | Qt::AlignAbsolute) : int(Qt::AlignLeft);
}

// `text` in `box`, cut with an ellipsis when its `width` is more than the box holds.
// Drawn by the style, as a label draws its plain text.
// A day's weekday as its timeline pill shows it.
QString weekdayOf(const QDate& day) { return LocalFormat::date(day, u"ddd"_s).toUpper(); }

void paintText(QPainter& p, const QRect& box, const QFont& font, const QColor& colour, const QString& text, int width,
               Qt::LayoutDirection direction, std::optional<Qt::LayoutDirection> textDirection = std::nullopt)
{
    p.setFont(font);
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    const QString shown = width > box.width() ? QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()) : text;
    // The text keeps its own direction, as in a label, unless it is told one.
    const bool rightToLeft = textDirection ? *textDirection == Qt::RightToLeft : text.isRightToLeft();
    const int flags = readingSide(direction) | Qt::AlignVCenter | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QApplication::style()->drawItemText(&p, box, flags, palette, true, shown, QPalette::WindowText);
}

// A pill on its round-ended ground; its text (`width`: the pill's whole width) is cut when the box
// is narrower.
void paintPill(QPainter& p, const QRect& box, const QFont& font, const QColor& fg, const QColor& bg, const QString& text, int width,
               Qt::LayoutDirection direction)
{
    QPainterPath ground;
    ground.addRoundedRect(QRectF(box), kPillRadius, kPillRadius);
    p.fillPath(ground, bg);
    const int indent = pillIndent(font);
    QRect inside = box.marginsRemoved(kPillPadding);
    if (direction == Qt::RightToLeft)
        inside.setRight(inside.right() - indent);
    else
        inside.setLeft(inside.left() + indent);
    paintText(p, inside, font, fg, text, width - (box.width() - inside.width()), direction);
}

// The clock and group icons, made once per colour, direction and scale.
QPixmap icon(const QString& name, const QColor& colour, qreal ratio)
{
    const QString key = u"agendaIcon:"_s + name + u':' + QString::number(colour.rgba(), 16) + u':' + QString::number(ratio) + u':' +
                        QString::number(int(QGuiApplication::layoutDirection()));
    QPixmap made;
    if (!QPixmapCache::find(key, &made)) {
        made = MaterialIcon::pixmap(name, colour, kIcon, ratio);
        QPixmapCache::insert(key, made);
    }
    return made;
}

void paintIcon(QPainter& p, const QRect& box, const QString& name, const QColor& colour, qreal ratio)
{
    p.drawPixmap(box.x(), box.y() + (box.height() - kIcon) / 2, icon(name, colour, ratio));
}
}  // namespace

AgendaBookingCard::AgendaBookingCard(const Booking& booking, QWidget* parent) : QWidget(parent), id_(booking.id)
{
    setObjectName(u"agendaBookingCard"_s);
    setProperty("bookingId", booking.id);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A card is pressed to open its booking: a button to a screen reader, not a filler.
    setAccessibleRole(this, QAccessible::Button);
    setProperty("focusRadius", kCardRadius);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The length's letter is never translated: the line's figures are Latin, as the letter.
    const QString start = booking.startTime;
    const QString length = LocalFormat::latin(hoursOf(booking.duration)) + u"h"_s;
    time_ = start + kTimeSeparator + length;
    // Shown, the length is kept whole ("8h") as one left-to-right piece, whatever the digits.
    timeShown_ = start + kTimeSeparator + QChar(0x2066) + length + QChar(0x2069);
    company_ = booking.companyName;
    const agenda::Engagement e = agenda::engagementOf(booking.engagementType);
    engagement_ = orvo::tr(e.label);
    engagementColour_ = QColor::fromRgba(e.colour);
    attendees_ = trArgs(u"%s attendees"_s, {booking.expectedAttendees});
    setAccessibleName(QStringList{time_, company_, engagement_, attendees_}.join(u", "_s));
    measure();
}

void AgendaBookingCard::measure()
{
    timeFont_ = ShellStyle::font(this, TypeSize::label, QFont::Medium);
    companyFont_ = ShellStyle::font(this, TypeSize::body, QFont::DemiBold);
    pillFont_ = ShellStyle::font(this, TypeSize::caption, QFont::DemiBold);
    attendeesFont_ = ShellStyle::font(this, TypeSize::label);
    firstRow_ = std::max(kIcon, lineHeight(timeFont_, timeShown_));
    companyRow_ = lineHeight(companyFont_, company_);
    const QSize pill = pillSize(pillFont_, engagement_);
    thirdRow_ = std::max({kIcon, pill.height(), lineHeight(attendeesFont_, attendees_)});
    pillWidth_ = pill.width();
    attendeesWidth_ = textWidth(attendeesFont_, attendees_);
    timeWidth_ = textWidth(timeFont_, timeShown_);
    companyWidth_ = textWidth(companyFont_, company_);
    updateGeometry();
}

void AgendaBookingCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measure();
        update();
    }
}

QSize AgendaBookingCard::sizeHint() const
{
    return {320, kCardPadding.top() + firstRow_ + kCardGap + companyRow_ + kCardGap + thirdRow_ + kCardPadding.bottom()};
}

QSize AgendaBookingCard::minimumSizeHint() const { return {0, sizeHint().height()}; }

void AgendaBookingCard::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const Qt::LayoutDirection direction = layoutDirection();
    const auto mirrored = [this, direction](const QRect& box) { return QStyle::visualRect(direction, rect(), box); };
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius - 0.5, kCardRadius - 0.5);
    p.fillPath(frame, t.raised);
    p.setPen(QPen(t.separator, 1));
    p.drawPath(frame);

    const QRect content = rect().marginsRemoved(kCardPadding);
    const QColor muted = ShellStyle::mutedColor();
    const qreal ratio = devicePixelRatioF();
    // The start and length beside a clock.
    int y = content.top();
    paintIcon(p, mirrored(QRect(content.left(), y, kIcon, firstRow_)), u"schedule"_s, muted, ratio);
    // Values with no direction of their own: they read in the page's direction, the start first.
    paintText(p, mirrored(QRect(content.left() + kIcon + kCardGap, y, content.width() - kIcon - kCardGap, firstRow_)), timeFont_, muted,
              timeShown_, timeWidth_, direction, direction);
    // The company.
    y += firstRow_ + kCardGap;
    paintText(p, mirrored(QRect(content.left(), y, content.width(), companyRow_)), companyFont_, t.onSurface, company_, companyWidth_,
              direction);
    // The engagement's pill, then the attendees beside a group icon.
    y += companyRow_ + kCardGap;
    int x = content.left();
    const int pillWidth = std::min(pillWidth_, content.width());
    paintPill(p, mirrored(QRect(x, y, pillWidth, thirdRow_)), pillFont_, engagementColour_, ShellStyle::withAlpha(engagementColour_, 0.15),
              engagement_, pillWidth_, direction);
    x += pillWidth + kCardGap;
    paintIcon(p, mirrored(QRect(x, y, kIcon, thirdRow_)), u"group"_s, muted, ratio);
    x += kIcon + kCardGap;
    paintText(p, mirrored(QRect(x, y, std::min(attendeesWidth_, content.right() + 1 - x), thirdRow_)), attendeesFont_, muted, attendees_,
              attendeesWidth_, direction);
}

void AgendaBookingCard::mouseReleaseEvent(QMouseEvent*) { open(); }

void AgendaBookingCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        open();
    else
        QWidget::keyPressEvent(event);
}

void AgendaBookingCard::open()
{
    AuthProvider* auth = AppContext::auth();
    if (!auth || !auth->user())
        return;
    if (auth->user()->role == UserRole::USER)
        NavigationService::instance().navigateToBookingDetails(id_);
    else
        NavigationService::instance().navigateToApprovalsWithBooking(id_);
}

AgendaDayCard::AgendaDayCard(const QDate& day, const QList<Booking>& bookings, bool first, bool last, bool today, QWidget* parent)
    : QWidget(parent), day_(day), first_(first), last_(last), today_(today)
{
    setObjectName(u"agendaDay"_s);
    setProperty("day", day);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    weekday_ = weekdayOf(day);
    number_ = LocalFormat::number(day.day());
    monthYear_ = LocalFormat::date(day, u"MMMM yyyy"_s);
    const int count = int(bookings.size());
    count_ = count > 1 ? trArgs(u"%s events"_s, {count}) : trArgs(u"%s event"_s, {count});
    setAccessibleName(QStringList{weekday_, number_, monthYear_, count_}.join(u", "_s));
    for (const Booking& b : bookings)
        cards_.append(new AgendaBookingCard(b, this));
    measure();
}

void AgendaDayCard::measure()
{
    numberFont_ = ShellStyle::font(this, TypeSize::display, QFont::Bold);
    monthYearFont_ = ShellStyle::font(this, TypeSize::label);
    pillFont_ = ShellStyle::font(this, TypeSize::caption, QFont::DemiBold);
    weekdaySize_ = pillSize(pillFont_, weekday_);
    // The timeline is wide enough for the widest weekday of the language (some have no short
    // names), the same on every day of the list.
    lineWidth_ = kLineWidth;
    for (int weekday = 1; weekday <= 7; ++weekday)
        lineWidth_ = std::max(lineWidth_, kLineMargin + pillSize(pillFont_, weekdayOf(day_.addDays(weekday - day_.dayOfWeek()))).width());
    countSize_ = pillSize(pillFont_, count_);
    numberWidth_ = textWidth(numberFont_, number_);
    monthYearWidth_ = textWidth(monthYearFont_, monthYear_);
    monthYearHeight_ = lineHeight(monthYearFont_, monthYear_);
    head_ = std::max({lineHeight(numberFont_, number_), monthYearHeight_, countSize_.height()});
    setFixedHeight(sizeHint().height());
    placeCards();
}

void AgendaDayCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measure();
        update();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        placeCards();
    }
}

QSize AgendaDayCard::sizeHint() const
{
    int height = kContentTop + head_ + kContentBottom;
    for (const AgendaBookingCard* card : cards_)
        height += kDayGap + card->sizeHint().height();
    return {lineWidth_ + kLineGap + 320, height};
}

QSize AgendaDayCard::minimumSizeHint() const { return {lineWidth_ + kLineGap, sizeHint().height()}; }

void AgendaDayCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

void AgendaDayCard::placeCards()
{
    const int left = lineWidth_ + kLineGap;
    int y = kContentTop + head_;
    for (AgendaBookingCard* card : cards_) {
        y += kDayGap;
        const int height = card->sizeHint().height();
        card->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(left, y, width() - left, height)));
        y += height;
    }
}

void AgendaDayCard::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const Qt::LayoutDirection direction = layoutDirection();
    const auto mirrored = [this, direction](const QRect& box) { return QStyle::visualRect(direction, rect(), box); };
    const QColor accent = today_ ? QColor::fromRgba(kTodayBlue) : ShellStyle::mutedColor();
    const QColor pillText = today_ ? t.onPrimary : t.onSurface;
    const QColor pillGround = today_ ? accent : t.raised;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The timeline: each piece centred in its column.
    const QRect line = mirrored(QRect(0, 0, lineWidth_, height()));
    const int connectorX = line.left() + (lineWidth_ - kConnectorWidth) / 2;
    if (!first_)
        p.fillRect(QRect(connectorX, 0, kConnectorWidth, kConnectorTop), t.separator);
    paintPill(p, QRect(line.left() + (lineWidth_ - weekdaySize_.width()) / 2, kConnectorTop, weekdaySize_.width(), weekdaySize_.height()),
              pillFont_, pillText, pillGround, weekday_, weekdaySize_.width(), direction);
    const int below = kConnectorTop + weekdaySize_.height();
    if (!last_)
        p.fillRect(QRect(connectorX, below, kConnectorWidth, height() - below), t.separator);

    // The head row: the day's number, its month and year at the foot of the row, the count at the end.
    const int left = lineWidth_ + kLineGap;
    paintText(p, mirrored(QRect(left, kContentTop, numberWidth_, head_)), numberFont_, today_ ? accent : t.onSurface, number_, numberWidth_,
              direction);
    const int countLeft = width() - countSize_.width();
    const int monthLeft = left + numberWidth_ + kDayGap;
    const int monthWidth = std::min(monthYearWidth_, countLeft - kDayGap - monthLeft);
    paintText(p, mirrored(QRect(monthLeft, kContentTop + head_ - monthYearHeight_, monthWidth, monthYearHeight_)), monthYearFont_,
              ShellStyle::mutedColor(), monthYear_, monthYearWidth_, direction);
    paintPill(p, mirrored(QRect(countLeft, kContentTop + (head_ - countSize_.height()) / 2, countSize_.width(), countSize_.height())),
              pillFont_, pillText, pillGround, count_, countSize_.width(), direction);
}

}  // namespace orvo
