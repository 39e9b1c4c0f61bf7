// The approvals queue at the size of a large venue's (12,500 bookings and 3,000 room bookings, as
// a manager sees `orvo-devserver --bookings 10000`), offscreen, rooms painted by the rooms
// feature's registered card:
// - what a load does on its worker: the reply read into briefs, sorting, the board's rows;
// - what it then does on the window's thread: a first fill, and a reload that changes a few rows
//   in place, each with the frame after it (goal: a few milliseconds, well under one frame gap);
// - painting a frame while New Requests scrolls through its room rows and bookings (goal: under 8 ms).
#include "widget_bench_main.h"
#include "approvals/approval_queue.h"
#include "approvals/ui/approvals_board.h"
#include "core/motion.h"
#include "core/wire_format.h"
#include "rooms/ui/rooms_pages.h"
#include "shell/registry.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace orvo;

namespace {

constexpr int kBookings = 12500;
constexpr int kRooms = 3000;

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
        b.organizationName = b.companyName;
        b.status = statuses.at(i % statuses.size());
        b.date = QDateTime(QDate(2025, 3, 1).addDays(i % 90), QTime(0, 0), Qt::UTC);
        b.startTime = QStringLiteral("09:00");
        // What a decoded booking carries besides what the queue shows.
        b.contactName = QStringLiteral("Contact %1").arg(i);
        b.contactEmail = QStringLiteral("contact%1@example.com").arg(i);
        b.objectiveInterest = QStringLiteral("Objectives of the visit, a sentence or two long, number %1.").arg(i);
        if (i % 3 == 0) b.reviewReason = QStringLiteral("NEW");
        // Many share a moment, as bookings made by a script do.
        b.createdAt = b.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64((kBookings - i) / 3) * 60);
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
                               {"purpose", QStringLiteral("Sprint review %1").arg(i)},
                               {"updatedAt", QStringLiteral("2025-02-01T10:%1:00Z").arg(i % 60, 2, 10, QLatin1Char('0'))}});
    return out;
}

// What the worker hands to the window: the rows of the whole queue.
ApprovalBoardRows queueRows()
{
    static const ApprovalBoardRows rows = approval_queue::boardRows(approval_queue::categorize(bookings(), rooms()));
    return rows;
}

struct Window {
    QWidget window;
    ApprovalsBoard* board;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Window()
    {
        static const bool registered = (registerRoomsPages(Registry::instance()), true);
        Q_UNUSED(registered);
        board = new ApprovalsBoard(&window);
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

// The reply of the bookings above, as the backend sends it.
QByteArray bookingsReply()
{
    QJsonArray list;
    for (const Booking& b : bookings()) {
        // The request body's members, and what the backend adds.
        QJsonObject o = b.toJson().toObject();
        o.insert("id", b.id);
        o.insert("status", enumName(b.status));
        o.insert("reviewReason", b.reviewReason ? QJsonValue(*b.reviewReason) : QJsonValue());
        o.insert("createdAt", isoInstant(b.createdAt));
        o.insert("updatedAt", isoInstant(b.updatedAt));
        list.append(o);
    }
    return QJsonDocument(QJsonObject{{"bookings", list}}).toJson(QJsonDocument::Compact);
}

// The worker's part of a load: the reply's bookings are read into briefs, sorted into the three
// lists with the room bookings, and the board's rows are made.
void BM_WorkerSortsIntoRows(benchmark::State& state)
{
    const QByteArray reply = bookingsReply();
    const QList<QJsonObject> roomList = rooms();
    for (auto _ : state) {
        state.PauseTiming();
        QList<QJsonObject> roomCopy = roomList;
#if defined(__GLIBC__)
        // What the client's memory release does between two loads (core/memory_release.h).
        if (state.range(0)) malloc_trim(0);
#endif
        state.ResumeTiming();
        BookingListRead read;
        QList<BookingBrief> briefs = approval_queue::readBriefs(reply, read);
        ApprovalLists lists = approval_queue::categorize(std::move(briefs), std::move(roomCopy));
        ApprovalBoardRows rows = approval_queue::boardRows(lists);
        benchmark::DoNotOptimize(rows.fresh.constData());
        state.PauseTiming();
        if (read.slowReads != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 bookings read through fromJson").arg(read.slowReads)));
            break;
        }
        if (lists.open.size() + lists.history.size() != kBookings + kRooms / 2) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 open, %2 in history, %3 unreadable")
                                               .arg(lists.open.size()).arg(lists.history.size()).arg(read.unreadable.size())));
            break;
        }
        rows = {};
        lists = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkerSortsIntoRows)->ArgName("afterRelease")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window's part of a first load: the rows go into the empty board, which lays out and paints.
void BM_WindowFirstFill(benchmark::State& state)
{
    const ApprovalBoardRows rows = queueRows();
    std::unique_ptr<Window> w;
    for (auto _ : state) {
        state.PauseTiming();
        w = std::make_unique<Window>();
        w->paint();
        state.ResumeTiming();
        w->board->setRows(rows);
        w->paint();
        benchmark::DoNotOptimize(w->frame.constBits());
    }
}
BENCHMARK(BM_WindowFirstFill)->Unit(benchmark::kMillisecond);

// The window's part of a reload (a realtime event, a closed drawer): one booking decided, one
// renamed, one new; the rest stays in place. Then the frame after it.
void BM_WindowReloadInPlace(benchmark::State& state)
{
    const ApprovalBoardRows before = queueRows();
    ApprovalBoardRows after = before;
    after.fresh.removeAt(after.fresh.size() / 2);
    after.fresh[after.fresh.size() - 5].booking->companyName = QStringLiteral("Renamed");
    BookingBrief joined;
    joined.id = QStringLiteral("joined");
    joined.companyName = QStringLiteral("Newcomer");
    joined.updatedAt = QDateTime::currentDateTimeUtc();
    after.fresh.insert(kRooms / 2 + 1, ApprovalRow::of(joined));
    Window w;
    w.board->setRows(before);
    w.paint();
    bool flip = false;
    for (auto _ : state) {
        w.board->setRows((flip = !flip) ? after : before);
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_WindowReloadInPlace)->Unit(benchmark::kMillisecond);

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    w.board->setRows(queueRows());
    for (auto _ : state) {
        w.board->newRequests()->doItemsLayout();
        w.board->history()->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

// A frame while New Requests scrolls by a wheel's step: the room rows at its top, then bookings.
void BM_PaintFrameScrolled(benchmark::State& state)
{
    Window w;
    w.board->setRows(queueRows());
    w.board->newRequests()->doItemsLayout();
    QScrollBar* bar = w.board->newRequests()->verticalScrollBar();
    w.paint();
    int value = 0;
    for (auto _ : state) {
        value = (value + 120) % qMax(1, bar->maximum());
        bar->setValue(value);
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_PaintFrameScrolled)->Unit(benchmark::kMillisecond);

// One room row's picture made anew (what a frame pays for each room row that scrolls into sight
// before its picture was made between frames).
void BM_RoomRowPicture(benchmark::State& state)
{
    Window w;
    w.board->setRows(queueRows());
    const auto* delegate = static_cast<const ApprovalRowDelegate*>(w.board->newRequests()->itemDelegate());
    const QList<QJsonObject> records = rooms();
    qsizetype next = 0;
    for (auto _ : state) {
        // Each a record not pictured lately (the pictures kept hold a few screens' worth).
        const QPixmap picture = delegate->roomPicture(records.at(next), 600, Qt::LeftToRight, 1.0);
        next = (next + 1) % records.size();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_RoomRowPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
