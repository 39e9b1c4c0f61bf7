#include "display_modes/ui/tv_screen.h"
#include "ui/notice_room.h"

#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "core/service_clock.h"
#include "display_modes/display_modes_api.h"
#include "display_modes/ui/display_style.h"
#include "display_modes/ui/tv_film_scene.h"
#include "ui/brand_mark.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QStyle>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;
using tv_rules::Scene;

namespace {
constexpr int kMargin = 40;
double headerHeight(int windowHeight) { return std::clamp(windowHeight * 0.11, 70.0, 130.0); }
constexpr int kIndicatorHeight = 36;
}  // namespace

TvScreen::TvScreen(QWidget* parent) : QWidget(parent), spinner_(new Spinner(this, 44, 3.0, ds::kOrange))
{
    setObjectName(u"tvScreen"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Motion::holdStill(this);  // the wall is still, as the kiosk is
    NoticeRoom::groundUnder(this, ds::kBackground);
    mark_ = QIcon(BrandMark::path(true)).pixmap(QSize(44, 44));
    snapshot_.now = ServiceClock::instance().now().toLocalTime();
    refreshSnapshot();

    dataTimer_ = ServiceClock::instance().createTimer(this);
    connect(dataTimer_, &ClockTimer::timeout, this, &TvScreen::poll);
    clockTimer_ = ServiceClock::instance().createTimer(this);
    connect(clockTimer_, &ClockTimer::timeout, this, &TvScreen::tick);
    sceneTimer_ = ServiceClock::instance().createTimer(this);
    connect(sceneTimer_, &ClockTimer::timeout, this, [this] {
        nextScene();
        scheduleNextScene();
    });
    poll();
    dataTimer_->start(tv_rules::kDataMs, true);
    clockTimer_->start(tv_rules::kClockMs, true);
    scheduleNextScene();
}

void TvScreen::poll()
{
    // One read at a time: a timer that fires while one runs is skipped.
    if (polling_) return;
    fireAndForget(load(), u"[TV] load"_s);
}

QCoro::Task<void> TvScreen::load()
{
    QPointer<TvScreen> self(this);
    polling_ = true;
    try {
        const QJsonObject reply = co_await display_modes_api::getKioskAgenda(ApiService::instance());
        if (!self) co_return;
        agenda_ = tv_rules::readAgenda(reply);
        snapshot_.now = ServiceClock::instance().now().toLocalTime();
        loading_ = false;
    } catch (const std::exception&) {
        if (!self) co_return;
        // A wall has nobody to read an error: a failed first read shows the empty week, then the
        // film, and the next reads bring the data; a later failure keeps what is shown.
        loading_ = false;
    }
    polling_ = false;
    refreshSnapshot();
    showScene();
}

void TvScreen::tick()
{
    snapshot_.now = ServiceClock::instance().now().toLocalTime();
    refreshSnapshot();
    if (auto* scene = qobject_cast<TvScene*>(body_.data())) scene->setSnapshot(snapshot_);
    if (auto* film = qobject_cast<TvFilmScene*>(body_.data())) film->setSnapshot(snapshot_);
    update();
}

void TvScreen::refreshSnapshot() { snapshot_.view = tv_rules::weekView(agenda_, snapshot_.today()); }

void TvScreen::scheduleNextScene()
{
    sceneTimer_->stop();
    sceneTimer_->start(tv_rules::sceneDurationMs(scene_), false);
}

void TvScreen::nextScene()
{
    const tv_rules::NextScene next = tv_rules::nextScene(scene_, tv_rules::scenesWithContent(snapshot_.view));
    if (next.scene == scene_ && !next.counted) return;
    scene_ = next.scene;
    if (next.counted) ++counter_;
    delete body_.data();
    showScene();
}

void TvScreen::showScene()
{
    spinner_->setVisible(loading_);
    if (loading_) {
        delete body_.data();
        update();
        return;
    }
    // The body is made afresh for each scene change; a reload within a scene keeps it (and its film).
    if (!body_) {
        if (scene_ == Scene::film) body_ = new TvFilmScene(snapshot_, this);
        else body_ = new TvScene(scene_, snapshot_, this);
        body_->setGeometry(bodyRect());
        body_->show();
    } else if (auto* scene = qobject_cast<TvScene*>(body_.data())) {
        scene->setSnapshot(snapshot_);
    } else if (auto* film = qobject_cast<TvFilmScene*>(body_.data())) {
        film->setSnapshot(snapshot_);
    }
    update();
}

QRect TvScreen::bodyRect() const
{
    // The page's contents rectangle leaves out what the window keeps at its edges (the way out's
    // strip at the foot).
    const QRect frame = contentsRect();
    const int top = frame.top() + int(headerHeight(frame.height())) + kMargin / 2;
    return QRect(frame.left() + kMargin, top, frame.width() - 2 * kMargin, indicatorRect().top() - top);
}

QRect TvScreen::indicatorRect() const
{
    const QRect frame = contentsRect();
    return QRect(frame.left() + kMargin, frame.bottom() + 1 - kMargin / 2 - kIndicatorHeight, frame.width() - 2 * kMargin, kIndicatorHeight);
}

void TvScreen::placeChildren()
{
    if (body_) body_->setGeometry(bodyRect());
    spinner_->move(contentsRect().center() - QPoint(spinner_->width() / 2, spinner_->height() / 2));
}

void TvScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

bool TvScreen::event(QEvent* event)
{
    if (event->type() == QEvent::ContentsRectChange) {
        placeChildren();
        update();
    }
    return QWidget::event(event);
}

void TvScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) {
        if (body_) body_->update();
        update();
    }
    QWidget::changeEvent(event);
}

void TvScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ds::kBackground);
    p.setRenderHint(QPainter::Antialiasing);
    if (loading_) return;
    // Header: the mark, the date over the venue line, the time.
    const QRect frame = contentsRect();
    const double h = headerHeight(frame.height());
    const QRectF header(frame.left() + kMargin, frame.top() + kMargin / 2.0, frame.width() - 2.0 * kMargin, h);
    const bool rtl = isRightToLeft();
    const QRectF markRect = QStyle::visualRect(layoutDirection(), header.toRect(), QRectF(header.left(), header.center().y() - 22, 44, 44).toRect());
    p.drawPixmap(markRect.topLeft(), mark_);
    const QRectF text = header.adjusted(rtl ? 0 : 64, 0, rtl ? -64 : 0, 0);
    // The time keeps its place at the far side; the date and the venue line take what is left of the
    // header beside it (a narrow window elides them rather than writing them under the time).
    const QFont clockFont = ds::font(h * 0.45, QFont::Bold);
    const QString clock = LocalFormat::time(snapshot_.now.time());
    const double clockRoom = QFontMetricsF(clockFont).horizontalAdvance(clock) + 24;
    const QRectF lines = text.adjusted(rtl ? clockRoom : 0, 0, rtl ? 0 : -clockRoom, 0);
    p.setPen(ds::kText);
    p.setFont(ds::font(h * 0.3, QFont::Bold));
    TextFit::drawElided(p, QRectF(lines.left(), lines.top() + h * 0.12, lines.width(), h * 0.4), Qt::AlignLeading | Qt::AlignVCenter,
               LocalFormat::date(snapshot_.now.date(), u"dddd, MMMM d"_s));
    const QRectF bar = QStyle::visualRect(layoutDirection(), text.toRect(), QRectF(text.left(), text.top() + h * 0.58, 28, 3).toRect());
    p.fillRect(bar, ds::kOrange);
    p.setFont(ScriptText::spaced(ds::font(h * 0.15, QFont::DemiBold), 3, ds::venueLine()));
    p.setPen(ds::faint(0.6));
    TextFit::drawElided(p, QRectF(lines.left(), lines.top() + h * 0.66, lines.width(), h * 0.25), Qt::AlignLeading | Qt::AlignVCenter, ds::venueLine());
    p.setPen(ds::kText);
    p.setFont(clockFont);
    p.drawText(text, Qt::AlignTrailing | Qt::AlignVCenter, clock);

    // The scene indicator: a dot per scene with content, the current one long and orange.
    const QList<Scene> scenes = tv_rules::scenesWithContent(snapshot_.view);
    if (scenes.size() > 1) {
        const double y = QRectF(indicatorRect()).center().y();
        double total = 0;
        for (Scene s : scenes) total += (s == scene_ ? 34 : 10) + 10;
        double x = QRectF(indicatorRect()).center().x() - total / 2;
        for (int i = 0; i < scenes.size(); ++i) {
            const Scene s = rtl ? scenes.at(scenes.size() - 1 - i) : scenes.at(i);
            const double w = s == scene_ ? 34 : 10;
            p.setPen(Qt::NoPen);
            p.setBrush(s == scene_ ? ds::kOrange : ds::faint(0.25));
            p.drawRoundedRect(QRectF(x, y - 5, w, 10), 5, 5);
            x += w + 10;
        }
    }
}

}  // namespace orvo
