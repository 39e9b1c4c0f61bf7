/*
 * Paints a five-page watch face with QPainter and handles its swiping, scrolling, tapping and
 * one-tap room booking. Coroutines read the agenda and the notifications into items_ and alerts_,
 * then ask for a repaint. Painting also records tap areas in hits_ and page heights in
 * contentHeight_, and the mouse handlers work from these, so input always refers to what was last
 * painted. offset_ is the sliding position of the page strip, while page_ is the page it belongs
 * to or is heading for. An empty optional means not loaded yet and shows a spinner; an empty list
 * means there is nothing to show.
 */
#include "display_modes/ui/watch_screen.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/json_body.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/motion.h"
#include "core/service_clock.h"
#include "display_modes/display_modes_api.h"
#include "display_modes/ui/display_style.h"
#include "notifications/notifications_api.h"
#include "rooms/rooms_api.h"
#include "ui/brand_mark.h"
#include "ui/material_icon.h"
#include "ui/text_fit.h"

#include <QEasingCurve>
#include <QIcon>
#include <QJsonArray>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;
namespace wa = watch_agenda;

namespace {
// The rooms page draws its rows in this order. The code goes into the booking request, while
// wa::roomName(code) gives the name that is matched against agenda items.
const QStringList kRoomCodes{u"AGILE_SPACE"_s, u"BRIEFING_ROOM"_s, u"CONFERENCE_ROOM"_s, u"THINKING_SPACE"_s};
// Measured in widget pixels, not design units: a press that moves no further than this stays a
// tap.
constexpr double kDragStart = 6;
constexpr double kAlertGap = 10;
// `r`, laid out as if the page read left to right, placed for the page's direction within `row`.
QRectF along(const QRectF& r, const QRectF& row, bool rightToLeft)
{
    // Mirrors within the row: in a row from 0 to 100, a box from 20 to 36 moves to 64 to 84. Width
    // and vertical place stay as they were.
    return rightToLeft ? QRectF(row.left() + row.right() - r.right(), r.top(), r.width(), r.height()) : r;
}
}  // namespace

// A positive designSide fixes the side of the square that layouts are measured in, and painting
// scales it to the widget. Zero or less lets the layout square follow the widget's own size. The
// first read starts here, without waiting for the timer.
WatchScreen::WatchScreen(QWidget* parent, int designSide)
    : QWidget(parent), designSide_(designSide), timer_(ServiceClock::instance().createTimer(this)), pager_(new QVariantAnimation(this))
{
    setObjectName(u"watchScreen"_s);
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // rect itself, including the bands beside the square.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mark_ = QIcon(BrandMark::path(true)).pixmap(QSize(64, 64));
    pager_->setEasingCurve(QEasingCurve::OutCubic);
    connect(pager_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        offset_ = v.toDouble();
        update();
    });
    connect(timer_, &ClockTimer::timeout, this, &WatchScreen::tick);
    loadAll();
    timer_->start(kTickMs, true);
}

double WatchScreen::side() const { return designSide_ > 0 ? designSide_ : std::min(width(), height()); }
// Widget pixels per design unit: a design side of 200 in a 300 by 400 widget gives 1.5. The
// fallback of 1 avoids dividing by zero when the layout follows a widget that has no size yet.
double WatchScreen::scale() const { return side() > 0 ? std::min(width(), height()) / side() : 1.0; }

// Undoes the centring and scaling done in paintEvent. With a design side of 200 in a 300 by 400
// widget, the point (150, 200) loses the 50 pixel band above the square and is divided by 1.5,
// giving (100, 100). Page scroll is not included; the caller adds it.
QPointF WatchScreen::toDesign(const QPointF& point) const
{
    const double k = scale();
    const double s = std::min(width(), height());
    return {(point.x() - (width() - s) / 2) / k, (point.y() - (height() - s) / 2) / k};
}

int WatchScreen::unreadCount() const
{
    if (!alerts_) return 0;
    // Compared with JSON true rather than read as a bool, so an alert whose isRead is missing or
    // of another type counts as unread.
    return int(std::count_if(alerts_->begin(), alerts_->end(), [](const QJsonObject& n) { return n.value(u"isRead"_s) != QJsonValue(true); }));
}

// A booking note lives until the next tick. Nine ticks out of ten only repaint, which moves the
// clock and the countdowns on; the tenth reads the data again.
void WatchScreen::tick()
{
    if (note_) {
        note_.reset();
        update();
    }
    if (++ticks_ < 10) {
        update();
        return;
    }
    ticks_ = 0;
    loadAll();
}

void WatchScreen::loadAll()
{
    // One read of each kind at a time: a tick while one runs does not start another.
    if (!agendaLoading_) fireAndForget(loadAgenda(), u"[Watch] agenda"_s);
    if (!alertsLoading_) fireAndForget(loadAlerts(), u"[Watch] alerts"_s);
}

// Each read takes a number before it waits. If a newer read has started by the time the reply
// comes, the reply is dropped, and agendaLoading_ is left alone because it now belongs to the
// newer read.
QCoro::Task<void> WatchScreen::loadAgenda()
{
    QPointer<WatchScreen> self(this);
    const quint64 seq = ++agendaSeq_;
    agendaLoading_ = true;
    std::optional<QList<wa::WatchItem>> read;
    try {
        read = wa::watchItems(co_await display_modes_api::getKioskAgenda(ApiService::instance()));
    } catch (const std::exception&) {
        read.reset();
    }
    // The widget may have been destroyed during the wait, so self is tested first; agendaSeq_ is a
    // member and must not be read after that.
    if (!self || seq != agendaSeq_) co_return;
    agendaLoading_ = false;
    if (read) {
        items_ = *read;
        failed_ = false;
    } else {
        failed_ = true;
        // A failed read keeps the items already on screen. Only when there were none does it store
        // an empty list, which ends the spinner and, together with failed_, lets paintNow show the
        // load error.
        if (!items_) items_ = QList<wa::WatchItem>();
    }
    update();
}

// Follows the same numbering as loadAgenda, with its own counter, so the two reads never cancel
// each other. A failure keeps the alerts already held, or stores an empty list if there were none,
// so that the spinner ends.
QCoro::Task<void> WatchScreen::loadAlerts()
{
    QPointer<WatchScreen> self(this);
    const quint64 seq = ++alertsSeq_;
    alertsLoading_ = true;
    std::optional<QList<QJsonObject>> read;
    try {
        const QJsonObject reply = co_await display_modes_api::getLatestNotifications(ApiService::instance(), 12);
        QList<QJsonObject> list;
        for (const QJsonValue& v : reply.value(u"notifications"_s).toArray())
            if (v.isObject()) list.append(v.toObject());
        read = list;
    } catch (const std::exception&) {
        read.reset();
    }
    if (!self || seq != alertsSeq_) co_return;
    alertsLoading_ = false;
    if (read) alerts_ = *read;
    else if (!alerts_) alerts_ = QList<QJsonObject>();
    update();
}

// Emptying the optionals brings the spinners back at once. Clearing the loading flags lets loadAll
// start new reads even while old ones are running; the old replies then fail the sequence check
// and are dropped.
void WatchScreen::refresh()
{
    items_.reset();
    alerts_.reset();
    failed_ = false;
    agendaLoading_ = false;
    alertsLoading_ = false;
    update();
    loadAll();
}

// Sends the booking, settles what became of it, then shows the outcome as a note under the room.
// The caller passes the window that was on the button, so the request holds the times the user
// saw. booking_ is set before the first wait, so a second tap returns without sending anything.
QCoro::Task<void> WatchScreen::quickBook(QString roomCode, wa::Window window)
{
    if (booking_) co_return;
    QPointer<WatchScreen> self(this);
    booking_ = true;
    note_.reset();
    update();
    const JsonBody body{{u"room"_s, roomCode},
                        {u"date"_s, MachineDate::date(ServiceClock::instance().now().toLocalTime().date())},
                        {u"startTime"_s, window.start},
                        {u"endTime"_s, window.end},
                        {u"purpose"_s, u"Quick booking (watch)"_s},
                        {u"attendees"_s, 1}};
    booking_check::Outcome outcome = booking_check::Outcome::booked;
    // C++ does not allow co_await inside a catch handler, so the handler only notes that a look is
    // needed and the look itself runs after it.
    bool look = false;
    try {
        co_await rooms_api::createRoomBooking(ApiService::instance(), body);
    } catch (const std::exception& e) {
        outcome = booking_check::Outcome::notBooked;
        look = booking_check::worthALook(e);
    }
    // An answer that came late or never, or a "taken" that may be this very booking: the room's
    // day says whether it was made, and what it read is shown at once.
    QJsonObject agenda;
    if (look && self) outcome = co_await booking_check::lookFor(ApiService::instance(), body.toObject(), &agenda);
    if (!self) co_return;
    // Closing the selection is what makes the note visible: paintRooms holds the note back while
    // the booking button of the same room is open.
    selectedRoom_.reset();
    booking_ = false;
    note_ = BookingNote{wa::roomName(roomCode), outcome};
    // What the backend holds now, whatever the outcome: a room left showing free after a booking
    // that was made would invite a second one. The look read it already.
    std::optional<QList<wa::WatchItem>> read;
    // An unknown outcome means the look did not settle the matter, so its agenda is not used and
    // the lists are read again below.
    if (look && outcome != booking_check::Outcome::unknown) read = wa::watchItems(agenda);
    if (read) {
        items_ = std::move(read);
        failed_ = false;
    } else {
        // Cleared so that loadAll is not held back by a read that began before the booking. Such a
        // read may lack the new booking, and the higher sequence number makes its reply void.
        agendaLoading_ = false;
        alertsLoading_ = false;
        loadAll();
    }
    update();
}

// The list is read again whether or not the call succeeded, so the screen shows what the backend
// holds instead of assuming success. Starting loadAlerts directly also overtakes a read already
// under way, which could still carry the old unread marks.
QCoro::Task<void> WatchScreen::markAllRead()
{
    QPointer<WatchScreen> self(this);
    try {
        co_await notifications_api::markAllNotificationsAsRead(ApiService::instance());
    } catch (const std::exception&) {
    }
    if (!self) co_return;
    alertsLoading_ = false;
    fireAndForget(loadAlerts(), u"[Watch] alerts"_s);
}

void WatchScreen::goToPage(int page) { animateTo(std::clamp(page, 0, kPages - 1)); }

// page_ changes at once while offset_ glides after it, so the dots, scrolling and tap areas
// already belong to the target page during the slide.
void WatchScreen::animateTo(double page)
{
    pager_->stop();
    page_ = int(std::lround(page));
    const int ms = Motion::duration(260);
    // qFuzzyCompare is unreliable when one value is zero, and page 0 is a normal target, so both
    // sides are shifted by one. With no duration, or no distance to cover, the strip jumps
    // straight to the page.
    if (ms <= 0 || qFuzzyCompare(offset_ + 1, page + 1)) {
        offset_ = page;
        update();
        return;
    }
    pager_->setDuration(ms);
    pager_->setStartValue(offset_);
    pager_->setEndValue(page);
    pager_->start();
}

// Called while painting. The rect is in the page's own design units, before scroll and slide are
// applied, so readers of hits_ must allow for the scroll themselves.
void WatchScreen::addHit(int page, const QRectF& rect, const QString& name, std::function<void()> action) const
{
    hits_[page].append({rect, name, std::move(action)});
}

// Finds a tap area by name on the current page and turns it into widget pixels, the reverse of
// toDesign. With a scale of 1.5, no margin and a scroll of 30, a top of 100 becomes (100 - 30) *
// 1.5 = 105. A name not recorded on that page gives an empty rect.
QRect WatchScreen::placeOf(const QString& name) const
{
    const double k = scale();
    const double s = std::min(width(), height());
    for (const Hit& hit : hits_[page_]) {
        if (hit.name != name) continue;
        const QRectF r = hit.rect.translated(0, -scroll_[page_]);
        return QRectF((width() - s) / 2 + r.left() * k, (height() - s) / 2 + r.top() * k, r.width() * k, r.height() * k).toRect();
    }
    return {};
}

void WatchScreen::mousePressEvent(QMouseEvent* event)
{
    // Stops a running slide so that the strip can be taken hold of midway; pressOffset_ may
    // therefore be a fraction of a page.
    pager_->stop();
    pressAt_ = event->position();
    lastAt_ = event->position();
    pressOffset_ = offset_;
    drag_ = Drag::none;
}

void WatchScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressAt_) return;
    const QPointF moved = event->position() - *pressAt_;
    // The direction is chosen once per press, by the larger movement, and kept until release, so a
    // swipe that drifts does not start to scroll. A tie counts as vertical.
    if (drag_ == Drag::none && moved.manhattanLength() > kDragStart)
        drag_ = std::abs(moved.x()) > std::abs(moved.y()) ? Drag::sideways : Drag::vertical;
    const double k = scale();
    if (drag_ == Drag::sideways) {
        const double direction = isRightToLeft() ? -1 : 1;
        // Measured from the press point, not from the last move. With a side of 200 and a scale of
        // 1.5, a page is 300 pixels wide, so dragging 150 pixels left from page 1 gives 1.5 when
        // reading left to right. The clamp lets the strip go a fifth of a page past either end.
        offset_ = std::clamp(pressOffset_ - direction * moved.x() / (side() * k), -0.2, kPages - 0.8);
    } else if (drag_ == Drag::vertical) {
        // 0.74 of the side is the height of the content area in paintEvent, and the two must stay
        // equal. At a side of 200 that is 148 units, so a page 200 units high scrolls by at most
        // 52; a shorter page does not scroll.
        const double limit = std::max(0.0, contentHeight_[page_] - side() * 0.74);
        scroll_[page_] = std::clamp(scroll_[page_] - (event->position().y() - lastAt_.y()) / k, 0.0, limit);
    }
    lastAt_ = event->position();
    update();
}

void WatchScreen::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressAt_) return;
    pressAt_.reset();
    if (drag_ == Drag::sideways) {
        const double moved = offset_ - pressOffset_;
        double target = std::round(offset_);
        // A short but clear swipe still turns the page. From page 1, an offset of 1.2 would round
        // back to 1, but having moved 0.2 it goes to 2; a move of 0.1 returns to page 1. From half
        // a page on, rounding alone decides.
        if (std::abs(moved) > 0.15 && std::abs(moved) < 0.5) target = pressOffset_ + (moved > 0 ? 1 : -1);
        animateTo(std::clamp(std::round(target), 0.0, double(kPages - 1)));
        drag_ = Drag::none;
        return;
    }
    if (drag_ == Drag::vertical) {
        drag_ = Drag::none;
        return;
    }
    // Tap areas are stored unscrolled, so the page's scroll is added to the point before
    // comparing.
    const QPointF at = toDesign(event->position()) + QPointF(0, scroll_[page_]);
    // A copy, because an action may lead to a repaint that clears hits_ while this loop and the
    // action itself still use the entry.
    const QList<Hit> hits = hits_[page_];
    for (const Hit& hit : hits) {
        if (hit.rect.contains(at)) {
            if (hit.action) hit.action();
            update();
            return;
        }
    }
}

void WatchScreen::wheelEvent(QWheelEvent* event)
{
    const double limit = std::max(0.0, contentHeight_[page_] - side() * 0.74);
    // A usual wheel notch reports 120, so it scrolls by 30 design units.
    scroll_[page_] = std::clamp(scroll_[page_] - event->angleDelta().y() / 4.0, 0.0, limit);
    if (event->angleDelta().x() != 0) goToPage(page_ + (event->angleDelta().x() < 0 ? 1 : -1));
    update();
}

void WatchScreen::changeEvent(QEvent* event)
{
    // Texts and reading direction are looked up during painting, so a repaint is enough to apply a
    // new language or direction.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) update();
    QWidget::changeEvent(event);
}

// Works in design units once the painter is moved to the centred square and scaled. Pages are
// drawn side by side and shifted by offset_, so two neighbours can be seen during a slide. Tap
// areas and heights are renewed for the pages that are drawn.
void WatchScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ds::kBlack);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side();
    const double k = scale();
    const double shown = std::min(width(), height());
    p.translate((width() - shown) / 2, (height() - shown) / 2);
    p.scale(k, k);
    const QDateTime now = ServiceClock::instance().now().toLocalTime();
    // The day arc belongs to the first page. It does not slide along but disappears once the strip
    // is half a page away.
    if (std::abs(offset_) < 0.5) paintArc(p, now);
    const QRectF content(s * 0.16, s * 0.12, s * 0.68, s * 0.74);
    const double direction = isRightToLeft() ? -1 : 1;
    for (int i = 0; i < kPages; ++i) {
        // With offset_ at 1.25 and a side of 200, page 1 sits at -50 and page 2 at 150, while page
        // 0 at -250 is out of view and skipped. Reading right to left flips the sign, so the next
        // page comes in from the left.
        const double dx = (i - offset_) * s * direction;
        if (std::abs(dx) >= s) continue;
        hits_[i].clear();
        p.save();
        p.translate(dx, 0);
        // The clip is set before the scroll is applied, so the window stays in place while the
        // content moves beneath it. It reaches a little beyond the content area so that edges are
        // not cut sharply at the text.
        p.setClipRect(QRectF(0, content.top() - s * 0.06, s, content.height() + s * 0.08));
        p.translate(0, -scroll_[i]);
        double h = 0;
        switch (i) {
        case 0: h = paintNow(p, content, now); break;
        case 1: h = paintToday(p, content, now); break;
        case 2: h = paintRooms(p, content, now); break;
        case 3: h = paintAlerts(p, content); break;
        case 4: h = paintMenu(p, content); break;
        }
        contentHeight_[i] = h;
        p.restore();
    }
    // The page dots.
    const double y = s - s * 0.045;
    // Five dots lie 9 units apart and each has a slot of 5, so the row is 4 * 9 + 5 = 41 wide and
    // is centred by half of that.
    double x = s / 2 - (4 * 9 + 5) / 2.0;
    for (int i = 0; i < kPages; ++i) {
        // Right to left, the first page gets the rightmost dot, matching the direction the pages
        // slide in.
        const int dot = isRightToLeft() ? kPages - 1 - i : i;
        const double d = dot == page_ ? 5 : 3.5;
        QColor c = dot == page_ ? ds::faint(0.9) : ds::faint(0.3);
        // Unread alerts colour the dot of the alerts page even when it is the current one; its
        // size still tells which page is open.
        if (dot == 3 && unreadCount() > 0) c = ds::kWatchOrange;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(x + 2.5, y), d / 2, d / 2);
        x += 9;
    }
}

// Lays the day along a 270 degree arc that is open at the bottom, starting at 135 degrees, the
// lower left. A day fraction of 0.5 gives 135 + 135 = 270 degrees, the top of the circle. Agenda
// items become dots and the present time a short line across the arc.
void WatchScreen::paintArc(QPainter& p, const QDateTime& now) const
{
    const double s = side();
    const QPointF c(s / 2, s / 2);
    const double r = s / 2 - 5;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Angles clockwise from 3 o'clock; Qt counts counter-clockwise in sixteenths.
    p.setPen(QPen(ds::faint(0.08), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, int(-135 * 16), int(-270 * 16));
    // Widget y grows downwards, so plain sine and cosine already run clockwise here, unlike the
    // angles given to drawArc.
    const auto pointAt = [&](double degrees, double radius) {
        const double a = qDegreesToRadians(degrees);
        return QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    };
    const QString time = wa::timeText(now);
    if (items_) {
        for (const wa::WatchItem& item : wa::itemsOfDay(*items_, now)) {
            const double angle = 135 + wa::dayFraction(item.start) * 270;
            // Times are compared as text, which sorts correctly only while both sides are
            // zero-padded in the same form. An item counts as past from the moment after its
            // start, even if it is still running.
            const bool past = item.start < time;
            p.setPen(Qt::NoPen);
            p.setBrush(past ? ds::faint(0.28) : ds::kWatchOrange);
            const double radius = past ? 2 : 2.6;
            p.drawEllipse(pointAt(angle, r), radius, radius);
        }
    }
    const double angle = 135 + wa::dayFraction(time) * 270;
    p.setPen(QPen(ds::faint(0.9), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pointAt(angle, r - 4.5), pointAt(angle, r + 4.5));
}

// Returns the y at which the page goes on, not a height. paintNotice and paintSpinner do the same,
// and the page painters subtract content.top() from it to report their height.
double WatchScreen::paintTitle(QPainter& p, const QRectF& content, const QString& key) const
{
    p.setPen(ds::faint(0.55));
    p.setFont(ds::font(11, QFont::Bold));
    TextFit::draw(p, QRectF(content.left(), content.top(), content.width(), 16), Qt::AlignCenter, orvo::tr(key).toUpper());
    return content.top() + 22;
}

double WatchScreen::paintNotice(QPainter& p, const QRectF& content, double y, const QString& icon, const QString& text) const
{
    MaterialIcon::paint(p, QRectF(content.center().x() - 12, y + 6, 24, 24), icon, ds::faint(0.5));
    p.setPen(ds::faint(0.7));
    p.setFont(ds::font(13));
    TextFit::draw(p, QRectF(content.left(), y + 34, content.width(), 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    return y + 76;
}

double WatchScreen::paintSpinner(QPainter& p, const QRectF& content, double y) const
{
    p.setPen(QPen(ds::kWatchOrange, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A still three-quarter ring from the top, clockwise; Qt takes sixteenths of a degree and a
    // negative span runs clockwise.
    p.drawArc(QRectF(content.center().x() - 10, y + 14, 20, 20), 90 * 16, -270 * 16);
    return y + 48;
}

double WatchScreen::paintNow(QPainter& p, const QRectF& content, const QDateTime& now) const
{
    double y = content.top();
    p.drawPixmap(QRectF(content.center().x() - 14, y, 28, 28), mark_, mark_.rect());
    y += 34;
    p.setPen(ds::faint(0.7));
    p.setFont(ds::font(12, QFont::DemiBold));
    TextFit::draw(p, QRectF(content.left(), y, content.width(), 18), Qt::AlignCenter,
                  LocalFormat::date(now, u"ddd d MMM · "_s) + LocalFormat::time(now.time()));
    y += 26;
    if (!items_) return paintSpinner(p, content, y) - content.top();
    const std::optional<wa::WatchItem> next = wa::nextItem(*items_, now);
    // The load error is shown only when there is nothing else to show. After a failed reload the
    // older items remain and are painted as usual.
    if (failed_ && items_->isEmpty()) return paintNotice(p, content, y, u"cloud_off"_s, orvo::tr(u"Could not load this section."_s)) - content.top();
    if (!next) return paintNotice(p, content, y, u"done"_s, orvo::tr(u"Nothing today."_s)) - content.top();
    // Next up.
    p.setPen(ds::faint(0.55));
    p.setFont(ds::font(11, QFont::Bold));
    const QString heading = orvo::tr(u"Next up"_s).toUpper();
    const double headingWidth = p.fontMetrics().horizontalAdvance(heading);
    const std::optional<int> until = wa::minutesUntil(*next, now);
    const std::optional<QString> countdown = wa::shortCountdown(until);
    // Heading and countdown pill are centred as one group. A heading 50 wide and a countdown text
    // 20 wide give a pill of 34 and a row of 50 + 8 + 34 = 92, which starts 46 left of the centre.
    double rowWidth = headingWidth;
    double pillWidth = 0;
    if (countdown) {
        pillWidth = QFontMetricsF(ds::font(11, QFont::Bold)).horizontalAdvance(*countdown) + 14;
        rowWidth += 8 + pillWidth;
    }
    const double x0 = content.center().x() - rowWidth / 2;
    TextFit::draw(p, QRectF(x0, y, headingWidth, 18), Qt::AlignVCenter, heading);
    if (countdown) {
        const QRectF pill(x0 + headingWidth + 8, y, pillWidth, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(ds::kWatchOrange);
        p.drawRoundedRect(pill, 9, 9);
        p.setPen(ds::kText);
        p.drawText(pill, Qt::AlignCenter, *countdown);
    }
    y += 24;
    p.setPen(ds::kText);
    p.setFont(ds::font(26, QFont::Bold));
    const QString start = LocalFormat::time(ds::cut(next->start, 8));
    const QString span = next->end ? start + u"–"_s + LocalFormat::time(ds::cut(*next->end, 8)) : start;
    TextFit::draw(p, QRectF(content.left(), y, content.width(), 32), Qt::AlignCenter, span);
    y += 36;
    p.setFont(ds::font(13, QFont::DemiBold));
    p.setPen(ds::faint(0.9));
    ds::drawText(p, QRectF(content.left(), y, content.width(), 36), next->title, Qt::AlignHCenter, 2);
    y += 38;
    // Without a count of minutes the start time alone would not tell which day is meant, so the
    // date is added. A day that cannot be parsed is shown as its own text.
    if (!until) {
        const QDate day = MachineDate::parseDate(next->day);
        p.setPen(ds::faint(0.55));
        p.setFont(ds::font(12));
        TextFit::draw(p, QRectF(content.left(), y, content.width(), 18), Qt::AlignCenter,
                   day.isValid() ? LocalFormat::date(day, u"ddd d MMM"_s) : ds::cut(next->day, 20));
        y += 22;
    }
    const int inUse = wa::roomsInUseNow(*items_, now);
    if (inUse > 0) {
        p.setFont(ds::font(12, QFont::DemiBold));
        const QString label = orvo::tr(u"Rooms in use"_s);
        const QString number = LocalFormat::number(inUse);
        const QFontMetricsF fm(p.font());
        // 18 is the icon with its gap; 14 is the 4 unit dot with 5 on either side. These must
        // match the steps of x below, or the row is no longer centred.
        const double w = 18 + fm.horizontalAdvance(number) + 14 + fm.horizontalAdvance(label);
        // Icon, count, dot and label in reading order: right to left, from the right.
        const QRectF row(content.center().x() - w / 2, y, w, 16);
        const bool rtl = isRightToLeft();
        double x = row.left();
        MaterialIcon::paint(p, along(QRectF(x, y, 16, 16), row, rtl), u"meeting_room"_s, ds::kWatchOrange);
        x += 18;
        p.setPen(ds::kText);
        p.drawText(along(QRectF(x, y, fm.horizontalAdvance(number), 16), row, rtl), Qt::AlignVCenter | Qt::AlignHCenter, number);
        x += fm.horizontalAdvance(number) + 5;
        p.setPen(Qt::NoPen);
        p.setBrush(ds::faint(0.4));
        p.drawEllipse(along(QRectF(x, y + 6, 4, 4), row, rtl));
        x += 9;
        p.setPen(ds::faint(0.7));
        TextFit::draw(p, along(QRectF(x, y, fm.horizontalAdvance(label) + 2, 16), row, rtl), Qt::AlignVCenter | Qt::AlignHCenter, label);
        y += 22;
    }
    return y - content.top();
}

// One line per item of the day, with icon, start time and title at 0, 20 and 64 units from the
// leading edge. Positions are written for left to right and mirrored by along.
double WatchScreen::paintToday(QPainter& p, const QRectF& content, const QDateTime& now) const
{
    double y = paintTitle(p, content, u"Today"_s);
    if (!items_) return paintSpinner(p, content, y) - content.top();
    const QList<wa::WatchItem> today = wa::itemsOfDay(*items_, now);
    if (today.isEmpty()) return paintNotice(p, content, y, u"done"_s, orvo::tr(u"Nothing today."_s)) - content.top();
    const bool rtl = isRightToLeft();
    for (const wa::WatchItem& item : today) {
        const QRectF row(content.left(), y, content.width(), 26);
        MaterialIcon::paint(p, along(QRectF(row.left(), row.top() + 5, 16, 16), row, rtl), item.isRoom ? u"meeting_room"_s : u"handshake"_s,
                            ds::faint(0.6));
        p.setPen(ds::kWatchOrange);
        p.setFont(ds::font(12, QFont::Bold));
        p.drawText(along(QRectF(row.left() + 20, row.top(), 42, row.height()), row, rtl), Qt::AlignLeading | Qt::AlignVCenter,
                   LocalFormat::time(ds::cut(item.start, 8)));
        p.setPen(ds::kText);
        p.setFont(ds::font(12));
        ds::drawText(p, along(QRectF(row.left() + 64, row.top(), row.width() - 64, row.height()), row, rtl), item.title,
                     Qt::AlignLeading | Qt::AlignVCenter);
        y += 28;
    }
    return y - content.top();
}

// For each room, works out from today's items whether it is in use, what comes next and whether a
// quick booking fits, then draws the row with its button or note. Rows have no fixed place: an
// open button moves the following ones down by 36 and a note by 18.
double WatchScreen::paintRooms(QPainter& p, const QRectF& content, const QDateTime& now) const
{
    double y = paintTitle(p, content, u"Rooms"_s);
    if (!items_) return paintSpinner(p, content, y) - content.top();
    const QList<wa::WatchItem> today = wa::itemsOfDay(*items_, now);
    const QString t = wa::timeText(now);
    // Painting is const, but the tap actions stored here run later, from mouseReleaseEvent, and
    // change the widget's state.
    auto* self = const_cast<WatchScreen*>(this);
    const bool rtl = isRightToLeft();
    for (const QString& code : kRoomCodes) {
        const QString name = wa::roomName(code);
        std::optional<wa::WatchItem> running;
        std::optional<wa::WatchItem> upcoming;
        for (const wa::WatchItem& item : today) {
            // Agenda items are matched by room name, not by code, so the text from wa::roomName
            // has to agree with theirs apart from case.
            if (!item.isRoom || !item.room || item.room->compare(name, Qt::CaseInsensitive) != 0) continue;
            // The end is exclusive: a booking from 10:00 to 11:00 no longer occupies the room at
            // 11:00. An item without an end never marks the room as in use.
            if (item.end && item.start <= t && *item.end > t) running = item;
            if (!upcoming && item.start > t) upcoming = item;
        }
        // A room in use gets no window. Otherwise quickWindow is given the start of the next
        // booking, if there is one, and may still return nothing; the row then cannot be tapped.
        const std::optional<wa::Window> window =
            running ? std::nullopt : wa::quickWindow(now, upcoming ? std::optional<QString>(upcoming->start) : std::nullopt);
        const QRectF row(content.left(), y, content.width(), 26);
        p.setPen(Qt::NoPen);
        p.setBrush(running ? ds::kWatchOrange : ds::kWatchGreen);
        // The dot leads the row and the time ends it, whichever way the page reads.
        p.drawEllipse(along(QRectF(row.left() + 1, row.center().y() - 4, 8, 8), row, rtl));
        p.setPen(ds::kText);
        p.setFont(ds::font(12, QFont::DemiBold));
        ds::drawText(p, along(QRectF(row.left() + 16, row.top(), row.width() - 70, row.height()), row, rtl), name,
                     Qt::AlignLeading | Qt::AlignVCenter);
        p.setPen(running ? ds::kWatchOrange : ds::faint(0.6));
        p.setFont(ds::font(12));
        // "Until" points along the reading.
        const QString arrow = rtl ? u"← "_s : u"→ "_s;
        const QString end = running ? arrow + LocalFormat::time(ds::cut(running->end.value_or(QString()), 8))
                                    : (upcoming ? LocalFormat::time(ds::cut(upcoming->start, 8)) : u"—"_s);
        TextFit::draw(p, along(QRectF(row.right() - 52, row.top(), 52, row.height()), row, rtl), Qt::AlignTrailing | Qt::AlignVCenter, end);
        if (window) {
            // A tap on the row opens its booking button, and a second tap closes it. The old note
            // goes too, so it cannot be taken for the result of a new booking.
            addHit(2, row, u"room:"_s + code, [self, name] {
                self->note_.reset();
                if (self->selectedRoom_ == name) self->selectedRoom_.reset();
                else self->selectedRoom_ = name;
            });
        }
        y += 28;
        if (window && selectedRoom_ == name) {
            const QRectF button(content.left() + 4, y, content.width() - 8, 30);
            p.setPen(Qt::NoPen);
            p.setBrush(booking_ ? ds::faint(0.5, ds::kWatchGreen) : ds::kWatchGreen);
            p.drawRoundedRect(button, 15, 15);
            p.setPen(ds::kBlack);
            p.setFont(ds::font(12, QFont::Bold));
            const QString label = orvo::tr(u"Book now"_s) + u" · "_s + LocalFormat::time(window->start) + u"–"_s + LocalFormat::time(window->end);
            if (booking_) {
                p.setPen(QPen(ds::kBlack, 2));
                p.setBrush(Qt::NoBrush);
                p.drawArc(along(QRectF(button.left() + 10, button.top() + 8, 14, 14), button, rtl), 90 * 16, -270 * 16);
            } else {
                MaterialIcon::paint(p, along(QRectF(button.left() + 8, button.top() + 7, 16, 16), button, rtl), u"bolt"_s, ds::kBlack);
            }
            p.setPen(ds::kBlack);
            TextFit::draw(p, rtl ? button.adjusted(0, 0, -24, 0) : button.adjusted(24, 0, 0, 0), Qt::AlignCenter, label);
            if (!booking_) {
                // The window is copied into the action, so a tap books the times on the painted
                // label even if the clock has moved on since. While a booking runs the button gets
                // no action at all.
                const wa::Window w = *window;
                addHit(2, button, u"book"_s, [self, code, w] { fireAndForget(self->quickBook(code, w), u"[Watch] book"_s); });
            }
            y += 36;
        }
        if (note_ && note_->room == name && !(window && selectedRoom_ == name)) {
            const bool booked = note_->outcome == booking_check::Outcome::booked;
            const QString said = booked ? orvo::tr(u"Booked"_s)
                                 : note_->outcome == booking_check::Outcome::notBooked ? orvo::tr(u"Not booked"_s)
                                                                                       : orvo::tr(u"Not confirmed: check the room"_s);
            const QRectF line(content.left() + 16, y - 4, content.width() - 16, 18);
            p.setPen(booked ? ds::kWatchGreen : ds::kWatchOrange);
            p.setFont(ds::font(11, QFont::DemiBold));
            // The line is indented on its leading side only, so it is mirrored within the full
            // content width; within itself it would not move.
            TextFit::draw(p, along(line, QRectF(content.left(), line.top(), content.width(), line.height()), rtl),
                          Qt::AlignLeading | Qt::AlignVCenter, said);
            y += 18;
        }
    }
    p.setPen(ds::faint(0.45));
    p.setFont(ds::font(10));
    TextFit::draw(p, QRectF(content.left(), y + 2, content.width(), 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               orvo::tr(u"Green is free. Orange shows until when."_s));
    return y + 34 - content.top();
}

double WatchScreen::paintAlerts(QPainter& p, const QRectF& content) const
{
    double y = paintTitle(p, content, u"Alerts"_s);
    if (!alerts_) return paintSpinner(p, content, y) - content.top();
    if (alerts_->isEmpty()) return paintNotice(p, content, y, u"notifications"_s, orvo::tr(u"All caught up!"_s)) - content.top();
    const bool rtl = isRightToLeft();
    // Draws at most eight alerts, while unreadCount goes through the whole list, so the button
    // below can appear for an unread alert that is not drawn.
    for (int i = 0; i < alerts_->size() && i < 8; ++i) {
        const QJsonObject& n = alerts_->at(i);
        const bool unread = n.value(u"isRead"_s) != QJsonValue(true);
        // The height can be zero because along uses only the left and right edges of the row.
        const QRectF row(content.left(), y, content.width(), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(unread ? ds::kWatchOrange : ds::faint(0.25));
        p.drawEllipse(along(QRectF(content.left() + 1, y + 5, 6, 6), row, rtl));
        p.setPen(unread ? ds::kText : ds::faint(0.6));
        p.setFont(ds::font(12, unread ? QFont::Bold : QFont::Normal));
        // The time sits right under its own title (one line or two), and a wider gap parts it from
        // the next alert.
        const double line = QFontMetricsF(p.font()).lineSpacing();
        const int lines = ds::drawText(p, along(QRectF(content.left() + 14, y, content.width() - 14, line * 2), row, rtl),
                                       ds::cut(n.value(u"title"_s).toString()), Qt::AlignLeading, 2);
        // An empty title still takes up one line, so the time below it does not slide up beside
        // the dot.
        y += line * std::max(1, lines);
        const QDateTime created = QDateTime::fromString(n.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
        // A missing or unreadable creation time simply leaves out its line, and the next alert
        // moves up.
        if (created.isValid()) {
            p.setPen(ds::faint(0.45));
            p.setFont(ds::font(10));
            const QDateTime local = created.toLocalTime();
            TextFit::draw(p, along(QRectF(content.left() + 14, y + 1, content.width() - 14, 14), row, rtl), Qt::AlignLeading | Qt::AlignVCenter,
                          LocalFormat::date(local, u"ddd "_s) + LocalFormat::time(local.time()));
            y += 15;
        }
        y += kAlertGap;
    }
    if (unreadCount() > 0) {
        const QRectF button(content.left() + 10, y + 4, content.width() - 20, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(ds::faint(0.12));
        p.drawRoundedRect(button, 15, 15);
        p.setPen(ds::kText);
        p.setFont(ds::font(12, QFont::DemiBold));
        TextFit::draw(p, button, Qt::AlignCenter, orvo::tr(u"Mark all as read"_s));
        auto* self = const_cast<WatchScreen*>(this);
        addHit(3, button, u"markRead"_s, [self] { fireAndForget(self->markAllRead(), u"[Watch] read"_s); });
        y += 40;
    }
    return y - content.top();
}

// Builds the entries afresh at each paint, so the unread count and the extra entry follow the
// current alerts. The page numbers given to goToPage must match the cases in paintEvent.
double WatchScreen::paintMenu(QPainter& p, const QRectF& content) const
{
    double y = paintTitle(p, content, u"Menu"_s);
    auto* self = const_cast<WatchScreen*>(this);
    const int unread = unreadCount();
    struct Entry {
        QString name, icon, label;
        std::function<void()> action;
    };
    QList<Entry> entries{{u"refresh"_s, u"refresh"_s, orvo::tr(u"Refresh"_s), [self] { self->refresh(); }},
                         {u"today"_s, u"today"_s, orvo::tr(u"Today"_s), [self] { self->goToPage(1); }},
                         {u"rooms"_s, u"meeting_room"_s, orvo::tr(u"Rooms"_s), [self] { self->goToPage(2); }},
                         {u"alerts"_s, u"notifications"_s,
                          orvo::tr(u"Alerts"_s) + (unread > 0 ? u" ("_s + LocalFormat::number(unread) + u')' : QString()),
                          [self] { self->goToPage(3); }}};
    if (unread > 0)
        entries.append({u"markRead"_s, u"done_all"_s, orvo::tr(u"Mark all as read"_s),
                        [self] { fireAndForget(self->markAllRead(), u"[Watch] read"_s); }});
    for (const Entry& e : entries) {
        const QRectF button(content.left(), y, content.width(), 32);
        p.setPen(Qt::NoPen);
        p.setBrush(ds::faint(0.08));
        p.drawRoundedRect(button, 16, 16);
        MaterialIcon::paint(p, along(QRectF(button.left() + 12, button.top() + 8, 16, 16), button, isRightToLeft()), e.icon, ds::kText);
        p.setPen(ds::kText);
        p.setFont(ds::font(12, QFont::DemiBold));
        // The label keeps 36 units clear on the icon's side and 10 on the other, so the insets
        // swap with the reading direction.
        ds::drawText(p, isRightToLeft() ? button.adjusted(10, 0, -36, 0) : button.adjusted(36, 0, -10, 0), e.label,
                     Qt::AlignLeading | Qt::AlignVCenter);
        // The prefix sets these names apart from the plain ones on other pages, such as the button
        // named markRead among the alerts.
        addHit(4, button, u"menu:"_s + e.name, e.action);
        y += 38;
    }
    return y - content.top();
}

}  // namespace orvo
