// The approvals queue with 1,000 bookings (and 40 room bookings), offscreen: laying the two
// sections out and painting one frame of the window (goal: under 8 ms), painting a frame again
// while the New Requests list scrolls, and a reload's sorting and filling of both lists.
#include "widget_bench_main.h"
#include "approvals/approval_queue.h"
#include "approvals/ui/approvals_board.h"
#include "core/motion.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kBookings = 1000;
constexpr int kRooms = 40;

QList<Booking> bookings()
{
    const QStringList companies{"Acme Bank", "Globex Retail", "Initech Health", "Umbrella Pharma", "Stark Industries"};
    const QList<BookingStatus> statuses{BookingStatus::CREATED, BookingStatus::UNDER_REVIEW, BookingStatus::NEED_EDIT,
                                        BookingStatus::NEED_RESCHEDULE, BookingStatus::APPROVED, BookingStatus::CANCELLED};
    QList<Booking> out;
    for (int i = 0; i < kBookings; ++i) {
        Booking b;
        b.id = QStringLiteral("bk_%1").arg(i, 6, 10, QLatin1Char('0'));
        b.companyName = companies.at(i % companies.size()) + QStringLiteral(" %1").arg(i);
        b.status = statuses.at(i % statuses.size());
        b.date = QDateTime(QDate(2025, 3, 1).addDays(i % 90), QTime(0, 0));
        b.startTime = QStringLiteral("09:00");
        if (i % 3 == 0) b.reviewReason = QStringLiteral("NEW");
        b.createdAt = b.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(qint64(kBookings - i) * 60);
        out.append(b);
    }
    return out;
}

QList<QJsonObject> rooms()
{
    const QStringList statuses{"PENDING", "APPROVED", "NEED_EDIT", "CANCELLED"};
    QList<QJsonObject> out;
    for (int i = 0; i < kRooms; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("rb_%1").arg(i)}, {"room", "AGILE_SPACE"}, {"date", "2025-03-12"},
                               {"startTime", "10:00"}, {"endTime", "11:00"}, {"status", statuses.at(i % statuses.size())},
                               {"updatedAt", QStringLiteral("2025-02-01T10:%1:00Z").arg(i % 60, 2, 10, QLatin1Char('0'))}});
    return out;
}

struct Window {
    QWidget window;
    ApprovalsBoard* board;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Window() : board(new ApprovalsBoard(&window))
    {
        window.resize(1280, 820);
        board->setGeometry(24, 24, 1232, 772);
        window.show();
    }
    void paint()
    {
        QPainter p(&frame);
        window.render(&p);
    }
};

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    w.board->setLists(approval_queue::categorize(bookings(), rooms()));
    for (auto _ : state) {
        w.board->newRequests()->doItemsLayout();
        w.board->history()->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

void BM_PaintFrameScrolled(benchmark::State& state)
{
    Window w;
    w.board->setLists(approval_queue::categorize(bookings(), rooms()));
    w.board->newRequests()->doItemsLayout();
    QScrollBar* bar = w.board->newRequests()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 997) % qMax(1, bar->maximum()));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_PaintFrameScrolled)->Unit(benchmark::kMillisecond);

void BM_ReloadSortAndFill(benchmark::State& state)
{
    Window w;
    const QList<Booking> list = bookings();
    const QList<QJsonObject> roomList = rooms();
    for (auto _ : state) {
        w.board->setLists(approval_queue::categorize(list, roomList));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_ReloadSortAndFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
