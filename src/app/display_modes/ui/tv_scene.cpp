/*
 * Draws the lists of a snapshot as one full-size picture: five day columns, today's rows, cards of
 * later engagements or cards of rooms. setSnapshot() and changeEvent() only mark the picture out
 * of date and ask for a repaint; paintEvent() rebuilds it when it is marked or no longer fits the
 * widget. A rebuild goes through paintScene() to one paint method, which draws its title first and
 * lays out its content in the rectangle paintTitle() returns. Sizes there are mostly multiples of
 * `unit`, a type size derived from the room available. Texts are measured in the painter's current
 * font, so the font has to be set before a text is measured, drawn or noted.
 */
#include "display_modes/ui/tv_scene.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/wire_enum.h"
#include "display_modes/agenda_times.h"
#include "display_modes/ui/display_style.h"
#include "rooms/room_booking.h"
#include "ui/material_icon.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;
using tv_rules::Scene;

namespace {
// A missing key, or a value that is not a string, gives an empty text here, so a paint method
// needs no check of its own before it draws a field.
QString textOf(const QJsonObject& o, const QString& key, int max = 160) { return ds::cut(o.value(key).toString(), max); }
// A time of the reply as it stands, in the language's digits (no parsing: the wall paints many).
QString timeOf(const QJsonObject& o, const QString& key) { return LocalFormat::digits(textOf(o, key, 8)); }
// An engagement without a `kind` counts as no event and gets the green of the ordinary ones.
bool isEvent(const QJsonObject& engagement) { return engagement.value(u"kind"_s).toString() == u"EVENT"_s; }
void roundedFrame(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, double radius = 16, double width = 2)
{
    // A transparent border turns the pen off altogether. A visible one is stroked along the middle
    // of the edge, so a border 3 wide reaches 1.5 beyond `r`.
    p.setPen(border.alpha() == 0 ? QPen(Qt::NoPen) : QPen(border, width));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}
// Returns the pill's box.
QRectF pill(QPainter& p, const QPointF& at, const QString& text, const QColor& colour, double height, bool alignRight = false)
{
    // The text is measured in the painter's current font, so the caller sets the pill's font
    // first. The added height leaves half of it free at each end, which is what the round ends
    // take up: a text 30 wide in a pill 20 high gives a box 50 wide. With `alignRight`, `at` is
    // the top right corner instead of the top left.
    const double width = p.fontMetrics().horizontalAdvance(text) + height;
    QRectF r(at.x() - (alignRight ? width : 0), at.y(), width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(ds::faint(0.18, colour));
    p.drawRoundedRect(r, height / 2, height / 2);
    p.setPen(colour);
    TextFit::draw(p, r, Qt::AlignCenter, text);
    return r;
}
// The week's columns: what a day shows, in units of the column's type size. The weekday, the day of
// the month and a gap; each engagement (its start time and up to two lines of title); the line
// that counts the others.
constexpr double kWeekListTop = 4.4;
// Has to equal what paintWeek() moves down for one engagement: 1.2 for the start time and 2.9 for
// the title. If one changes without the other, the count of engagements that fit is wrong. The
// whole column comes to 2 + 4.4 + 4 * 4.1 + 1.2 = 24 units.
constexpr double kWeekEngagement = 4.1;
constexpr double kWeekMoreLine = 1.2;
constexpr int kWeekEngagementsShown = 4;
// A column's height in units with its four engagements, the line under them and its margins.
constexpr double kWeekColumnUnits = 2 + kWeekListTop + kWeekEngagementsShown * kWeekEngagement + kWeekMoreLine;
// The room a count pill under the day's number takes from the engagements, in units.
constexpr double kWeekPillBelow = 1.0;
constexpr double kWeekPillHeight = 1.4;
// Whether a day's count pill fits beside its number in a column `width` wide at this type size.
bool pillBesideNumber(double unit, double width, const QString& number, const QString& count)
{
    // These fonts and the pill's width repeat what paintWeek() and pill() use: 2.2 units bold for
    // the number, 0.8 units bold for the count, and the pill's height added to its text. They have
    // to change together, or a pill judged to fit would run into the number.
    const double numberWidth = QFontMetricsF(ds::font(unit * 2.2, QFont::Bold)).horizontalAdvance(number);
    const double pill = QFontMetricsF(ds::font(unit * 0.8, QFont::Bold)).horizontalAdvance(count) + unit * kWeekPillHeight;
    return numberWidth + unit * 0.4 + pill <= width;
}
}  // namespace

// This is the form of the day that paintToday() hands to tv_rules::isOnNow(). It comes from
// MachineDate, while the dates shown on the wall go through LocalFormat.
QString TvSnapshot::todayText() const { return MachineDate::date(today()); }

TvScene::TvScene(Scene scene, const TvSnapshot& snapshot, QWidget* parent)
    : QWidget(parent), scene_(scene), snapshot_(snapshot)
{
    setObjectName(u"tvScene_"_s + tv_rules::sceneName(scene));
    // Qt no longer clears the widget before paintEvent(), so the picture has to cover every pixel.
    // That is why paintScene() begins by filling the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TvScene::setSnapshot(const TvSnapshot& snapshot)
{
    snapshot_ = snapshot;
    // Without this the next paint event would find a picture of the right size and show the old
    // lists again. update() only schedules the paint, so several snapshots in a row cost one
    // rebuild.
    paintedValid_ = false;
    update();
}

void TvScene::changeEvent(QEvent* event)
{
    // These changes alter texts, fonts or the side things stand on while the size stays the same,
    // so paintEvent() could not notice them by itself. A resize needs no case here, because
    // paintEvent() compares the sizes.
    switch (event->type()) {
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        paintedValid_ = false;
        update();
        break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void TvScene::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is kept in device pixels so that it stays sharp on a scaled screen: a widget of
    // 1000 by 500 at a ratio of 1.5 needs 1500 by 750.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!paintedValid_ || painted_.size() != pixels || painted_.devicePixelRatio() != ratio) {
        // The picture is painted again in place; the scene covers it whole.
        if (painted_.size() != pixels) painted_ = QPixmap(pixels);
        // With the ratio set, the paint methods work in the widget's own coordinates and the
        // painter scales them up. It has to be set before the painter is opened on the picture.
        painted_.setDevicePixelRatio(ratio);
        QPainter p(&painted_);
        // A painter on a pixmap does not take over the widget's settings, so the reading direction
        // and the font are handed to it. Leading alignment in the paint methods depends on the
        // direction.
        p.setLayoutDirection(layoutDirection());
        p.setFont(font());
        paintScene(p);
        paintedValid_ = true;
    }
    QPainter(this).drawPixmap(0, 0, painted_);
}

void TvScene::note(QPainter& p, const QRectF& rect, int flags, const QString& text) const
{
    // Measures with the font the painter has now, so the call belongs right after the text is
    // drawn and before the next setFont().
    texts_.append({text, p.boundingRect(rect, TextFit::directedFlags(text, p.layoutDirection(), flags), text)});
}

void TvScene::paintScene(QPainter& p)
{
    // Emptied only when the picture is rebuilt. While paintEvent() reuses the picture, the list
    // still describes what it shows.
    texts_.clear();
    p.fillRect(rect(), ds::kBackground);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = rect();
    switch (scene_) {
    case Scene::week: paintWeek(p, area); break;
    case Scene::today: paintToday(p, area); break;
    case Scene::comingUp: paintComingUp(p, area); break;
    case Scene::rooms: paintRooms(p, area); break;
    case Scene::film: break;
    }
}

QRectF TvScene::paintTitle(QPainter& p, const QRectF& area, const QString& title, const QColor& colour, std::optional<int> count) const
{
    // The title's height drives everything in this row and the space below it. An area 800 high
    // gives h = 48, and the body starts 1.5 * 48 = 72 below the top; an area 1080 high would give
    // 64.8 and is held at 56.
    const double h = std::clamp(area.height() * 0.06, 28.0, 56.0);
    p.setFont(ds::font(h * 0.62, QFont::Bold));
    const QString shown = title.toUpper();
    const double textWidth = p.fontMetrics().horizontalAdvance(shown);
    const bool rtl = isRightToLeft();
    const double x0 = rtl ? area.right() - textWidth : area.left();
    p.setPen(colour);
    TextFit::draw(p, QRectF(x0, area.top(), textWidth, h), Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // The distance from the leading edge to whatever comes next. It starts past the title, grows
    // by the pill when there is a count, and in the end tells where the line begins; a
    // right-to-left language takes it off the right edge instead. No count means no pill, while a
    // count of zero still gets one.
    double after = textWidth + h * 0.4;
    if (count) {
        p.setFont(ds::font(h * 0.42, QFont::Bold));
        const QString number = LocalFormat::number(*count);
        const double pillWidth = p.fontMetrics().horizontalAdvance(number) + h * 0.6;
        const double px = rtl ? area.right() - after - pillWidth : area.left() + after;
        texts_.append({number, pill(p, {px, area.top() + h * 0.18}, number, colour, h * 0.64)});
        after += pillWidth + h * 0.4;
    }
    p.setPen(QPen(ds::faint(0.12, colour), 2));
    const double y = area.top() + h / 2;
    if (rtl) p.drawLine(QPointF(area.left(), y), QPointF(area.right() - after, y));
    else p.drawLine(QPointF(area.left() + after, y), QPointF(area.right(), y));
    return area.adjusted(0, h * 1.5, 0, 0);
}

void TvScene::paintWeek(QPainter& p, const QRectF& area) const
{
    const tv_rules::WeekView& v = snapshot_.view;
    const QRectF body = paintTitle(p, area, orvo::tr(u"This week"_s), ds::kGreen, int(v.thisWeek.size()));
    const double gap = body.width() * 0.012;
    // The width is always split in five, so the columns keep their place and size even when the
    // view holds fewer days. `byDay` needs an entry for each day drawn, as both are read with the
    // same index.
    const double columnWidth = (body.width() - 4 * gap) / 5;
    // The type size at which a column holds its four engagements and the line counting the others;
    // a size smaller where a count pill goes under its day's number in a narrow column.
    double unit = std::clamp(body.height() / kWeekColumnUnits, 14.0, 30.0);
    // One crowded column is enough to lower the type size for all five, so that the days keep the
    // same size and line up. The test uses the column's inner width, its width less a margin of
    // one unit on each side, as the drawing below does.
    for (int i = 0; i < 5 && i < v.days.size(); ++i) {
        const QList<QJsonObject>& list = v.byDay.at(i);
        if (!list.isEmpty() && !pillBesideNumber(unit, columnWidth - 2 * unit, LocalFormat::number(v.days.at(i).day()),
                                                 LocalFormat::number(list.size()))) {
            // The pill under the number adds one unit to the 24, so a body 600 high goes from 600
            // / 24 = 25 to 600 / 25 = 24. The drawing below tests each column again at this final
            // size.
            unit = std::clamp(body.height() / (kWeekColumnUnits + kWeekPillBelow), 14.0, 30.0);
            break;
        }
    }
    const QString more = orvo::tr(u"+%s more"_s);
    for (int i = 0; i < 5 && i < v.days.size(); ++i) {
        // In a right-to-left language the first day goes to the rightmost column: i = 0 becomes
        // column 4.
        const int column = isRightToLeft() ? 4 - i : i;
        const QRectF c(body.left() + column * (columnWidth + gap), body.top(), columnWidth, body.height());
        const QDate day = v.days.at(i);
        const bool isToday = day == snapshot_.today();
        // Past days are dimmed as a whole, panel included. The opacity is set anew for every
        // column, otherwise today would inherit the value of the day before it.
        p.setOpacity(day < snapshot_.today() ? 0.45 : 1.0);
        roundedFrame(p, c, ds::kPanel, isToday ? ds::kOrange : QColor(Qt::transparent), 18, 3);
        const QRectF in = c.adjusted(unit, unit, -unit, -unit);
        p.setPen(ds::faint(0.6));
        p.setFont(ds::font(unit * 0.8, QFont::DemiBold));
        TextFit::draw(p, QRectF(in.left(), in.top(), in.width(), unit), Qt::AlignLeading | Qt::AlignVCenter,
                   LocalFormat::date(day, u"ddd"_s).toUpper());
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 2.2, QFont::Bold));
        const QString dayNumber = LocalFormat::number(day.day());
        const QRectF dayRect(in.left(), in.top() + unit * 1.2, in.width(), unit * 2.6);
        TextFit::draw(p, dayRect, Qt::AlignLeading | Qt::AlignVCenter, dayNumber);
        note(p, dayRect, Qt::AlignLeading | Qt::AlignVCenter, dayNumber);
        const QList<QJsonObject>& list = v.byDay.at(i);
        double y = in.top() + unit * kWeekListTop;
        if (!list.isEmpty()) {
            p.setFont(ds::font(unit * 0.8, QFont::Bold));
            const QString count = LocalFormat::number(list.size());
            const double pillHeight = unit * kWeekPillHeight;
            // The count sits at the trailing end, across from the day's number; in a column too
            // narrow for both, under the number, and the engagements move down to make room.
            if (pillBesideNumber(unit, in.width(), dayNumber, count)) {
                // The pill is centred on the day's number: it starts at 1.8 units and is 1.4 high,
                // so its middle is at 2.5, as is that of the number's box, which starts at 1.2 and
                // is 2.6 high.
                texts_.append({count, pill(p, {isRightToLeft() ? in.left() : in.right(), in.top() + unit * 1.8}, count, ds::kOrange,
                                           pillHeight, !isRightToLeft())});
            } else {
                texts_.append({count, pill(p, {isRightToLeft() ? in.right() : in.left(), dayRect.bottom() + unit * 0.1}, count,
                                           ds::kOrange, pillHeight, isRightToLeft())});
                // Under the number the pill covers 3.9 to 5.3 units from the top of the column's
                // inner area. Moving the list from 4.4 to 5.4 keeps the first start time clear of
                // it.
                y += unit * kWeekPillBelow;
            }
        }
        if (list.isEmpty()) {
            p.setPen(ds::faint(0.35));
            p.setFont(ds::font(unit * 1.2));
            p.drawText(QRectF(in.left(), y, in.width(), unit * 1.6), Qt::AlignLeading | Qt::AlignVCenter, u"—"_s);
        }
        // The first four; fewer where the column is shorter than the type's smallest size needs,
        // so that the line counting the others always shows.
        int shown = int(std::min<qsizetype>(list.size(), kWeekEngagementsShown));
        // (Half a pixel of slack: a column made to hold them exactly may miss by a rounding.)
        while (shown > 0 && y + shown * kWeekEngagement * unit + (list.size() > shown ? kWeekMoreLine * unit : 0) > in.bottom() + 0.5)
            --shown;
        // Example of the count above: a body 300 high has the smallest type, 14, and with the pill
        // beside the number 210.4 are left under the list's top. Four engagements need 4 * 57.4 =
        // 229.6 and do not fit; three and the counting line need 172.2 + 16.8 = 189, so a day with
        // four shows three and "+1 more".
        for (int k = 0; k < shown; ++k) {
            const QJsonObject& e = list.at(k);
            p.setPen(isEvent(e) ? ds::kOrange : ds::kGreen);
            p.setFont(ds::font(unit * 0.85, QFont::Bold));
            const QRectF timeRect(in.left(), y, in.width(), unit * 1.2);
            p.drawText(timeRect, Qt::AlignLeading | Qt::AlignVCenter, timeOf(e, u"startTime"_s));
            note(p, timeRect, Qt::AlignLeading | Qt::AlignVCenter, timeOf(e, u"startTime"_s));
            y += unit * 1.2;
            p.setPen(ds::kText);
            p.setFont(ds::font(unit * 0.9, QFont::DemiBold));
            const QRectF titleRect(in.left(), y, in.width(), unit * 2.6);
            ds::drawText(p, titleRect, textOf(e, u"title"_s), Qt::AlignLeading, 2);
            // The title may wrap to two lines, so it is listed with the whole box it was given,
            // not through note().
            texts_.append({textOf(e, u"title"_s), titleRect});
            y += unit * 2.9;
        }
        // Compares with what was really drawn, so the line also appears for a day of four or fewer
        // when the column was too short for them.
        if (list.size() > shown) {
            p.setPen(ds::faint(0.6));
            p.setFont(ds::font(unit * 0.8));
            const QRectF moreRect(in.left(), y, in.width(), unit * kWeekMoreLine);
            const QString moreText = fillPlaceholders(more, {int(list.size() - shown)});
            TextFit::draw(p, moreRect, Qt::AlignLeading | Qt::AlignVCenter, moreText);
            note(p, moreRect, Qt::AlignLeading | Qt::AlignVCenter, moreText);
        }
    }
    // On a weekend the last column can be a past day, which would leave the painter dimmed.
    p.setOpacity(1);
}

void TvScene::paintToday(QPainter& p, const QRectF& area) const
{
    const tv_rules::WeekView& v = snapshot_.view;
    const bool empty = v.todays.isEmpty() && v.roomsToday.isEmpty();
    const QRectF body = paintTitle(p, area, orvo::tr(u"Today"_s), ds::kOrange,
                                   empty ? std::nullopt : std::optional<int>(int(v.todays.size() + v.roomsToday.size())));
    if (empty) {
        const double s = std::clamp(body.height() * 0.12, 40.0, 110.0);
        MaterialIcon::paint(p, QRectF(body.center().x() - s / 2, body.center().y() - s, s, s), u"event"_s, ds::faint(0.4));
        p.setPen(ds::faint(0.6));
        p.setFont(ds::font(s * 0.35));
        TextFit::draw(p, QRectF(body.left(), body.center().y() + s * 0.2, body.width(), s * 0.6), Qt::AlignCenter,
                   orvo::tr(u"Nothing scheduled today."_s));
        return;
    }
    // Five rows and the gaps between them take 5 + 4 * 0.14 = 5.56 row heights, so they fit in the
    // 6.5 the body is divided into. A body 780 high gives rows of 120. Below 325 the minimum of 50
    // takes over.
    const double rowHeight = std::clamp(body.height() / 6.5, 50.0, 130.0);
    const double gap = rowHeight * 0.14;
    const double unit = rowHeight / 4.2;
    double y = body.top();
    const QString today = snapshot_.todayText();
    const int now = snapshot_.nowMinute();
    for (int i = 0; i < v.todays.size() && i < 5; ++i) {
        const QJsonObject& e = v.todays.at(i);
        const bool on = tv_rules::isOnNow(e, today, now);
        const QRectF card(body.left(), y, body.width(), rowHeight);
        roundedFrame(p, card, ds::kPanel, on ? ds::kGreen : QColor(Qt::transparent), 16, 3);
        const QRectF in = card.adjusted(unit * 1.2, unit * 0.6, -unit * 1.2, -unit * 0.6);
        p.setPen(ds::kOrange);
        p.setFont(ds::font(unit * 1.6, QFont::Bold));
        const double timeWidth = unit * 6;
        const QRectF timeRect = QStyle::visualRect(layoutDirection(), rect(), QRectF(in.left(), in.top(), timeWidth, in.height()).toRect());
        p.drawText(timeRect, Qt::AlignLeading | Qt::AlignVCenter, timeOf(e, u"startTime"_s));
        note(p, timeRect, Qt::AlignLeading | Qt::AlignVCenter, timeOf(e, u"startTime"_s));
        // The right end of the title's space. It moves in by six units when the NOW pill is shown,
        // to keep a long title from running under it.
        double right = in.right();
        if (on) {
            // At the trailing end, across from the start time.
            p.setFont(ds::font(unit * 0.9, QFont::Bold));
            pill(p, {isRightToLeft() ? in.left() : in.right(), in.center().y() - unit * 0.8}, orvo::tr(u"NOW"_s), ds::kGreen, unit * 1.6,
                 !isRightToLeft());
            right -= unit * 6;
        }
        QRectF titleRect(in.left() + timeWidth, in.top(), right - in.left() - timeWidth, in.height());
        if (isEvent(e)) {
            p.setPen(ds::kOrange);
            p.setFont(ds::font(unit * 0.75, QFont::Bold));
            TextFit::draw(p, QRectF(titleRect.left(), titleRect.top(), titleRect.width(), unit), Qt::AlignLeading | Qt::AlignVCenter,
                       orvo::tr(u"Event"_s).toUpper());
            titleRect.setTop(titleRect.top() + unit);
        }
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 1.05, QFont::DemiBold));
        titleRect = QStyle::visualRect(layoutDirection(), rect(), titleRect.toRect());
        ds::drawText(p, titleRect, textOf(e, u"title"_s), Qt::AlignLeading | Qt::AlignVCenter, 2);
        texts_.append({textOf(e, u"title"_s), titleRect});
        y += rowHeight + gap;
    }
    // Bookings are listed only when engagements leave room. Three of each take 3 * 1.14 row
    // heights for the engagements and about 1.85 for the bookings, 5.27 of the 6.5 available.
    if (!v.roomsToday.isEmpty() && v.todays.size() < 4) {
        const double line = unit * 2.2;
        for (int i = 0; i < v.roomsToday.size() && i < 3; ++i) {
            const QJsonObject& r = v.roomsToday.at(i);
            const QRectF row(body.left(), y, body.width(), line);
            roundedFrame(p, row, ds::faint(0.04), QColor(Qt::transparent), 12);
            p.setPen(ds::faint(0.85));
            p.setFont(ds::font(unit * 0.95, QFont::DemiBold));
            // The times at the leading end as the engagements' start times are, the room after
            // them: each piece in its own direction, so that a room's Latin name does not turn the
            // row around in a right-to-left language.
            const QRectF inRow = row.adjusted(unit * 1.2, 0, -unit * 1.2, 0);
            const QString times = timeOf(r, u"startTime"_s) + u"–"_s + timeOf(r, u"endTime"_s);
            // Held to the row's width so that what is left for the room's name cannot become
            // negative in a narrow row.
            const double timesWidth = std::min(inRow.width(), p.fontMetrics().horizontalAdvance(times) + unit * 1.6);
            const QRectF timesRect = QStyle::visualRect(layoutDirection(), inRow.toRect(),
                                                        QRectF(inRow.left(), inRow.top(), timesWidth, inRow.height()).toRect());
            TextFit::draw(p, timesRect, Qt::AlignLeading | Qt::AlignVCenter, times);
            note(p, timesRect, Qt::AlignLeading | Qt::AlignVCenter, times);
            // The room's name whole, ended with an ellipsis where the row is too short for it.
            const QString room = TextFit::bounded(r.value(u"room"_s).toString()).replace(u'_', u' ');
            const QRectF roomRect = QStyle::visualRect(
                layoutDirection(), inRow.toRect(),
                QRectF(inRow.left() + timesWidth, inRow.top(), inRow.width() - timesWidth, inRow.height()).toRect());
            ds::drawText(p, roomRect, room, Qt::AlignLeading | Qt::AlignVCenter);
            note(p, roomRect, Qt::AlignLeading | Qt::AlignVCenter, p.fontMetrics().elidedText(room, Qt::ElideRight, int(roomRect.width())));
            y += line + gap;
        }
    }
}

void TvScene::paintComingUp(QPainter& p, const QRectF& area) const
{
    const tv_rules::WeekView& v = snapshot_.view;
    const QRectF body = paintTitle(p, area, orvo::tr(u"Coming up"_s), ds::kGreen, int(v.afterWeek.size()));
    const int rows = int(std::min<qsizetype>(v.afterWeek.size(), 8));
    const bool twoColumns = body.width() > ds::kTvWideBody && rows > 3;
    // Rounded up, so the first column takes the odd one: seven rows split into four and three.
    // With no rows this is 0, which is harmless because the loop that divides by it does not run
    // and the row height divides by at least 4.
    const int perColumn = twoColumns ? (rows + 1) / 2 : rows;
    const double gap = 16;
    const double columnWidth = twoColumns ? (body.width() - gap * 2) / 2 : body.width();
    // Dividing by at least four keeps a short list from stretching its cards. Eight rows in two
    // columns of a body 600 high give 600 / 4 - 16 = 134.
    const double rowHeight = std::min(body.height() / std::max(4, perColumn) - gap, 140.0);
    const double unit = rowHeight / 4.4;
    for (int i = 0; i < rows; ++i) {
        const QJsonObject& e = v.afterWeek.at(i);
        const int column = i / perColumn;
        const int at = i % perColumn;
        QRectF row(body.left() + column * (columnWidth + gap * 2), body.top() + at * (rowHeight + gap), columnWidth, rowHeight);
        // Mirrored within the whole widget, which moves the first column to the right in a
        // right-to-left language. The date and the text are then mirrored within the row, so they
        // have to be placed after this.
        row = QStyle::visualRect(layoutDirection(), rect(), row.toRect());
        roundedFrame(p, row, ds::kPanel, QColor(Qt::transparent), 16);
        const QDate day = tv_rules::engagementDay(e);
        const QColor colour = isEvent(e) ? ds::kOrange : ds::kGreen;
        const QRectF dateBox = QStyle::visualRect(layoutDirection(), row.toRect(),
                                                  QRectF(row.left(), row.top(), unit * 5, row.height()).toRect());
        p.setPen(colour);
        p.setFont(ds::font(unit * 0.8, QFont::Bold));
        TextFit::draw(p, QRectF(dateBox.left(), dateBox.top() + unit * 0.7, dateBox.width(), unit * 1.1), Qt::AlignCenter,
                   LocalFormat::date(day, u"MMM"_s).toUpper());
        p.setFont(ds::font(unit * 1.8, QFont::Bold));
        p.drawText(QRectF(dateBox.left(), dateBox.top() + unit * 1.7, dateBox.width(), unit * 2.2), Qt::AlignCenter,
                   LocalFormat::number(day.day()));
        QRectF text(row.left() + unit * 5.4, row.top() + unit * 0.5, row.width() - unit * 6.4, row.height() - unit);
        text = QStyle::visualRect(layoutDirection(), row.toRect(), text.toRect());
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 1.0, QFont::DemiBold));
        ds::drawText(p, QRectF(text.left(), text.top(), text.width(), unit * 2.5), textOf(e, u"title"_s), Qt::AlignLeading, 2);
        QString line = LocalFormat::date(day, u"ddd, MMM d"_s);
        const QString start = textOf(e, u"startTime"_s, 8);
        if (!start.isEmpty()) line += u" · "_s + LocalFormat::digits(start);
        const int away = tv_rules::daysAway(day, snapshot_.today());
        // Only the next seven days get a distance in words; anything further off, or not ahead of
        // today, shows its date alone.
        if (away == 1) line += u" · "_s + orvo::tr(u"Tomorrow"_s);
        else if (away > 1 && away <= 7) line += u" · "_s + trArgs(u"in %s days"_s, {away});
        p.setPen(ds::faint(0.6));
        p.setFont(ds::font(unit * 0.8));
        ds::drawText(p, QRectF(text.left(), text.bottom() - unit * 1.1, text.width(), unit * 1.1), line, Qt::AlignLeading | Qt::AlignVCenter);
    }
}

void TvScene::paintRooms(QPainter& p, const QRectF& area) const
{
    const tv_rules::WeekView& v = snapshot_.view;
    const QRectF body = paintTitle(p, area, orvo::tr(u"Rooms today"_s), ds::kText, int(v.roomsToday.size()));
    const int columns = body.width() > ds::kTvWideBody ? 4 : 2;
    const double gap = 20;
    // Cards keep a ratio of 1.15 to 1. They are first sized by width and, if the rows come out too
    // tall, by height: two columns in a body of 1000 by 600 give cards 490 by 426, two rows of
    // which need 872, so the height becomes 290 and the width 333.5. The rows are reckoned for
    // four rooms; a longer displayOrder() would run past the body.
    double cardWidth = (body.width() - gap * (columns - 1)) / columns;
    double cardHeight = cardWidth / 1.15;
    const int rows = 4 / columns;
    if (cardHeight * rows + gap * (rows - 1) > body.height()) {
        cardHeight = (body.height() - gap * (rows - 1)) / rows;
        cardWidth = cardHeight * 1.15;
    }
    const double unit = cardHeight / 14;
    const int now = snapshot_.nowMinute();
    const QList<RoomType> rooms = RoomBooking::displayOrder();
    for (int i = 0; i < rooms.size(); ++i) {
        const RoomType room = rooms.at(i);
        QList<QJsonObject> own;
        for (const QJsonObject& b : v.roomsToday)
            if (b.value(u"room"_s).toString() == enumName(room)) own.append(b);
        // Start times are compared as text, which gives the order of the day only while hours have
        // two digits: "09:00" comes before "10:00", but "9:00" would come after it. Bookings with
        // the same start keep the order of the reply.
        std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"startTime"_s).toString() < b.value(u"startTime"_s).toString();
        });
        // Looks at all the room's bookings, not just the four listed below, so the status holds
        // even when the current one is not among them.
        const bool inUse = std::any_of(own.begin(), own.end(), [now](const QJsonObject& b) { return tv_rules::coversNow(b, now); });
        QRectF card(body.left() + (i % columns) * (cardWidth + gap), body.top() + (i / columns) * (cardHeight + gap), cardWidth, cardHeight);
        card = QStyle::visualRect(layoutDirection(), rect(), card.toRect());
        roundedFrame(p, card, ds::kPanel, inUse ? ds::faint(0.6, ds::kRed) : QColor(Qt::transparent), 18, 3);
        const QRectF in = card.adjusted(unit * 1.2, unit * 1.2, -unit * 1.2, -unit * 1.2);
        const QColor status = inUse ? ds::kRed : ds::kGreen;
        p.setPen(Qt::NoPen);
        p.setBrush(status);
        const double dot = unit * 0.7;
        const QRectF dotRect = QStyle::visualRect(layoutDirection(), in.toRect(), QRectF(in.left(), in.top() + unit * 0.35, dot, dot).toRect());
        p.drawEllipse(dotRect);
        p.setPen(status);
        p.setFont(ds::font(unit * 0.95, QFont::Bold));
        // The status text starts 1.8 dot widths in from the leading edge to clear the dot, which
        // is on the right in a right-to-left language.
        TextFit::draw(p, in.adjusted(isRightToLeft() ? 0 : dot * 1.8, 0, isRightToLeft() ? -dot * 1.8 : 0, 0), Qt::AlignLeading | Qt::AlignTop,
                   inUse ? orvo::tr(u"In use"_s) : orvo::tr(u"Free now"_s));
        p.setPen(ds::kText);
        p.setFont(ds::font(unit * 1.5, QFont::Bold));
        ds::drawText(p, QRectF(in.left(), in.top() + unit * 1.8, in.width(), unit * 2.2), RoomBooking::roomLabel(room),
                     Qt::AlignLeading | Qt::AlignVCenter);
        double y = in.top() + unit * 4.8;
        if (own.isEmpty()) {
            p.setPen(ds::faint(0.5));
            p.setFont(ds::font(unit * 0.95));
            TextFit::draw(p, QRectF(in.left(), y, in.width(), unit * 1.4), Qt::AlignLeading | Qt::AlignVCenter, orvo::tr(u"Free all day"_s));
        }
        // Four lines are what the card holds: the list starts 4.8 units down and four steps of 1.6
        // end at 11.2, within the 11.6 left of the card's 14 after its margins.
        for (int k = 0; k < own.size() && k < 4; ++k) {
            const QJsonObject& b = own.at(k);
            const bool covers = tv_rules::coversNow(b, now);
            p.setPen(covers ? ds::kText : ds::faint(0.5));
            p.setFont(ds::font(unit * 1.0, covers ? QFont::Bold : QFont::Normal));
            TextFit::draw(p, QRectF(in.left(), y, in.width(), unit * 1.4), Qt::AlignLeading | Qt::AlignVCenter,
                       timeOf(b, u"startTime"_s) + u"–"_s + timeOf(b, u"endTime"_s));
            y += unit * 1.6;
        }
    }
}

}  // namespace orvo
