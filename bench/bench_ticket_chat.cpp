// A ticket's conversation of 10,000 messages, offscreen: opening it, timed from the reply's bytes
// to the newest page painted (the reply parsed as the API client parses it, the ticket decoded,
// the newest page laid out and painted: goal under 100 ms), and one frame painted while
// scrolling through all 10,000 once every older page has been added (goal: under 8 ms).
// Under load: a ticket whose title and one message are 10 MB each, opened; floods of live frames
// (2,000 messages, 44,500 read marks) handed over in bursts of 100 as a socket's reads hand them,
// each burst followed by a frame, with the longest burst and its frame ("longest_turn_ms") beside
// the total; one live message listing 200,000 files; one key typed into the composer holding 20 and 20,000 characters (at its end and at
// its start), 200 keys typed at machine speed into it (the time per key), 20,000 characters
// pasted at once and a new font for a draft of 15,000 characters of joined emoji (each with the
// longest turn until the field has measured every word; for the new font also the longest single
// event of the window's thread, "longest_event_ms", its event type and receiver on standard
// error: the font change itself, a paint, a slice of measuring). The goal for
// every turn of the window's thread: under 50 ms. Run on one core: taskset -c 0 build/bench-ui/bench/bench_ticket_chat.
#include "timed_application.h"
#include "widget_bench_main.h"
#include "core/api_service.h"
#include "core/motion.h"
#include "core/off_thread.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ticket_chat/chat_channel.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ui/wrapping_text_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <benchmark/benchmark.h>
#include <QTimer>
#include <QCoro/QCoroTimer>

using namespace orvo;

namespace {

using Timed = TimedApplication<QApplication>;

constexpr int kMessages = 10000;

QJsonObject person(const QString& id)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("email"), id + QStringLiteral("@orvo.example")}, {QStringLiteral("name"), id}};
}

QJsonObject bigTicket(int count = kMessages, qsizetype hugeBytes = 0)
{
    static const QStringList texts{QStringLiteral("Hello, the projector in room B shows no signal."),
                                   QStringLiteral("Could you try another cable?"),
                                   QStringLiteral("Tried it, still nothing. The input light blinks orange twice and then stays off, "
                                                  "which the manual says means the source is not detected at all."),
                                   QStringLiteral("OK"),
                                   QStringLiteral("We are sending someone now.")};
    QJsonArray messages;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        const QString at = start.addSecs(qint64(i) * 600).toString(Qt::ISODateWithMs);
        const bool huge = hugeBytes > 0 && i == count - 2;
        messages.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)},
                                    {QStringLiteral("content"), huge ? QString(hugeBytes, QLatin1Char('w')) : texts.at(i % texts.size())},
                                    {QStringLiteral("isInternal"), false},
                                    {QStringLiteral("ticketId"), QStringLiteral("t1")},
                                    {QStringLiteral("author"), person(i % 2 ? QStringLiteral("me") : QStringLiteral("agent"))},
                                    {QStringLiteral("attachments"), QJsonArray()},
                                    {QStringLiteral("readAt"), at},
                                    {QStringLiteral("createdAt"), at},
                                    {QStringLiteral("updatedAt"), at}});
    }
    const QString title = hugeBytes > 0 ? QStringLiteral("Projector ") + QString(hugeBytes, QLatin1Char('w')) : QStringLiteral("Projector");
    return {{QStringLiteral("id"), QStringLiteral("t1")}, {QStringLiteral("title"), title},
            {QStringLiteral("description"), QStringLiteral("No signal")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
            {QStringLiteral("priority"), QStringLiteral("HIGH")}, {QStringLiteral("category"), QStringLiteral("BUG")},
            {QStringLiteral("createdBy"), person(QStringLiteral("me"))}, {QStringLiteral("attachments"), QJsonArray()},
            {QStringLiteral("messages"), messages}, {QStringLiteral("createdAt"), start.toString(Qt::ISODateWithMs)},
            {QStringLiteral("updatedAt"), start.toString(Qt::ISODateWithMs)}};
}

// Answers the ticket from memory: at once, or when released (held). The reply's bytes are mapped
// as the API client maps every reply (a large one parsed on a worker).
class MemoryChannel : public ChatChannel {
public:
    QByteArray reply;
    bool hold = false;
    QTimer release;  // started: the held reply arrives
    explicit MemoryChannel(const QJsonObject& ticket = bigTicket()) : reply(QJsonDocument(ticket).toJson(QJsonDocument::Compact))
    {
        release.setSingleShot(true);
        release.setInterval(0);
    }
    QCoro::Task<QJsonObject> get(QString) override
    {
        if (hold) co_await release;
        // A large reply is parsed on a worker, as ApiService parses every reply of
        // kOffThreadParseBytes or more; a small one here.
        auto parse = [bytes = reply] {
            const std::optional<QJsonValue> json = ApiService::parseJson(bytes);
            return json && json->isObject() ? json->toObject() : QJsonObject();
        };
        if (reply.size() < ApiService::kOffThreadParseBytes) co_return parse();
        co_return co_await offThread(std::move(parse));
    }
    QCoro::Task<QJsonObject> post(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> patch(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> uploadFile(QString, QString) override { co_return QJsonObject(); }
    void listen(const QString&) override {}
    void deliver(const QJsonObject& frame) { emit frameReceived(frame); }
};

// The signed-in user the chat hears live frames for ("me", who wrote every other message).
void signIn()
{
    static AuthProvider* auth = [] {
        auto* a = new AuthProvider;
        a->updateUser(person(QStringLiteral("me")));
        AppContext::setAuth(a);
        return a;
    }();
    (void)auth;
}

struct Window {
    QWidget window;
    TicketChatWidget* chat;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    explicit Window(std::shared_ptr<ChatChannel> channel)
    {
        window.resize(1280, 820);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        TicketChatWidget::Options options;
        options.channel = std::move(channel);
        chat = new TicketChatWidget(QStringLiteral("t1"), options, &window);
        layout->addWidget(chat);
        window.show();
    }
    void paint()
    {
        QPainter p(&frame);
        window.render(&p);
    }
    bool ready() const { return chat->conversationView()->isVisible() && chat->conversationView()->model()->rowCount() > 0; }
};

void BM_OpenNewestPage(benchmark::State& state)
{
    auto channel = std::make_shared<MemoryChannel>();
    channel->hold = true;
    for (auto _ : state) {
        Window w(channel);
        // The chat is built and waits for its reply.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        channel->release.start();
        while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OpenNewestPage)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_ScrollFrameOf10000(benchmark::State& state)
{
    Window w(std::make_shared<MemoryChannel>());
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    TicketConversation* c = w.chat->conversation();
    while (c->hasMoreMessages()) c->loadMore();
    w.chat->conversationView()->refresh();
    QCoreApplication::processEvents();
    if (c->messages().size() != kMessages) state.SkipWithError("not every message shown");
    QScrollBar* bar = w.chat->conversationView()->verticalScrollBar();
    int value = bar->maximum();
    for (auto _ : state) {
        value = value > 800 ? value - 137 : bar->maximum();
        bar->setValue(value);
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
    }
    state.counters["rows"] = w.chat->conversationView()->model()->rowCount();
}
BENCHMARK(BM_ScrollFrameOf10000)->Unit(benchmark::kMillisecond);

// A ticket whose title and next-to-last message hold 10 MB each: from the reply's bytes to the
// newest page painted; beside it the longest turn of the window (with its frame) from the reply
// until the long message's lines, wrapped off the window's thread, are back and painted
// ("longest_turn_ms").
void BM_OpenHugeTexts(benchmark::State& state)
{
    auto channel = std::make_shared<MemoryChannel>(bigTicket(60, 10 * 1024 * 1024));
    channel->hold = true;
    double longest = 0;
    for (auto _ : state) {
        Window w(channel);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        channel->release.start();
        const auto turn = [&longest] {
            QElapsedTimer took;
            took.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(took.nsecsElapsed()) / 1e6);
        };
        while (!w.ready()) turn();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        QElapsedTimer settled;
        settled.start();
        while (w.chat->conversationView()->conversationDelegate()->isWrapping() && settled.elapsed() < 10000) {
            QElapsedTimer took;
            took.start();
            QCoreApplication::processEvents();
            w.paint();
            longest = std::max(longest, double(took.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(BM_OpenHugeTexts)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

QJsonObject liveMessage(int i)
{
    const QString at = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(i).toString(Qt::ISODateWithMs);
    return {{QStringLiteral("type"), QStringLiteral("ticket_message")},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("id"), QStringLiteral("live%1").arg(i)},
                                                 {QStringLiteral("ticketId"), QStringLiteral("t1")},
                                                 {QStringLiteral("content"), QStringLiteral("Storm message %1").arg(i + 1)},
                                                 {QStringLiteral("isInternal"), false},
                                                 {QStringLiteral("author"), person(QStringLiteral("agent"))},
                                                 {QStringLiteral("attachments"), QJsonArray()},
                                                 {QStringLiteral("readAt"), QJsonValue::Null},
                                                 {QStringLiteral("createdAt"), at},
                                                 {QStringLiteral("updatedAt"), at}}}};
}

QJsonObject readMark(int i)
{
    const QString at = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addMSecs(i).toString(Qt::ISODateWithMs);
    return {{QStringLiteral("type"), QStringLiteral("message_read")},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("ticketId"), QStringLiteral("t1")},
                                                 {QStringLiteral("messageId"), QStringLiteral("m%1").arg(kMessages - 1)},
                                                 {QStringLiteral("readAt"), at}}}};
}

// A flood of `count` frames made by `frameAt`, handed over 100 at a time, each burst followed by
// the event loop's turn and a frame painted.
void flood(benchmark::State& state, int count, QJsonObject (*frameAt)(int))
{
    signIn();
    constexpr int kBurst = 100;
    double longest = 0;
    for (auto _ : state) {
        auto channel = std::make_shared<MemoryChannel>();
        Window w(channel);
        while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QElapsedTimer total;
        total.start();
        for (int from = 0; from < count; from += kBurst) {
            QElapsedTimer turn;
            turn.start();
            for (int i = from; i < std::min(count, from + kBurst); ++i) channel->deliver(frameAt(i));
            QCoreApplication::processEvents();
            w.paint();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
            if (qEnvironmentVariableIsSet("BENCH_TURNS")) fprintf(stderr, "turn %d: %.1f ms\n", from / kBurst, double(turn.nsecsElapsed()) / 1e6);
        }
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
    }
    state.counters["longest_turn_ms"] = longest;
}

void BM_FloodOfLiveMessages(benchmark::State& state) { flood(state, 2000, &liveMessage); }
BENCHMARK(BM_FloodOfLiveMessages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_FloodOfReadMarks(benchmark::State& state) { flood(state, 44500, &readMark); }
BENCHMARK(BM_FloodOfReadMarks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// One live message that lists 200,000 files (a broken or hostile peer): from the frame to the
// chat painted with the message's row, each turn of the window's thread a frame; the longest turn
// ("longest_turn_ms") beside the total.
void BM_MessageWithManyFiles(benchmark::State& state)
{
    signIn();
    QJsonObject frame = liveMessage(0);
    QJsonObject data = frame.value(QStringLiteral("data")).toObject();
    QJsonArray files;
    for (int i = 0; i < 200000; ++i) {
        files.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("f%1").arg(i)}, {QStringLiteral("fileName"), QStringLiteral("scan%1.pdf").arg(i)},
                                 {QStringLiteral("fileUrl"), QStringLiteral("/uploads/scan%1.pdf").arg(i)}, {QStringLiteral("fileSize"), 1024},
                                 {QStringLiteral("mimeType"), QStringLiteral("application/pdf")}, {QStringLiteral("uploadedById"), QStringLiteral("agent")},
                                 {QStringLiteral("createdAt"), data.value(QStringLiteral("createdAt"))}});
    }
    data.insert(QStringLiteral("attachments"), files);
    frame.insert(QStringLiteral("data"), data);
    double longest = 0;
    for (auto _ : state) {
        auto channel = std::make_shared<MemoryChannel>(bigTicket(60));
        Window w(channel);
        while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        const int rows = w.chat->conversationView()->model()->rowCount();
        QElapsedTimer total;
        total.start();
        channel->deliver(frame);
        do {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            w.paint();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
        } while (w.chat->conversationView()->model()->rowCount() == rows && total.elapsed() < 30000);
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
    }
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(BM_MessageWithManyFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// A line of words `size` characters long, as typed or pasted into the composer.
QString words(qsizetype size)
{
    QString text;
    while (text.size() < size) text += QStringLiteral("typing at machine speed ");
    text.truncate(size);
    return text;
}

// The key "a" pressed and released in `target`, as a person types it.
void typeA(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// One key typed into the composer that holds state.range(0) characters (a line of words), with
// the frame after it (from 1,000 characters on the field scrolls and paints its scroll bar).
void BM_KeyInComposer(benchmark::State& state)
{
    signIn();
    Window w(std::make_shared<MemoryChannel>(bigTicket(60)));
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WrappingTextEdit* composer = w.chat->composer();
    composer->setPlainText(words(state.range(0)));
    composer->moveCursorToEnd();
    composer->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        typeA(composer);
        QCoreApplication::processEvents();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
    }
}
BENCHMARK(BM_KeyInComposer)->Arg(20)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(200);

// One key typed at the start of the composer that holds state.range(0) characters (every line
// after the key's wraps again), with the frame after it.
void BM_KeyAtComposerStart(benchmark::State& state)
{
    signIn();
    Window w(std::make_shared<MemoryChannel>(bigTicket(60)));
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WrappingTextEdit* composer = w.chat->composer();
    composer->setPlainText(words(state.range(0)));
    composer->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        composer->setCursorPosition(0);
        typeA(composer);
        QCoreApplication::processEvents();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
    }
}
BENCHMARK(BM_KeyAtComposerStart)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(200);

// Keys typed at machine speed into the composer that holds state.range(0) characters: 200 keys
// arrive before the window turns (as queued key events do), then the window turns and paints once;
// the time per key.
void BM_KeysAtMachineSpeed(benchmark::State& state)
{
    signIn();
    Window w(std::make_shared<MemoryChannel>(bigTicket(60)));
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WrappingTextEdit* composer = w.chat->composer();
    const QString text = words(state.range(0));
    composer->setFocus();
    constexpr int kKeys = 200;
    for (auto _ : state) {
        composer->setPlainText(text);
        composer->moveCursorToEnd();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kKeys; ++i) typeA(composer);
        QCoreApplication::processEvents();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9 / kKeys);
        if (composer->toPlainText().size() != state.range(0) + kKeys) state.SkipWithError("keys lost");
    }
}
BENCHMARK(BM_KeysAtMachineSpeed)->Arg(20)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(20)->UseManualTime();

// Turns of the window's thread after a change to the composer, each with the frame after it: the
// change's own turn, then one per turn while the field still measures words it had estimated.
// Returns the longest turn (ms) and sets the total until the field is settled.
double turnsAfter(Window& w, WrappingTextEdit* composer, const std::function<void()>& change, double& settledMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer turn;
    turn.start();
    change();
    QCoreApplication::processEvents();
    w.paint();
    double longest = double(turn.nsecsElapsed()) / 1e6;
    while (composer->wrappedText().estimating()) {
        turn.restart();
        QCoreApplication::processEvents();
        w.paint();
        longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
    }
    benchmark::DoNotOptimize(w.frame.bits());
    settledMs = double(total.nsecsElapsed()) / 1e6;
    return longest;
}

// 20,000 characters pasted into the empty composer at once (the same four words over and over, and
// 20,000 characters of different words), with the frame after it; "longest_turn_ms" is the longest
// turn of the window's thread until the field has measured every word ("settled_ms").
void paste(benchmark::State& state, const QString& text)
{
    signIn();
    Window w(std::make_shared<MemoryChannel>(bigTicket(60)));
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WrappingTextEdit* composer = w.chat->composer();
    double longest = 0;
    double settled = 0;
    for (auto _ : state) {
        composer->clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        composer->insertPlainText(text);
        QCoreApplication::processEvents();
        w.paint();
        benchmark::DoNotOptimize(w.frame.bits());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        double total = 0;
        composer->clear();
        QCoreApplication::processEvents();
        longest = std::max(longest, turnsAfter(w, composer, [&] { composer->insertPlainText(text); }, total));
        settled = std::max(settled, total);
    }
    state.counters["longest_turn_ms"] = longest;
    state.counters["settled_ms"] = settled;
}

void BM_PasteInComposer(benchmark::State& state) { paste(state, words(20000)); }
BENCHMARK(BM_PasteInComposer)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_PasteOfDifferentWords(benchmark::State& state)
{
    QString text;
    for (int i = 0; text.size() < 20000; ++i) text += QStringLiteral("note%1 ").arg(i * 7919 % 100000);
    text.truncate(20000);
    paste(state, text);
}
BENCHMARK(BM_PasteOfDifferentWords)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// A draft of 15,000 characters of joined emoji in the composer, then its font changes (as a change
// of theme or language that brings another font does): the time until every word is measured
// again, and the longest turn of the window's thread on the way ("longest_turn_ms").
void BM_FontChangeWithEmojiDraft(benchmark::State& state)
{
    signIn();
    Window w(std::make_shared<MemoryChannel>(bigTicket(60)));
    while (!w.ready()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WrappingTextEdit* composer = w.chat->composer();
    composer->setPlainText(QStringLiteral(u"\U0001F469\u200D\U0001F469\u200D\U0001F467 ").repeated(1619));
    while (composer->wrappedText().estimating()) QCoreApplication::processEvents();
    const QFont base = composer->font();
    double longest = 0;
    double settled = 0;
    int round = 0;
    auto* app = static_cast<Timed*>(QCoreApplication::instance());
    app->reset();
    for (auto _ : state) {
        QFont font = base;
        font.setPointSizeF(base.pointSizeF() + 1 + round++ % 4);
        QElapsedTimer timer;
        timer.start();
        double total = 0;
        longest = std::max(longest, turnsAfter(w, composer, [&] { composer->setFont(font); }, total));
        settled = std::max(settled, total);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["longest_turn_ms"] = longest;
    state.counters["settled_ms"] = settled;
    state.counters["longest_event_ms"] = double(app->longestNs) / 1e6;
    std::fprintf(stderr, "font change: the longest event was %s\n", app->longestWhat.constData());
}
BENCHMARK(BM_FontChangeWithEmojiDraft)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks<Timed>(argc, argv); }
