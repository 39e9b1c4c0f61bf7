/*
 * Shows one month as seven columns by six week rows and turns mouse and keyboard input into
 * signals. Cell data is fetched from the calendar data and cached a month at a time, the layout
 * places a number with a label or a dot in the cell, and the painted days are kept as pictures
 * that a paint event copies to the screen. While a new selection is animating, the days are
 * painted directly instead. A tap or key does not change the selected day or the month here: the
 * grid emits a request, and setSelected or setMonth must be called for the change to show.
 */
#include "calendar/ui/month_grid.h"

#include "ui/text_fit.h"

#include "calendar/calendar_data.h"
#include "calendar/ui/calendar_motion.h"
#include "core/l10n/l10n.h"
#include "core/machine_date.h"
#include "core/motion.h"
#include "ui/picture_blit.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Six rows are enough for any month: with 31 days starting on a Saturday, the last day has index 6
// + 30 = 36, which is row 5 counted from 0.
constexpr int kWeekRows = 6;
// The space around a day's block inside its cell, and between its number and its label.
constexpr qreal kCellInset = 3;
// The widest gap between number and label; cellLayout narrows it down to kLabelGapMin before it
// gives up the label.
constexpr qreal kLabelGap = 8;
constexpr qreal kLabelGapMin = 2;
// The dot stands in for a label that the cell has no height for.
constexpr qreal kDotSize = 5;
// Column of a day: Sunday 0 … Saturday 6.
int columnOf(const QDate& day) { return day.dayOfWeek() % 7; }
}  // namespace

// Today comes from the viewer of the data, not from the system clock, so the grid opens on the
// same day that the availability rules count from.
MonthGrid::MonthGrid(const CalendarData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(u"calendarMonthGrid"_s);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and hovering would have
    // no effect.
    setMouseTracking(true);
    // Qt no longer erases the background before a paint, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QDate today = data_.viewer().today;
    month_ = QDate(today.year(), today.month(), 1);
    selected_ = today;
    focus_ = today;
    // The value runs from 0 to kSelectionMs over the same time, so it is the number of
    // milliseconds elapsed. paintDays derives two curves of different length from it.
    selection_.setDuration(kSelectionMs);
    selection_.setStartValue(0);
    selection_.setEndValue(kSelectionMs);
    connect(&selection_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        selectionElapsed_ = v.toInt();
        update();
    });
    motion_ = new PageMotion(this);
    // A page turned by dragging is passed on as a signal; month_ stays as it is until setMonth is
    // called.
    connect(motion_, &PageMotion::turned, this, &MonthGrid::pageDragged);
}

// Takes any day and reduces it to the first of its month. month_ must hold a first day: the
// comparison below, the column offset in dayRectIn and the picture cache rely on it.
void MonthGrid::setMonth(const QDate& anyDayOfMonth)
{
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    if (first == month_)
        return;
    const QDate previous = month_;
    month_ = first;
    // A focus day that already lies in the new month is kept; otherwise the focus goes to the
    // first.
    if (focus_.year() != first.year() || focus_.month() != first.month())
        focus_ = first;
    // The sign gives the direction of the turn: 1 for a later month, -1 for an earlier one.
    if (previous.isValid())
        motion_->turnIn(first > previous ? 1 : -1);
    update();
}

// Restarts the animation from zero for a new day. With motion off or the grid hidden, the elapsed
// time jumps to the end, so that paintEvent takes the picture path at once.
void MonthGrid::setSelected(const QDate& day)
{
    if (day == selected_)
        return;
    selected_ = day;
    selection_.stop();
    if (Motion::enabled() && isVisible()) {
        selectionElapsed_ = 0;
        selection_.start();
    } else {
        selectionElapsed_ = kSelectionMs;
    }
    update();
}

// Returns a reference into cache_, which a change of the data revision clears, so don't hold it
// across another call that may come here. paintDays holds one and therefore uses the cellLayout
// overload that is given the label and does no lookup.
const MonthGrid::Page& MonthGrid::pageOf(const QDate& month) const
{
    // A new revision drops every cached month at once, which is why the revision is not part of
    // the key below.
    if (cacheRevision_ != data_.revision()) {
        cache_.clear();
        cacheRevision_ = data_.revision();
    }
    const availability::Viewer viewer = data_.viewer();
    // Keyed by month, language, theme and the day the rules take as today.
    const QString key = u"%1|%2|%3|%4"_s.arg(MachineDate::month(month), L10n::currentLanguage())
                            .arg(ShellStyle::isDark())
                            .arg(viewer.today.toJulianDay());
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Page p;
        p.first = month;
        const availability::Availability& a = data_.availability();
        for (int d = 1; d <= month.daysInMonth(); ++d)
            p.cells.append(a.monthCell(QDate(month.year(), month.month(), d), viewer));
        it = cache_.insert(key, std::move(p));
    }
    return it.value();
}

// A day outside the shown month is computed directly, without filling a page for its month. Inside
// it, the cell of day d is at index d - 1.
availability::MonthCell MonthGrid::cellOf(const QDate& day) const
{
    if (day.year() != month_.year() || day.month() != month_.month())
        return data_.availability().monthCell(day, data_.viewer());
    return page().cells.at(day.day() - 1);
}

// The column is logical, with Sunday as 0, and is mirrored only here. At a width of 560 a column
// is 80 wide, so Sunday starts at x 0, or at 480 in a right-to-left layout.
QRectF MonthGrid::cellRect(int row, int column) const
{
    const qreal w = width() / 7.0;
    const qreal h = (height() - kWeekdayRowHeight) / qreal(kWeekRows);
    const int visual = layoutDirection() == Qt::RightToLeft ? 6 - column : column;
    return QRectF(visual * w, kWeekdayRowHeight + row * h, w, h);
}

QRect MonthGrid::dayRect(const QDate& day) const { return dayRectIn(month_, day); }

// The month must be given as its first day, whose weekday is the offset. If it starts on a
// Wednesday (column 3), the 15th has index 3 + 14 = 17, so row 2, column 3. A day of another month
// gives an empty rectangle.
QRect MonthGrid::dayRectIn(const QDate& month, const QDate& day) const
{
    if (day.year() != month.year() || day.month() != month.month())
        return {};
    const int index = columnOf(month) + day.day() - 1;
    return cellRect(index / 7, index % 7).toAlignedRect();
}

// Gives an invalid date over the weekday names and the blank cells. Rectangles are rounded
// outwards and may overlap by a pixel at fractional widths; the earlier day then wins.
QDate MonthGrid::dayAt(const QPoint& pos) const
{
    for (int d = 1; d <= month_.daysInMonth(); ++d) {
        const QDate day(month_.year(), month_.month(), d);
        if (dayRect(day).contains(pos))
            return day;
    }
    return {};
}

namespace {

QFont numberFontOf(const QWidget* w)
{
    return ShellStyle::font(w, TypeSize::bodyLarge, QFont::DemiBold);
}

QFont selectedFontOf(const QWidget* w)
{
    QFont f = numberFontOf(w);
    // The size is read through QFontInfo because QFont::pixelSize() is -1 for a font set in
    // points. paintDays repeats the factor 1.1 in its growth scale, so the two must change
    // together.
    f.setPixelSize(qRound(QFontInfo(numberFontOf(w)).pixelSize() * 1.1));
    return f;
}

QFont labelFontOf(const QWidget* w)
{
    return ShellStyle::font(w, TypeSize::caption, QFont::Medium);
}

}  // namespace

// The lowest row in which the selected number and the tallest of these labels fit at the smallest
// gap. It uses the same heights as cellLayout; a taller label missing from this list could end up
// as a dot.
int MonthGrid::fullRowHeight() const
{
    // The selected number is the tallest one; the labels are as tall as the faces that draw them
    // in the chosen language.
    const QFont labelFont = labelFontOf(this);
    qreal label = 0;
    for (const QString& text : {orvo::tr(u"Full"_s), orvo::tr(u"Past"_s), orvo::tr(u"Pending"_s), orvo::tr(u"Partial"_s),
                                orvo::tr(u"Available"_s), orvo::tr(u"Too soon"_s)})
        label = std::max(label, ScriptText::lineHeight(labelFont, text));
    return qCeil(2 * kCellInset + ScriptText::lineHeight(selectedFontOf(this), QLocale().toString(28)) + kLabelGapMin + label);
}

QSize MonthGrid::sizeHint() const
{
    return {560, std::max(420, kWeekdayRowHeight + kWeekRows * fullRowHeight())};
}

QSize MonthGrid::minimumSizeHint() const
{
    return {280, kWeekdayRowHeight + kWeekRows * fullRowHeight()};
}

MonthGrid::CellLayout MonthGrid::cellLayout(const QDate& day) const
{
    return cellLayout(month_, day, cellOf(day).label);
}

// Yields number and label, number and dot, or the number alone, as height allows. In a cell 60
// high, 54 remain inside the insets; with a number of 24 and a label of 16 the gap is 8, the block
// 48 and the top margin 3. In a cell 46 high only 16 remain beside the number, less than the 18
// needed, so the dot is used. The label comes in untranslated and is translated for measuring.
MonthGrid::CellLayout MonthGrid::cellLayout(const QDate& month, const QDate& day, const QString& label) const
{
    CellLayout out;
    const QRectF r = QRectF(dayRectIn(month, day)).adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset);
    if (r.isEmpty()) return out;
    const bool selected = day == selected_;
    // Each as tall as the faces that draw its text (an Arabic or Indic label falls back to a face
    // taller than the Latin one).
    const qreal numberHeight = ScriptText::lineHeight(selected ? selectedFontOf(this) : numberFontOf(this), QLocale().toString(day.day()));
    const qreal labelHeight = ScriptText::lineHeight(labelFontOf(this), label.isEmpty() ? label : orvo::tr(label));
    const bool labelled = !label.isEmpty();
    const qreal room = r.height() - numberHeight;
    const bool labelFits = labelled && room >= kLabelGapMin + labelHeight;
    const qreal gap = std::clamp(room - labelHeight, kLabelGapMin, kLabelGap);
    // The number and the label sit as one block in the middle of the cell, each as tall as its
    // font needs (Arabic and Indic faces are taller than Latin ones).
    const qreal block = numberHeight + (labelFits ? gap + labelHeight : labelled ? kLabelGapMin + kDotSize : 0);
    // A block taller than the cell starts at its top edge instead of above it.
    const qreal top = r.y() + std::max<qreal>(0, (r.height() - block) / 2);
    out.number = QRectF(r.x(), top, r.width(), numberHeight);
    if (labelFits)
        out.label = QRectF(r.x(), out.number.bottom() + gap, r.width(), labelHeight);
    else if (labelled && room >= kLabelGapMin + kDotSize)
        out.dot = QRectF(r.center().x() - kDotSize / 2, out.number.bottom() + kLabelGapMin, kDotSize, kDotSize);
    return out;
}

void MonthGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const ThemeTokens& t = ShellStyle::tokens();
    // The grid stands on its card and paints the card's ground itself, so that a frame of a page
    // that moves paints nothing under it.
    p.fillRect(event->rect(), t.card);
    p.setRenderHint(QPainter::Antialiasing);

    // Weekday names, Sunday first, in the chosen language.
    QFont headerFont = ShellStyle::font(this, TypeSize::caption, QFont::DemiBold);
    p.setFont(headerFont);
    p.setPen(t.textMuted);
    const QLocale locale;
    for (int c = 0; c < 7; ++c) {
        const QRectF r = cellRect(0, c);
        // Qt counts weekdays from Monday 1 to Sunday 7, so column 0 asks for day 7 and the others
        // for their own number.
        TextFit::draw(p, QRectF(r.x(), 0, r.width(), kWeekdayRowHeight), Qt::AlignCenter,
                   locale.standaloneDayName(c == 0 ? 7 : c, QLocale::ShortFormat));
    }

    // Dragged days follow the pointer and fade as they go; the weekday names stay.
    p.setClipRect(QRectF(0, kWeekdayRowHeight, width(), height() - kWeekdayRowHeight));
    // Comes after the clip and the weekday names, so that what it does to the painter touches only
    // the days.
    motion_->place(p);
    // A newly selected day grows frame by frame: the days are painted as they stand.
    if (selectionElapsed_ < kSelectionMs || height() <= kWeekdayRowHeight) {
        // The focus ring is drawn along with the days here; the picture path below adds it
        // separately, since pictures are made without it.
        paintDays(p, month_, true);
        return;
    }
    // Lets daysPicture count the pictures that had to be made during a paint apart from those made
    // ahead.
    painting_ = true;
    const QPixmap days = daysPicture(month_);
    painting_ = false;
    drawPictureInBands(p, QPointF(0, kWeekdayRowHeight), days);
    // The keyboard's focus ring over the picture (nothing of the day reaches under it).
    if (hasFocus() && keyboardFocus_ && focus_.year() == month_.year() && focus_.month() == month_.month())
        drawCellShape(p, QRectF(dayRect(focus_)).adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset), QPen(ShellStyle::tokens().accent, 2),
                      Qt::NoBrush);
    // At rest: the months around this one get their pictures between frames.
    const bool atRest = motion_->dragOffset() == 0 && motion_->turnProgress() >= 1 && !motion_->isDragging();
    // The flag keeps repeated paints from queuing more than one call.
    if (atRest && !aheadQueued_) {
        aheadQueued_ = true;
        QTimer::singleShot(0, this, &MonthGrid::makeAhead);
    }
}

// A kept picture is reused only while its key is equal, so anything further that paintDays comes
// to depend on must be added here. The selected and hovered days count only in their own month,
// which lets the neighbours' pictures survive a moving pointer.
MonthGrid::PictureKey MonthGrid::pictureKey(const QDate& month) const
{
    const auto inMonth = [&month](const QDate& day) { return day.year() == month.year() && day.month() == month.month(); };
    PictureKey key;
    key.month = month;
    key.size = QSize(width(), height() - kWeekdayRowHeight);
    key.ratio = devicePixelRatioF();
    if (inMonth(selected_))
        key.selected = selected_;
    if (inMonth(hover_))
        key.hover = hover_;
    key.look = u"%1|%2|%3|%4|%5|%6"_s.arg(data_.revision())
                   .arg(L10n::currentLanguage())
                   .arg(ShellStyle::isDark())
                   .arg(data_.viewer().today.toJulianDay())
                   .arg(int(layoutDirection()))
                   .arg(font().key());
    return key;
}

// Keeps at most one picture per month and paints a new one when the key differs.
QPixmap MonthGrid::daysPicture(const QDate& month) const
{
    const PictureKey key = pictureKey(month);
    const auto kept = pictures_.constFind(month);
    if (kept != pictures_.constEnd() && kept->key == key)
        return kept->pixmap;
    // Sized in device pixels; the ratio set next lets the painter go on working in widget units.
    QPixmap picture(key.size * key.ratio);
    picture.setDevicePixelRatio(key.ratio);
    // The ground stays transparent because paintEvent has already filled the card colour under it.
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        // As the widget's own painter starts: its direction and font.
        p.setLayoutDirection(layoutDirection());
        p.setFont(font());
        p.setRenderHint(QPainter::Antialiasing);
        // Day rectangles are measured from the top of the widget, but the picture starts below the
        // weekday row. paintEvent adds the same height back when it draws the picture.
        p.translate(0, -kWeekdayRowHeight);
        paintDays(p, month, false);
    }
    // Only the month shown and the ones around it are kept.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // Distance in months, across years too: from December to the next January it is |-12 + 12
        // - 1| = 1, so that picture stays.
        const int away = std::abs((it.key().year() - month_.year()) * 12 + it.key().month() - month_.month());
        it = away > 1 ? pictures_.erase(it) : std::next(it);
    }
    pictures_.insert(month, Picture{key, picture});
    ++picturesMade_;
    if (painting_)
        ++picturesMadeInPaint_;
    return picture;
}

// Makes at most one picture per turn of the event loop, the next month before the previous one, so
// that input is handled in between. It queues itself again after each picture and stops once both
// neighbours are up to date.
void MonthGrid::makeAhead()
{
    aheadQueued_ = false;
    if (!isVisible() || height() <= kWeekdayRowHeight)
        return;
    for (const int step : {1, -1}) {
        const QDate month = month_.addMonths(step);
        const auto kept = pictures_.constFind(month);
        if (kept != pictures_.constEnd() && kept->key == pictureKey(month))
            continue;
        daysPicture(month);
        // The other one in the next turn.
        aheadQueued_ = true;
        QTimer::singleShot(0, this, &MonthGrid::makeAhead);
        return;
    }
}

void MonthGrid::drawCellShape(QPainter& p, const QRectF& r, const QPen& pen, const QBrush& brush)
{
    p.setPen(pen);
    p.setBrush(brush);
    // Half of the stroke lies outside the rectangle, so the banded area is widened by the pen's
    // width to keep the outline whole.
    const qreal margin = pen.style() == Qt::NoPen ? 0 : pen.widthF();
    paintInBands(p, r.adjusted(-margin, -margin, margin, margin), [&p, &r] { p.drawRoundedRect(r, 10, 10); });
    p.setBrush(Qt::NoBrush);
}

// Paints in layers: hover tint and focus ring first, then the number, its bars, and the label or
// dot on top. Pictures pass withFocus as false, because focus is not part of their key.
void MonthGrid::paintDays(QPainter& p, const QDate& month, bool withFocus) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    const Page& pg = pageOf(month);
    const QDate today = data_.viewer().today;
    const QLocale locale;
    const QDate focusDay = focus_.year() == month.year() && focus_.month() == month.month() ? focus_ : month;
    const QFont numberFont = numberFontOf(this);
    const QFont selectedFont = selectedFontOf(this);
    // The selected number grows from its plain size to the selected font's; its underline from nothing.
    const QEasingCurve ease(QEasingCurve::OutCubic);
    // The number reaches full size after kNumberGrowthMs, while the underline takes the whole of
    // kSelectionMs.
    const qreal growth = ease.valueForProgress(std::min(1.0, selectionElapsed_ / qreal(kNumberGrowthMs)));
    const qreal underline = ease.valueForProgress(selectionElapsed_ / qreal(kSelectionMs));
    const QFont labelFont = labelFontOf(this);
    for (int d = 1; d <= month.daysInMonth(); ++d) {
        const QDate day(month.year(), month.month(), d);
        const availability::MonthCell& cell = pg.cells.at(d - 1);
        const QRectF r = QRectF(dayRectIn(month, day)).adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset);
        const bool selected = day == selected_;
        if (day == hover_ && cell.tappable)
            drawCellShape(p, r, Qt::NoPen, t.hoverTint);
        if (withFocus && hasFocus() && keyboardFocus_ && day == focusDay)
            drawCellShape(p, r, QPen(t.accent, 2), Qt::NoBrush);
        QColor number = t.onSurface;
        number.setAlphaF(cell.dimmed ? 0.35 : 1.0);
        const QFontMetricsF numberMetrics(selected ? selectedFont : numberFont);
        const CellLayout placed = cellLayout(month, day, cell.label);
        const QRectF numberRect = placed.number;
        // Today's bar and the selection's underline sit in the gap under the number; where the
        // gap is narrow they rise into the number's descent rather than touch the label.
        const qreal lift = placed.label.isEmpty() ? 0 : std::max<qreal>(0, 6 - (placed.label.top() - numberRect.bottom()));
        const QString dayText = locale.toString(d);
        p.setPen(number);
        p.setFont(selected ? selectedFont : numberFont);
        // At growth 0 the scale is 1 / 1.1, about 0.91, which brings the selected font back to the
        // plain size; halfway along the curve it is 1.05 / 1.1, about 0.95.
        if (selected && growth < 1) {
            // Drawn in the selected font, scaled down about its centre to where the growth is.
            const qreal scale = (1.0 + 0.1 * growth) / 1.1;
            p.save();
            p.translate(numberRect.center());
            p.scale(scale, scale);
            p.translate(-numberRect.center());
            p.drawText(numberRect, Qt::AlignHCenter | Qt::AlignVCenter, dayText);
            p.restore();
        } else {
            p.drawText(numberRect, Qt::AlignHCenter | Qt::AlignVCenter, dayText);
        }
        const qreal textWidth = numberMetrics.horizontalAdvance(dayText);
        if (day == today) {
            QColor bar = t.onSurface;
            bar.setAlphaF(0.25);
            p.fillRect(QRectF(r.center().x() - 8, numberRect.bottom() + 1 - lift, 16, 2), bar);
        }
        if (selected && underline > 0) {
            const qreal full = textWidth + 8;
            // Grows outwards from the centre to 4 beyond the text on either side. Its lower edge
            // is 6 below the number, hence the 6 in lift: with a gap of 2 the lift is 4 and the
            // underline ends exactly where the label starts.
            p.fillRect(QRectF(r.center().x() - full * underline / 2, numberRect.bottom() + 4 - lift, full * underline, 2), t.onSurface);
        }
        // Tests the placed rectangle, not the text: it is also empty when the cell has a label
        // that did not fit, and then the dot shows the same colour.
        if (!placed.label.isEmpty()) {
            p.setFont(labelFont);
            p.setPen(QColor::fromRgba(cell.colour));
            TextFit::drawElided(p, placed.label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, orvo::tr(cell.label));
        } else if (!placed.dot.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(cell.colour));
            p.drawEllipse(placed.dot);
            p.setBrush(Qt::NoBrush);
        }
    }
}

void MonthGrid::mousePressEvent(QMouseEvent* event)
{
    motion_->press(event);
    QWidget::mousePressEvent(event);
}

void MonthGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Once the drag has taken the move, no day is hovered and the day lookup is skipped.
    if (motion_->move(event)) {
        hover_ = {};  // the pointer is on the page now, not on a day
        return;
    }
    const QDate day = dayAt(event->position().toPoint());
    // Moves within one cell change nothing, so a repaint comes only when the pointer reaches
    // another day or leaves the days.
    if (day != hover_) {
        hover_ = day;
        setCursor(day.isValid() && cellOf(day).tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void MonthGrid::leaveEvent(QEvent*)
{
    hover_ = {};
    update();
}

void MonthGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that ends a drag is not a tap, so it must be offered to the motion before any day
    // is activated.
    if (event->button() != Qt::LeftButton || motion_->release(event))
        return;
    const QDate day = dayAt(event->position().toPoint());
    // A tap hides the focus ring but still moves the focus day, so the arrow keys go on from
    // there.
    keyboardFocus_ = false;
    if (day.isValid()) {
        focus_ = day;
        activate(day);
    }
}

// Shared by taps and keys. A day that is not tappable emits nothing.
void MonthGrid::activate(const QDate& day)
{
    if (cellOf(day).tappable)
        emit dayActivated(day);
    update();
}

void MonthGrid::focusInEvent(QFocusEvent* event)
{
    // A key step may have moved the focus day to a month that was then not shown; it returns to
    // the first of the visible one.
    if (focus_.year() != month_.year() || focus_.month() != month_.month())
        focus_ = month_;
    QWidget::focusInEvent(event);
}

void MonthGrid::keyPressEvent(QKeyEvent* event)
{
    // Left and right follow what is seen: in a right-to-left layout the left arrow goes to the
    // next day.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    keyboardFocus_ = true;
    int delta = 0;
    switch (event->key()) {
    case Qt::Key_Left: delta = rtl ? 1 : -1; break;
    case Qt::Key_Right: delta = rtl ? -1 : 1; break;
    case Qt::Key_Up: delta = -7; break;
    case Qt::Key_Down: delta = 7; break;
    // Focus is not moved here; the target day goes out with the signal. addMonths shortens it
    // where needed, so 31 March plus one month gives 30 April.
    case Qt::Key_PageUp: emit monthStepRequested(-1, focus_.addMonths(-1)); return;
    case Qt::Key_PageDown: emit monthStepRequested(1, focus_.addMonths(1)); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(focus_);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QDate next = focus_.addDays(delta);
    // Down on 28 April gives 5 May, which is outside the month, so a step of 1 is requested with
    // that day.
    if (next.month() != month_.month() || next.year() != month_.year()) {
        emit monthStepRequested(next < month_ ? -1 : 1, next);
        // Set after the signal: a setMonth called while it is being handled would move the focus
        // to the first, and this puts it on the day reached.
        focus_ = next;
    } else {
        focus_ = next;
    }
    update();
}

// The pictures need no clearing here, since language, direction and font are part of their key and
// the next paint makes new ones.
void MonthGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange ||
        event->type() == QEvent::FontChange) {
        // Another language's faces may be taller: the weeks ask for their height again.
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace orvo
