// The root's first routed page after the start's check of a stored session, offscreen: the check's
// answer is held back by the stand-in backend while the waiting screen shows, then let go, and the
// run is timed from there to the first frame painted with the page in place of the waiting screen.
// Reported with the longest single event of the window's thread ("longest_event_ms", goal under
// 50 ms; its event type and receiver class on standard error) and the number of events the window
// was held longer than a frame ("events_over_16ms"). A manager (the dashboard), a user (the booking
// page) and a refused session (the signed-out intro).
//   build/run/bench/bench_first_pages        (a build with -DORVO_BENCH=ON)
#include "core/api_config.h"
#include "timed_application.h"
#include "core/motion.h"
#include "my_app.h"
#include "stand_in_backend.h"
#include "test_environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

using namespace orvo;

namespace {

using Timed = TimedApplication<QApplication>;

template <typename Condition>
bool waitFor(Condition condition, int ms = 20000)
{
    QElapsedTimer wait;
    wait.start();
    while (!condition() && wait.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

void BM_FirstPage(benchmark::State& state, const QString& role)
{
    auto* app = static_cast<Timed*>(QCoreApplication::instance());
    double longest = 0;
    int overFrame = 0;
    QByteArray what;
    for (auto _ : state) {
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        standin::StandInBackend backend;
        if (!backend.listen()) {
            state.SkipWithError("the stand-in backend did not listen");
            return;
        }
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        QString session = QStringLiteral("stale");
        if (!role.isEmpty()) {
            const QString id = backend.addUser({.email = QStringLiteral("first.last"), .name = QStringLiteral("First Last"),
                                                .password = QStringLiteral("pw"), .role = role})
                                   .value("id")
                                   .toString();
            session = backend.sessionFor(id);
        }
        env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + session);
        backend.overrideNext("GET", QStringLiteral("/api/auth/me"), {.hold = true});
        {
            QWidget window;
            window.resize(1280, 820);
            auto* root = new MyApp(false, &window);
            window.show();
            if (!waitFor([&] { return backend.heldCount() == 1; })) {
                state.SkipWithError("the session check did not arrive");
                return;
            }
            waitFor([] { return false; }, 300);  // the waiting screen's frames and the warm-up settle
            app->reset();
            QElapsedTimer total;
            total.start();
            backend.releaseHeld();
            app->shown = [root] { return !root->isWaiting(); };
            const bool shown = waitFor([&] { return app->framesShown > 0; });
            app->shown = nullptr;
            state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
            if (!shown) state.SkipWithError("the first page was not shown");
            if (double(app->longestNs) / 1e6 > longest) {
                longest = double(app->longestNs) / 1e6;
                what = app->longestWhat;
            }
            overFrame = std::max(overFrame, app->overFrame);
            delete root;
        }
        waitFor([] { return false; }, 100);  // what the root's end left behind
    }
    state.counters["longest_event_ms"] = longest;
    state.counters["events_over_16ms"] = overFrame;
    std::fprintf(stderr, "%s: the longest event was %s\n", role.isEmpty() ? "signed out" : qPrintable(role), what.constData());
}
BENCHMARK_CAPTURE(BM_FirstPage, manager, QStringLiteral("MANAGER"))->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(BM_FirstPage, user, QStringLiteral("USER"))->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(BM_FirstPage, refused, QString())->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Timed app(argc, argv);
    // A frame: a top-level widget's update request (it paints and flushes the window).
    app.isFrame = [](QObject* receiver, int type) {
        return type == QEvent::UpdateRequest && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow();
    };
    Motion::setEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
