// A ticket list of 5,000 tickets, offscreen, as the staff inbox shows it: painting one frame at a
// scrolled place (goal: under 8 ms), laying the list out and painting, a typed search word
// re-filtering the rows and painting the result (goal: under 16 ms), a live message moving a ticket
// to the top, and a reload whose every ticket is a new copy of the one shown.
#include "widget_bench_main.h"
#include "core/motion.h"
#include "core/api_service.h"
#include "platform/worker_pool.h"
#include <QThreadPool>
#include "support/support_api.h"
#include "support/ticket.h"
#include "support/ticket_list_rules.h"
#include "support/ticket_list_state.h"
#include "support/ticket_rows.h"
#include "support/ui/ticket_list_view.h"

#include <QApplication>
#include <QJsonDocument>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QScrollBar>
#include "process_memory.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace orvo;

namespace {

constexpr int kTickets = 5000;

// `longText` > 0: each title and message goes on with that many characters of words.
QList<Ticket> tickets(qsizetype longText = 0)
{
    const QString more = longText > 0 ? QStringLiteral(" Longwords").repeated(int(longText / 10)) : QString();
    const QStringList statuses{QStringLiteral("OPEN"), QStringLiteral("IN_PROGRESS"), QStringLiteral("WAITING_USER"),
                               QStringLiteral("WAITING_ADMIN"), QStringLiteral("RESOLVED"), QStringLiteral("CLOSED")};
    const QStringList words{QStringLiteral("printer"), QStringLiteral("badge"), QStringLiteral("projector"),
                            QStringLiteral("wi-fi"), QStringLiteral("parking"), QStringLiteral("catering")};
    const QDateTime start(QDate(2025, 1, 6), QTime(8, 0), Qt::UTC);
    QList<Ticket> out;
    out.reserve(kTickets);
    for (int i = 0; i < kTickets; ++i) {
        const QString when = start.addSecs(qint64(i) * 731).toString(Qt::ISODateWithMs);
        const QJsonObject person{{QStringLiteral("id"), QStringLiteral("u%1").arg(i % 60)},
                                 {QStringLiteral("name"), QStringLiteral("Person %1 Lastname").arg(i % 60)},
                                 {QStringLiteral("email"), QStringLiteral("person.%1@corp.example").arg(i % 60)},
                                 {QStringLiteral("role"), QStringLiteral("USER")}};
        const QJsonObject message{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)},
                                  {QStringLiteral("content"), QStringLiteral("The %1 in room %2 stopped again this morning, can someone look?")
                                                                  .arg(words.at(i % words.size()))
                                                                  .arg(i % 40) + more},
                                  {QStringLiteral("ticketId"), QStringLiteral("t%1").arg(i)},
                                  {QStringLiteral("author"), person},
                                  {QStringLiteral("createdAt"), when},
                                  {QStringLiteral("updatedAt"), when}};
        const QJsonObject json{{QStringLiteral("id"), QStringLiteral("t%1").arg(i)},
                               {QStringLiteral("title"), QStringLiteral("The %1 does not work (%2)").arg(words.at(i % words.size())).arg(i) + more},
                               {QStringLiteral("description"), QStringLiteral("Seen on floor %1 near the lifts").arg(i % 9)},
                               {QStringLiteral("reference"), QStringLiteral("TCK-2025-%1").arg(i, 6, 10, QLatin1Char('0'))},
                               {QStringLiteral("status"), statuses.at(i % statuses.size())},
                               {QStringLiteral("priority"), QStringLiteral("MEDIUM")},
                               {QStringLiteral("category"), QStringLiteral("TECHNICAL")},
                               {QStringLiteral("createdBy"), person},
                               {QStringLiteral("messages"), QJsonArray{message}},
                               {QStringLiteral("createdAt"), when},
                               {QStringLiteral("updatedAt"), when}};
        out.append(Ticket::fromJson(json));
    }
    std::reverse(out.begin(), out.end());  // newest activity first, as the list sorts them
    return out;
}

struct Window {
    QWidget window;
    TicketListModel model{true};
    TicketListView* view;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    explicit Window(qsizetype longText = 0) : view(new TicketListView(&model, &window))
    {
        window.resize(1280, 820);
        view->setGeometry(0, 120, 420, 700);
        view->rowDelegate()->now = [] { return QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC); };
        view->rowDelegate()->viewerRole = UserRole::SUPPORT;
        model.setTickets(tickets(longText), QStringLiteral("u0"));
        model.setArchivedOpen(true);
        window.show();
    }
    void paint()
    {
        QPainter p(&frame);
        window.render(&p);
    }
};

// One frame of the list scrolled somewhere; with an argument, every title and last message runs
// on for that many characters (2,000): each row shows one line of them.
void BM_PaintFrame(benchmark::State& state)
{
    Window w(int(state.range(0)));
    w.view->doItemsLayout();
    int step = 0;
    for (auto _ : state) {
        w.view->verticalScrollBar()->setValue((step++ * 9973) % qMax(1, w.view->verticalScrollBar()->maximum()));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_PaintFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    for (auto _ : state) {
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

// One keystroke of a search: the word grows by a letter, the rows are filtered, the list painted.
void BM_TypeSearchWord(benchmark::State& state)
{
    Window w;
    const QStringList typed{QStringLiteral("p"), QStringLiteral("pr"), QStringLiteral("pro"), QStringLiteral("proj"),
                            QStringLiteral("room 1"), QString()};
    int step = 0;
    for (auto _ : state) {
        w.model.setFilter(typed.at(step++ % typed.size()));
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_TypeSearchWord)->Unit(benchmark::kMillisecond);

// The window with the rows of a list the page holds, as the page hands it to them.
struct ListWindow : Window {
    TicketListState list;
    ListWindow()
    {
        list.applyLoaded(tickets());
        model.setTickets(list.tickets, QStringLiteral("u0"));
        view->doItemsLayout();
    }
    void show()
    {
        model.setTickets(list.tickets, QStringLiteral("u0"));
        paint();
        benchmark::DoNotOptimize(frame.constBits());
    }
};

// A live message on a ticket far down the list: it joins the ticket, the ticket moves to the top,
// and the rows follow (one row changed and moved, not all made again).
void BM_LiveMessage(benchmark::State& state)
{
    ListWindow w;
    TicketListState& list = w.list;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    int step = 0;
    for (auto _ : state) {
        const QString at = start.addSecs(step).toString(Qt::ISODateWithMs);
        const QJsonObject data{{QStringLiteral("id"), QStringLiteral("live%1").arg(step)},
                               {QStringLiteral("ticketId"), list.tickets.at(kTickets / 3).id},
                               {QStringLiteral("content"), QStringLiteral("Still broken")},
                               {QStringLiteral("isInternal"), false},
                               {QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), QStringLiteral("u7")},
                                                                      {QStringLiteral("email"), QStringLiteral("p@corp.example")},
                                                                      {QStringLiteral("name"), QStringLiteral("P")}}},
                               {QStringLiteral("attachments"), QJsonArray()},
                               {QStringLiteral("createdAt"), at},
                               {QStringLiteral("updatedAt"), at}};
        ++step;
        list.applyFrame(QJsonObject{{QStringLiteral("type"), QStringLiteral("ticket_message")}, {QStringLiteral("data"), data}});
        w.show();
    }
}
BENCHMARK(BM_LiveMessage)->Unit(benchmark::kMillisecond);

// A reload lands with the list as it was: the rows stay.
void BM_ReloadLands(benchmark::State& state)
{
    ListWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        QList<Ticket> fresh = tickets();
        state.ResumeTiming();
        w.list.applyLoaded(std::move(fresh));
        w.show();
    }
}
BENCHMARK(BM_ReloadLands)->Unit(benchmark::kMillisecond);

// The staff inbox at 10,000 tickets, one of them a conversation of 8,000 messages: the list's
// arrival on the window's thread once the worker handed it over (taken, rows made, laid out,
// painted), with its rows made on the window (arg 0), the worker's entries matched to the tickets
// as when live changes were kept in them (arg 1), or the worker's rows swapped in as made (arg 2).
QList<Ticket> inboxOf(int count)
{
    QList<Ticket> out;
    while (out.size() < count) out += tickets();
    out.resize(count);
    for (qsizetype i = 0; i < out.size(); ++i) out[i].id = QStringLiteral("t%1").arg(i);
    Ticket& big = out.first();
    const TicketMessage first = big.messages.first();
    for (int m = 0; m < 8000; ++m) {
        TicketMessage copy = first;
        copy.id = QStringLiteral("big%1").arg(m);
        copy.createdAt = first.createdAt.addSecs(-8000 + m);
        big.messages.insert(big.messages.size() - 1, copy);
    }
    ticket_rules::sortTickets(out);
    return out;
}

void BM_InboxArrives(benchmark::State& state)
{
    const int way = int(state.range(0));
    const QString viewer = QStringLiteral("u0");
    const QList<Ticket> loaded = inboxOf(10000);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        w->model.setTickets({}, viewer);
        TicketListState list;
        QList<Ticket> fresh = loaded;
        std::optional<TicketRowsHandover> rows;
        if (way > 0) rows = handOverTicketRows(fresh, w->model.rowsFor(viewer));
        // Only the window's work is timed, not the workers freeing what the setting up dropped.
        platform::workerPool().waitForDone();
        state.ResumeTiming();
        const bool kept = list.applyLoaded(std::move(fresh));
        if (rows) w->model.takeLoaded(list.tickets, viewer, std::move(*rows), way == 2 && !kept);
        else w->model.setTickets(list.tickets, viewer);
        w->view->doItemsLayout();
        w->paint();
        benchmark::DoNotOptimize(w->frame.constBits());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InboxArrives)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A reload of the inbox at 10,000 tickets landing on the rows on show, scrolled half way with a
// row current: every ticket comes as a new copy, two of them changed (a new message that moves
// one to the top, another's status); the worker's rows, made from the entries held, swapped in.
void BM_InboxReloadLands(benchmark::State& state)
{
    const QString viewer = QStringLiteral("u0");
    const QList<Ticket> loaded = inboxOf(10000);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        w->model.setTickets({}, viewer);
        TicketListState list;
        list.applyLoaded(QList<Ticket>(loaded));
        w->model.takeLoaded(list.tickets, viewer, handOverTicketRows(list.tickets, w->model.rowsFor(viewer)), true);
        w->view->doItemsLayout();
        w->view->setCurrentIndex(w->model.index(5000));
        w->view->verticalScrollBar()->setValue(w->view->verticalScrollBar()->maximum() / 2);
        QList<Ticket> fresh = loaded;
        TicketMessage said = fresh[7000].messages.last();
        said.id = QStringLiteral("reloaded");
        said.createdAt = said.createdAt.addYears(1);
        fresh[7000].messages.append(said);
        fresh[7000].updatedAt = said.createdAt;
        fresh[3000].status = TicketStatus::IN_PROGRESS;
        ticket_rules::sortTickets(fresh);
        TicketRowsHandover rows = handOverTicketRows(fresh, w->model.rowsFor(viewer), w->model.entries());
        platform::workerPool().waitForDone();
        state.ResumeTiming();
        const bool kept = list.applyLoaded(std::move(fresh));
        w->model.takeLoaded(list.tickets, viewer, std::move(rows), !kept);
        w->view->doItemsLayout();
        w->paint();
        benchmark::DoNotOptimize(w->frame.constBits());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InboxReloadLands)->Unit(benchmark::kMillisecond);

// The first letter typed in the inbox's search at 10,000 tickets, rows handed over by the worker.
void BM_InboxFirstKey(benchmark::State& state)
{
    const QString viewer = QStringLiteral("u0");
    const QList<Ticket> loaded = inboxOf(10000);
    for (auto _ : state) {
        state.PauseTiming();
        Window w;
        TicketListState list;
        list.applyLoaded(QList<Ticket>(loaded));
        w.model.takeLoaded(list.tickets, viewer, handOverTicketRows(list.tickets, w.model.rowsFor(viewer)), true);
        w.view->doItemsLayout();
        // What the arrival left to the workers is done long before a key is typed.
        platform::workerPool().waitForDone();
        state.ResumeTiming();
        w.model.setFilter(QStringLiteral("p"));
        w.view->doItemsLayout();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_InboxFirstKey)->Unit(benchmark::kMillisecond);

// The inbox's reply at 10,000 tickets read as the worker reads it (decoded, sorted and made into
// rows): the time, and the memory it takes at its peak and keeps once read (megabytes
// above what the process held before; the peak is the kernel's high-water mark, reset first).
void BM_InboxDecode(benchmark::State& state)
{
    QJsonArray list;
    for (const Ticket& t : inboxOf(10000)) list.append(t.toJson().toObject());
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("data"), list}}).toJson(QJsonDocument::Compact);
    list = QJsonArray();
    double peak = 0, kept = 0;
    for (auto _ : state) {
        support_api::TicketList read;
        {
            ApiService::RawReply reply;  // the reply's own copy of the bytes, freed once read
            reply.status = 200;
            reply.contentType = "application/json";
            reply.body = QByteArray(body.constData(), body.size());
            bench_memory::startPeak();
            const double before = bench_memory::statusMegabytes("VmRSS") - reply.body.size() / 1048576.0;
            read = support_api::readTicketList(std::exchange(reply, {}), {}, TicketRowsFor{QStringLiteral("u0"), true, QString(), false});
            bench_memory::trim();
            peak = bench_memory::statusMegabytes("VmHWM") - before;
            kept = bench_memory::statusMegabytes("VmRSS") - before;
        }
        benchmark::DoNotOptimize(read.tickets.constData());
    }
    state.counters["reply_MB"] = body.size() / 1048576.0;
    state.counters["peak_MB"] = peak;
    state.counters["kept_MB"] = kept;
}
BENCHMARK(BM_InboxDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

// A flood of live messages on the inbox at 10,000 tickets: 2,000 frames, half of them on the
// conversation of 8,000 messages, the rest spread over the list, then the rows follow. Applied
// one frame at a time (arg 0) or as the burst they arrive in (arg 1).
void BM_MessageFlood(benchmark::State& state)
{
    const bool burst = state.range(0) == 1;
    const QList<Ticket> loaded = inboxOf(10000);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QList<QJsonObject> frames;
    for (int i = 0; i < 2000; ++i) {
        const QString at = start.addMSecs(i).toString(Qt::ISODateWithMs);
        const QJsonObject data{{QStringLiteral("id"), QStringLiteral("live%1").arg(i)},
                               {QStringLiteral("ticketId"), i % 2 ? QStringLiteral("t0") : QStringLiteral("t%1").arg((i * 7919) % 10000)},
                               {QStringLiteral("content"), QStringLiteral("Still broken")},
                               {QStringLiteral("isInternal"), false},
                               {QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), QStringLiteral("u7")},
                                                                      {QStringLiteral("email"), QStringLiteral("p@corp.example")},
                                                                      {QStringLiteral("name"), QStringLiteral("P")}}},
                               {QStringLiteral("attachments"), QJsonArray()},
                               {QStringLiteral("createdAt"), at},
                               {QStringLiteral("updatedAt"), at}};
        frames.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("ticket_message")}, {QStringLiteral("data"), data}});
    }
    for (auto _ : state) {
        state.PauseTiming();
        Window w;
        TicketListState list;
        list.applyLoaded(QList<Ticket>(loaded));
        w.model.takeLoaded(list.tickets, QStringLiteral("u0"), handOverTicketRows(list.tickets, w.model.rowsFor(QStringLiteral("u0"))), true);
        w.view->doItemsLayout();
        state.ResumeTiming();
        if (burst) {
            list.applyFrames(frames);
        } else {
            for (const QJsonObject& frame : std::as_const(frames)) list.applyFrame(frame);
        }
        w.model.setTickets(list.tickets, QStringLiteral("u0"));
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_MessageFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
