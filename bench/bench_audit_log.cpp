// The audit log with 10,000 entries, offscreen: painting one frame of the window at a scrolled
// place (goal: under 8 ms), laying the list out and painting, and filling the model (the texts of
// every card worked out once when the entries arrive).
#include "widget_bench_main.h"
#include "admin/ui/audit_log_view.h"
#include "core/motion.h"

#include <QApplication>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kEntries = 10000;

// Nothing here is random or read from the clock, so each call gives the same list. The differing
// moduli mix cards with and without their optional parts: entry 0 has metadata but neither user
// nor address, entry 1 has user and address but no metadata.
QList<ActivityLog> entries()
{
    const QList<ActivityAction> actions{ActivityAction::LOGIN, ActivityAction::LOGOUT, ActivityAction::CREATE,
                                        ActivityAction::UPDATE, ActivityAction::DELETE, ActivityAction::VIEW};
    const QList<ActivityResource> resources{ActivityResource::BOOKING, ActivityResource::INVITATION, ActivityResource::USER,
                                            ActivityResource::SESSION};
    QList<ActivityLog> out;
    out.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        ActivityLog e;
        e.action = actions.at(i % actions.size());
        e.resource = resources.at(i % resources.size());
        e.description = QStringLiteral("Booking %1 for Acme Bank moved to the afternoon after the client asked for it").arg(i);
        if (i % 5) e.user = ActivityLogUser{QStringLiteral("Person %1").arg(i % 40), QStringLiteral("person.%1@corp.example").arg(i % 40)};
        if (i % 3 == 0) e.metadata = QJsonObject{{QStringLiteral("activeRole"), i % 2 ? QStringLiteral("ADMIN") : QStringLiteral("MANAGER")}};
        if (i % 4) e.ipAddress = QStringLiteral("10.0.%1.%2").arg(i % 250).arg(i % 200);
        // Times fall as i grows, so the list runs newest first: entry 0 lies 970,000 seconds after
        // the base moment, the last entry 97.
        e.createdAt = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(kEntries - i) * 97);
        out.append(e);
    }
    return out;
}

// The window must be declared before the view, whose construction takes its address as parent. By
// Qt's ownership the window then deletes the view.
struct Window {
    QWidget window;
    AuditLogView* view;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Window() : view(new AuditLogView(&window))
    {
        window.resize(1280, 820);
        view->setGeometry(24, 160, 1000, 636);
        window.show();
    }
    void paint()
    {
        QPainter p(&frame);
        // Drawing into the one kept image leaves its allocation out of the timed frame.
        window.render(&p);
    }
};

void BM_PaintFrame(benchmark::State& state)
{
    Window w;
    w.view->setEntries(entries(), true);
    // Laid out before the loop starts the clock, so the timed frames pay for scrolling and
    // painting alone.
    w.view->doItemsLayout();
    int step = 0;
    for (auto _ : state) {
        // The large stride makes successive frames jump about the list instead of creeping down
        // it. qMax keeps the modulo from dividing by zero when there is nothing to scroll.
        w.view->verticalScrollBar()->setValue((step++ * 9973) % qMax(1, w.view->verticalScrollBar()->maximum()));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    w.view->setEntries(entries(), true);
    for (auto _ : state) {
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

void BM_FillModel(benchmark::State& state)
{
    const QList<ActivityLog> list = entries();
    AuditLogModel model;
    for (auto _ : state) {
        // The model outlives the passes, so from the second one on the call replaces entries set
        // before.
        model.setEntries(list, true);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FillModel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
