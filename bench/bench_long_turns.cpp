// The window thread's longest turn where a page held it longest at scale, offscreen, against the
// stand-in backend run on a thread of its own (its work is not the window's):
//   users_many        the users page with 20,000 accounts and 20,000 access requests, from the
//                     page's requests to every card made;
//   users_huge_name   the users page whose first account's name is 10 MB;
//   invite_huge_name  the public attendee page whose visitor's name is 10 MB (consent step and
//                     badge), and the badge with a short name as what the page costs anyway;
//   sheet_ahead       the account sheet built ahead after a signed-in window is made (from 2 s after
//                     the first page to 4.5 s after it, the sheet made at 2.5 s);
//   support_storm     the staff inbox of 2,000 tickets under 33,000 ticket_message frames over 20 s (the
//                     stand-in of a debug build takes longer than the client waits to list 10,000).
// Reported with the longest single event of the window's thread ("longest_event_ms", goal under
// 50 ms; its event type and receiver class on standard error) and how many events held the window
// longer than a frame ("events_over_16ms").
//   build/run/bench/bench_long_turns [--benchmark_filter=users]     (a build with -DORVO_BENCH=ON)
#include "admin/ui/users_screen.h"
#include "await.h"
#include "chat_storm.h"
#include "core/api_config.h"
#include "core/api_service.h"
#include "core/motion.h"
#include "invites/ui/invite_screen.h"
#include "my_app.h"
#include "realtime_events.h"
#include "realtime_fixture.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "session/token_storage.h"
#include "shell/registry.h"
#include "shell/ui/router.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"
#include "support/ui/tickets_page.h"
#include "support/ui/ticket_list_view.h"
#include "timed_application.h"
#include "widget_bench_main.h"
#include "ui/card_column.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

using Timed = TimedApplication<QApplication>;

Timed* timed() { return static_cast<Timed*>(QCoreApplication::instance()); }

template <typename Condition>
bool waitFor(Condition condition, int ms = 60000)
{
    QElapsedTimer wait;
    wait.start();
    while (!condition() && wait.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}


void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

// The stand-in backend on a thread of its own; what a case asks of it runs there.
class ServerThread {
public:
    ServerThread()
    {
        thread_.start();
        context_.moveToThread(&thread_);
        run([this] {
            backend_ = std::make_unique<standin::StandInBackend>();
            listening_ = backend_->listen();
        });
    }
    ~ServerThread()
    {
        run([this] {
            storm_.reset();
            backend_.reset();
        });
        thread_.quit();
        thread_.wait();
    }
    template <typename F>
    void run(F&& f)
    {
        QMetaObject::invokeMethod(&context_, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
    bool listening() const { return listening_; }
    standin::StandInBackend& backend() { return *backend_; }
    QString origin()
    {
        QString out;
        run([&] { out = backend_->origin().toString(); });
        return out;
    }
    void answer(const QString& path, QByteArray body)
    {
        run([&] {
            standin::Override reply;
            reply.body = std::move(body);
            reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
            backend_->setOverride("GET", path, reply);
        });
    }
    // A storm of chat frames to the user's sockets about one ticket; stormDone() once it ended.
    void startStorm(const QString& type, int count, int seconds, const QString& userId, const QString& ticketId)
    {
        stormDone_ = false;
        run([&] {
            storm_ = std::make_unique<standin::ChatStorm>(*backend_, type, count, seconds);
            QObject::connect(storm_.get(), &standin::ChatStorm::finished, &context_, [this] { stormDone_ = true; });
            storm_->start(userId, ticketId);
        });
    }
    bool stormDone() const { return stormDone_; }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<standin::StandInBackend> backend_;
    std::unique_ptr<standin::ChatStorm> storm_;
    bool listening_ = false;
    std::atomic<bool> stormDone_ = false;
};

// A signed-in window over the router, as the client has it, talking to the threaded stand-in.
struct SignedInWindow {
    test::RealtimeFixture fakes;  // the plug-ins' fakes (its own stand-in stays idle)
    ServerThread server;
    QString userId;
    std::unique_ptr<AuthProvider> auth;
    QWidget window;
    Router* router = nullptr;

    explicit SignedInWindow(const QString& role)
    {
        ApiConfig::setBaseUrlForTesting(server.origin());
        registerFeatures(Registry::instance());
        QString token;
        server.run([&] {
            standin::StandInUser user;
            user.email = u"bench.viewer"_s;
            user.name = u"Bench Viewer"_s;
            user.password = u"pw-bench"_s;
            user.roles = {role};
            userId = server.backend().addUser(user).value(u"id"_s).toString();
            token = server.backend().sessionFor(userId);
        });
        test::await(ApiService::instance().setSessionCookie(u"auth_session="_s + token));
        test::await(TokenStorage::instance().saveToken(token));
        auth = std::make_unique<AuthProvider>();
        waitFor([this] { return !auth->isLoading(); });
        AppContext::setAuth(auth.get());
        window.resize(1280, 820);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        router = new Router(*auth, &window);
        column->addWidget(router->widget());
        fakes.window->viewWidget = &window;
        window.show();
    }
    ~SignedInWindow()
    {
        AppContext::reset();
        delete router;
        settle(100);
    }
    template <typename T>
    T* page()
    {
        T* p = nullptr;
        waitFor([&] { return (p = qobject_cast<T*>(router->currentPage())) != nullptr; });
        return p;
    }
};

struct Longest {
    double ms = 0;
    int overFrame = 0;
    QByteArray what;
    void take()
    {
        Timed* app = timed();
        if (double(app->longestNs) / 1e6 > ms) {
            ms = double(app->longestNs) / 1e6;
            what = app->longestWhat;
        }
        overFrame = std::max(overFrame, app->overFrame);
    }
    void report(benchmark::State& state, const char* name) const
    {
        state.counters["longest_event_ms"] = ms;
        state.counters["events_over_16ms"] = overFrame;
        std::fprintf(stderr, "%s: the longest event was %s\n", name, what.constData());
    }
};

QJsonObject account(int i, const QString& name, const QString& status)
{
    return QJsonObject{{u"id"_s, u"usr_many_%1_%2"_s.arg(status).arg(i)}, {u"email"_s, u"person.%1"_s.arg(i)}, {u"name"_s, name},
                       {u"role"_s, u"USER"_s}, {u"roles"_s, QJsonArray{u"USER"_s}}, {u"areas"_s, QJsonArray()},
                       {u"accessStatus"_s, status}, {u"isActive"_s, true}, {u"mustChangePassword"_s, false},
                       {u"createdAt"_s, u"2025-11-11T09:00:00.000Z"_s}};
}

QByteArray accounts(int count, const QString& status, const QString& firstName = {})
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) list.append(account(i, i == 0 && !firstName.isEmpty() ? firstName : u"Person %1"_s.arg(i), status));
    return QJsonDocument(QJsonObject{{u"users"_s, list}}).toJson(QJsonDocument::Compact);
}

QString hugeName() { return u"Huge name "_s + u"Longwords "_s.repeated(1024 * 1024); }

// The users page from its requests to every card made (the accounts' and the requests').
void usersPage(benchmark::State& state, const char* name, QByteArray users, QByteArray pending)
{
    Longest longest;
    for (auto _ : state) {
        SignedInWindow w(u"ADMIN"_s);
        w.server.answer(u"/api/auth/users"_s, users);
        w.server.answer(u"/api/auth/users/pending"_s, pending);
        settle(300);
        timed()->reset();
        QElapsedTimer total;
        total.start();
        w.router->go(u"/app/users"_s);
        auto* screen = w.page<UsersScreen>();
        const QRegularExpression pendingCard(u"^pending_"_s);
        const bool done = waitFor([&] {
            if (!screen || screen->isLoading()) return false;
            auto* cards = screen->findChild<CardColumn*>(u"usersCards"_s);
            return cards && cards->count() == screen->users().size()
                   && screen->findChildren<QWidget*>(pendingCard).size() >= screen->pending().size();
        });
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
        settle(300);
        if (!done) state.SkipWithError("the users page did not show its cards");
        longest.take();
    }
    longest.report(state, name);
}

void BM_UsersMany(benchmark::State& state)
{
    usersPage(state, "users_many", accounts(20000, u"APPROVED"_s), accounts(20000, u"PENDING"_s));
}
BENCHMARK(BM_UsersMany)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_UsersHugeName(benchmark::State& state)
{
    usersPage(state, "users_huge_name", accounts(20, u"APPROVED"_s, hugeName()), accounts(0, u"PENDING"_s));
}
BENCHMARK(BM_UsersHugeName)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The public attendee page from its request to the view shown (the consent step, or the badge).
void BM_InviteHugeName(benchmark::State& state)
{
    const bool consented = state.range(0) != 0;
    const bool huge = state.range(1) != 0;
    const QJsonObject record{{u"id"_s, u"att_huge"_s},
                             {u"name"_s, huge ? hugeName() : u"Ana Maria Lima"_s},
                             {u"position"_s, u"Guest"_s},
                             {u"shortCode"_s, u"HUGE01"_s},
                             {u"imageRightsAccepted"_s, consented},
                             {u"booking"_s, QJsonObject{{u"id"_s, u"bk_huge"_s},
                                                        {u"companyName"_s, u"Company"_s},
                                                        {u"date"_s, QDate::currentDate().toString(Qt::ISODate)},
                                                        {u"startTime"_s, u"10:00"_s},
                                                        {u"duration"_s, u"TWO_HOURS"_s}}}};
    const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
    Longest longest;
    for (auto _ : state) {
        SignedInWindow w(u"USER"_s);
        w.server.answer(u"/api/bookings/attendee/HUGE01"_s, body);
        settle(300);
        timed()->reset();
        QElapsedTimer total;
        total.start();
        w.router->go(u"/b/HUGE01"_s);
        auto* screen = w.page<InviteScreen>();
        const InviteScreen::View wanted = consented ? InviteScreen::View::badge : InviteScreen::View::consent;
        const bool done = waitFor([&] { return screen && screen->view() == wanted; });
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
        settle(500);
        if (!done) state.SkipWithError("the attendee page did not show its view");
        longest.take();
    }
    const std::string label = std::string(consented ? "badge" : "consent") + (huge ? ", 10 MB name" : ", short name");
    state.SetLabel(label);
    longest.report(state, ("invite " + label).c_str());
}
// Arguments: the view (0 the consent step, 1 the badge), the name (1 of 10 MB, 0 a short one).
BENCHMARK(BM_InviteHugeName)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The account sheet built ahead: a quiet signed-in page, timed from 2 s after it was asked for
// to 4.5 s after (the sheet is made 2.5 s after the signed-in frame).
void BM_SheetAhead(benchmark::State& state)
{
    Longest longest;
    for (auto _ : state) {
        SignedInWindow w(u"USER"_s);
        QElapsedTimer since;
        since.start();
        w.router->go(u"/app/notifications"_s);
        waitFor([&] { return since.elapsed() >= 2000; });
        timed()->reset();
        waitFor([&] { return since.elapsed() >= 4500; });
        state.SetIterationTime(2.5);
        longest.take();
    }
    longest.report(state, "sheet_ahead");
}
BENCHMARK(BM_SheetAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The staff inbox of 2,000 tickets under a storm of 33,000 ticket_message frames over 20 s.
void BM_SupportStorm(benchmark::State& state)
{
    Longest longest;
    for (auto _ : state) {
        SignedInWindow w(u"SUPPORT"_s);
        QString ticketId;
        w.server.run([&] {
            standin::StandInUser requester;
            requester.email = u"rita.requester"_s;
            requester.name = u"Rita Requester"_s;
            requester.roles = {u"USER"_s};
            const QString owner = w.server.backend().addUser(requester).value(u"id"_s).toString();
            standin::StandInData& data = w.server.backend().data();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (int i = 0; i < 2000; ++i) {
                const QString id = data.newId(u"tk"_s);
                const QString at = now.addSecs(-60 * i).toString(Qt::ISODateWithMs);
                QJsonArray messages;
                for (int m = 0; m < 2; ++m)
                    messages.append(QJsonObject{{u"id"_s, data.newId(u"msg"_s)}, {u"content"_s, u"Message %1 of ticket %2"_s.arg(m).arg(i)},
                                                {u"isInternal"_s, false}, {u"ticketId"_s, id}, {u"authorId"_s, owner},
                                                {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null},
                                                {u"createdAt"_s, at}, {u"updatedAt"_s, at}});
                data.tickets.add(QJsonObject{
                    {u"id"_s, id}, {u"title"_s, u"Ticket %1"_s.arg(i)}, {u"description"_s, u"About ticket %1"_s.arg(i)},
                    {u"reference"_s, u"TCK-%1"_s.arg(i, 5, 10, QLatin1Char('0'))}, {u"status"_s, i % 5 == 4 ? u"RESOLVED"_s : u"OPEN"_s},
                    {u"priority"_s, u"MEDIUM"_s}, {u"category"_s, u"QUESTION"_s}, {u"platform"_s, QJsonValue::Null},
                    {u"deviceInfo"_s, QJsonValue::Null}, {u"createdById"_s, owner}, {u"assignedToId"_s, QJsonValue::Null},
                    {u"attachments"_s, QJsonArray()}, {u"messages"_s, messages}, {u"createdAt"_s, at}, {u"updatedAt"_s, at},
                    {u"closedAt"_s, QJsonValue::Null}});
                if (i == 0) ticketId = id;
            }
        });
        w.router->go(u"/app/support"_s);
        auto* screen = w.page<TicketsPage>();
        // The support page may be the viewer's first page, loaded before the tickets were there.
        if (screen) screen->load();
        const bool listed = waitFor([&] { return screen && screen->listModel()->rowCount() > 0; });
        bool socket = false;
        waitFor([&] {
            w.server.run([&] {
                socket = !standin::RealtimeEvents::sockets(w.server.backend(), standin::RealtimeEvents::Channel::Chat, w.userId).isEmpty();
            });
            return socket;
        });
        settle(1000);
        if (!listed || !socket) {
            std::fprintf(stderr, "support_storm: listed %d (%d loads, %d tickets, %s), socket %d\n", int(listed), screen ? screen->loadsDone() : -1,
                         screen ? int(screen->state().tickets.size()) : -1,
                         screen && screen->state().error ? qPrintable(*screen->state().error) : "no error", int(socket));
            state.SkipWithError("the inbox did not list its tickets or open its socket");
            return;
        }
        timed()->reset();
        w.server.startStorm(u"ticket_message"_s, 33000, 20, w.userId, ticketId);
        waitFor([&] { return w.server.stormDone(); }, 40000);
        settle(1000);
        state.SetIterationTime(20);
        longest.take();
    }
    longest.report(state, "support_storm");
}
BENCHMARK(BM_SupportStorm)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks<Timed>(argc, argv); }
