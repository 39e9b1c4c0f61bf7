// The engagement calendar's month view painted offscreen at 1280x820 (the whole calendar page:
// header, month grid and the selected day's list) with a year of 2,000 approved bookings loaded:
// a frame from the cached month page (what a hover or the selection costs; goal: under 8 ms), a
// frame right after a load (the month's cells computed again), and the month grid alone.
#include "widget_bench_main.h"
#include "calendar/calendar_data.h"
#include "calendar/ui/calendar_screen.h"
#include "calendar/ui/month_grid.h"
#include "core/motion.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

QList<Booking> yearOfBookings()
{
    QList<Booking> out;
    const QDate first = QDate::currentDate().addDays(-180);
    for (int i = 0; i < 2000; ++i) {
        Booking b;
        b.id = QStringLiteral("bk_%1").arg(i);
        b.date = QDateTime(first.addDays((i * 7919) % 365), QTime(0, 0));
        b.startTime = QStringLiteral("%1:00").arg(8 + i % 9, 2, 10, QLatin1Char('0'));
        b.duration = VisitDuration(i % 8);
        b.status = BookingStatus::APPROVED;
        b.engagementType = i % 10 == 0 ? EngagementType::INNOVATION_EXCHANGE : EngagementType::ORVO_VISIT;
        b.companyName = QStringLiteral("Company %1").arg(i);
        out.append(b);
    }
    return out;
}

struct Page {
    CalendarScreen screen{CalendarScreen::Options{.draftId = {}, .picking = true}};
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Page()
    {
        screen.resize(1280, 820);
        screen.data().setBookingsForTesting(yearOfBookings());
        screen.show();
        QCoreApplication::processEvents();
    }
    void paint(QWidget* what)
    {
        QPainter p(&frame);
        what->render(&p);
    }
};

void BM_MonthFrameCached(benchmark::State& state)
{
    Page page;
    page.paint(&page.screen);
    for (auto _ : state) {
        page.paint(&page.screen);
        benchmark::DoNotOptimize(page.frame.constBits());
    }
}
BENCHMARK(BM_MonthFrameCached)->Unit(benchmark::kMillisecond);

void BM_MonthFrameAfterLoad(benchmark::State& state)
{
    Page page;
    const QList<Booking> bookings = yearOfBookings();
    for (auto _ : state) {
        page.screen.data().setBookingsForTesting(bookings);  // a new revision empties the page caches
        page.paint(&page.screen);
        benchmark::DoNotOptimize(page.frame.constBits());
    }
}
BENCHMARK(BM_MonthFrameAfterLoad)->Unit(benchmark::kMillisecond);

void BM_MonthGridFrame(benchmark::State& state)
{
    Page page;
    page.paint(page.screen.monthGrid());
    for (auto _ : state) {
        page.paint(page.screen.monthGrid());
        benchmark::DoNotOptimize(page.frame.constBits());
    }
}
BENCHMARK(BM_MonthGridFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
