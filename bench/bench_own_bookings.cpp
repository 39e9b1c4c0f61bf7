// The own bookings' list with 2,000 bookings, offscreen: laying the list out and painting one
// frame of the window (goal: under 8 ms), painting a frame again (scrolled), the first show (the
// window made, the list filled, laid out and painted), and a quiet reload in which one booking
// changed (it keeps every other row: one change, no insertions, removals or moves); and the page's
// shape, the list as tall as its rows in a scroll area: a scrolled frame and one pulse frame's region.
#include "bookings/ui/booking_list.h"
#include "core/motion.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kBookings = 2000;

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

struct Window {
    QWidget window;
    BookingListModel model;
    BookingListView* view;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Window() : view(new BookingListView(&model, &window))
    {
        window.resize(1280, 820);
        view->setGeometry(24, 24, 600, 772);
        window.show();
    }
    void paint()
    {
        QPainter p(&frame);
        window.render(&p);
    }
};

void BM_FirstShow(benchmark::State& state)
{
    const QList<Booking> list = bookings();
    for (auto _ : state) {
        Window w;
        w.model.setBookings(list);
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_FirstShow)->Unit(benchmark::kMillisecond);

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    w.model.setBookings(bookings());
    for (auto _ : state) {
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

void BM_PaintFrame(benchmark::State& state)
{
    Window w;
    w.model.setBookings(bookings());
    w.view->doItemsLayout();
    int step = 0;
    for (auto _ : state) {
        w.view->verticalScrollBar()->setValue((step++ * 997) % qMax(1, w.view->verticalScrollBar()->maximum()));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);

void BM_QuietReloadOneChange(benchmark::State& state)
{
    Window w;
    const QList<Booking> before = bookings();
    QList<Booking> after = before;
    after[kBookings / 2].companyName = QStringLiteral("Renamed");
    w.model.setBookings(before);
    bool flip = false;
    for (auto _ : state) {
        w.model.setBookings(flip ? before : after);
        flip = !flip;
        const auto& c = w.model.lastChanges();
        if (c.changed != 1 || c.inserted || c.removed || c.moved) state.SkipWithError("a quiet reload rebuilt rows");
        w.paint();
    }
}
BENCHMARK(BM_QuietReloadOneChange)->Unit(benchmark::kMillisecond);

// The page's shape: the list as tall as all its rows inside a scroll area, a frame painted at a
// scrolled place, and the work of one pulse frame (what it asks to repaint) with motion on.
struct Page {
    QWidget window;
    QScrollArea* area;
    BookingListModel model;
    BookingListView* view;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Page() : area(new QScrollArea(&window))
    {
        window.resize(1280, 820);
        area->setGeometry(24, 24, 600, 772);
        area->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        view = new BookingListView(&model, content);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->addWidget(view);
        model.setBookings(bookings());
        view->setFixedHeight(kBookings * (BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap));
        area->setWidget(content);
        window.show();
    }
};

void BM_PageScrolledFrame(benchmark::State& state)
{
    Page page;
    QScrollBar* bar = page.area->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 9973) % qMax(1, bar->maximum()));
        QPainter p(&page.frame);
        page.window.render(&p);
        benchmark::DoNotOptimize(page.frame.constBits());
    }
}
BENCHMARK(BM_PageScrolledFrame)->Unit(benchmark::kMillisecond);

void BM_PagePulseRegion(benchmark::State& state)
{
    Page page;
    Motion::setEnabled(true);
    page.area->verticalScrollBar()->setValue(page.area->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    for (auto _ : state) benchmark::DoNotOptimize(page.view->animatedRegion());
    Motion::setEnabled(false);
}
BENCHMARK(BM_PagePulseRegion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Motion::setEnabled(false);  // the entrance has played: the steady state is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
