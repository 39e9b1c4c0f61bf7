// One frame of each TV wall scene and of the drawn watch (the preview page with its live screen)
// painted offscreen at 1920×1080 with a busy week: 40 engagements, 12 room bookings today; and the
// signed-out intro at the client's size, whole and where its floating phone repaints it.
// Goal: under 8 ms a frame. Run with one core: taskset -c 0 build/.../bench_display_scenes
#include "display_modes/tv_rules.h"
#include "display_modes/ui/tv_film_scene.h"
#include "display_modes/ui/tv_scene.h"
#include "display_modes/ui/display_modes_pages.h"
#include "display_modes/ui/intro_screen.h"
#include "display_modes/ui/watch_preview_screen.h"
#include "shell/registry.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QThread>
#include <benchmark/benchmark.h>

#include <memory>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
constexpr QSize kScreen{1920, 1080};

TvSnapshot busyWeek()
{
    const QDate today(2025, 3, 26);
    tv_rules::Agenda agenda;
    const QStringList rooms{u"AGILE_SPACE"_s, u"BRIEFING_ROOM"_s, u"CONFERENCE_ROOM"_s, u"THINKING_SPACE"_s};
    for (int i = 0; i < 40; ++i) {
        agenda.engagements.append({{u"date"_s, today.addDays(i % 14 - 2).toString(Qt::ISODate)},
                                   {u"startTime"_s, u"%1:00"_s.arg(8 + i % 9, 2, 10, QLatin1Char('0'))},
                                   {u"title"_s, u"Client engagement number %1 with a long organisation name"_s.arg(i)},
                                   {u"kind"_s, i % 3 ? u"ENGAGEMENT"_s : u"EVENT"_s},
                                   {u"duration"_s, u"TWO_HOURS"_s}});
    }
    for (int i = 0; i < 12; ++i) {
        agenda.roomBookings.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"room"_s, rooms.at(i % 4)},
                                    {u"startTime"_s, u"%1:00"_s.arg(8 + i, 2, 10, QLatin1Char('0'))},
                                    {u"endTime"_s, u"%1:30"_s.arg(8 + i, 2, 10, QLatin1Char('0'))}});
    }
    TvSnapshot snapshot;
    snapshot.now = QDateTime(today, QTime(10, 15));
    snapshot.view = tv_rules::weekView(agenda, today);
    return snapshot;
}

void paintWidget(benchmark::State& state, QWidget& widget)
{
    widget.resize(kScreen);
    widget.ensurePolished();
    QImage frame(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_TvScene(benchmark::State& state)
{
    const auto scene = static_cast<tv_rules::Scene>(state.range(0));
    TvScene widget(scene, busyWeek());
    paintWidget(state, widget);
    state.SetLabel(tv_rules::sceneName(scene).toStdString());
}
BENCHMARK(BM_TvScene)->Arg(int(tv_rules::Scene::week))->Arg(int(tv_rules::Scene::today))->Arg(int(tv_rules::Scene::comingUp))
    ->Arg(int(tv_rules::Scene::rooms))->Unit(benchmark::kMillisecond);

// A scene's first frame: painted afresh at each frame, with a new snapshot each time (the frames
// above show the picture a scene keeps of itself between snapshots).
void BM_TvSceneFirstFrame(benchmark::State& state)
{
    const auto scene = static_cast<tv_rules::Scene>(state.range(0));
    const TvSnapshot snapshot = busyWeek();
    TvScene widget(scene, snapshot);
    widget.resize(kScreen);
    widget.ensurePolished();
    QImage frame(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.setSnapshot(snapshot);
        widget.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetLabel(tv_rules::sceneName(scene).toStdString());
}
BENCHMARK(BM_TvSceneFirstFrame)->Arg(int(tv_rules::Scene::week))->Unit(benchmark::kMillisecond);

void BM_TvFilmScene(benchmark::State& state)
{
    TvFilmScene widget(busyWeek());
    QImage film(640, 360, QImage::Format_RGB32);
    film.fill(QColor(40, 80, 160));
    widget.showFrameForTesting(film, 1200, 4000);
    paintWidget(state, widget);
}
BENCHMARK(BM_TvFilmScene)->Unit(benchmark::kMillisecond);

void BM_DrawnWatch(benchmark::State& state)
{
    WatchPreviewScreen widget;
    paintWidget(state, widget);
}
BENCHMARK(BM_DrawnWatch)->Unit(benchmark::kMillisecond);

// Arg 0: the whole page; 1: its trailing 520 px, about what the phone's float repaints each frame.
// The window's thread's share: the phone is drawn by a worker, whose picture is laid over the page.
void BM_IntroScreen(benchmark::State& state)
{
    Registry registry;
    registerDisplayModesPages(registry);
    std::unique_ptr<QWidget> intro(registry.page(u"/intro"_s)(RouteMatch{}, nullptr));
    const QSize size(1280, 820);
    intro->resize(size);
    intro->show();
    intro->ensurePolished();
    QImage first(size, QImage::Format_ARGB32_Premultiplied);
    intro->render(&first);
    auto* page = static_cast<IntroScreen*>(intro.get());
    for (int i = 0; i < 5000 && !page->phonePictureReady(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    if (!page->phonePictureReady()) state.SkipWithError("no picture of the phone from the worker");
    const QRegion region = state.range(0) == 0 ? QRegion(QRect(QPoint(0, 0), size)) : QRegion(size.width() - 520, 0, 520, size.height());
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        intro->render(&frame, QPoint(), region);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "whole page" : "phone's side");
}
BENCHMARK(BM_IntroScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
