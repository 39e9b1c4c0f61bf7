// A ticket's conversation of 10,000 messages, offscreen: opening it, timed from the reply's bytes
// to the newest page painted (the reply parsed as the API client parses it, the ticket decoded,
// the newest page laid out and painted: goal under 100 ms), and one frame painted while
// scrolling through all 10,000 once every older page has been added (goal: under 8 ms). Run on
// one core: taskset -c 0 build/bench-ui/bench/bench_ticket_chat.
#include "widget_bench_main.h"
#include "core/motion.h"
#include "ticket_chat/chat_channel.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/ticket_chat_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <QTimer>
#include <QCoro/QCoroTimer>

using namespace orvo;

namespace {

constexpr int kMessages = 10000;

QJsonObject person(const QString& id)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("email"), id + QStringLiteral("@orvo.example")}, {QStringLiteral("name"), id}};
}

QJsonObject bigTicket()
{
    static const QStringList texts{QStringLiteral("Hello, the projector in room B shows no signal."),
                                   QStringLiteral("Could you try another cable?"),
                                   QStringLiteral("Tried it, still nothing. The input light blinks orange twice and then stays off, "
                                                  "which the manual says means the source is not detected at all."),
                                   QStringLiteral("OK"),
                                   QStringLiteral("We are sending someone now.")};
    QJsonArray messages;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kMessages; ++i) {
        const QString at = start.addSecs(qint64(i) * 600).toString(Qt::ISODateWithMs);
        messages.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)},
                                    {QStringLiteral("content"), texts.at(i % texts.size())},
                                    {QStringLiteral("isInternal"), false},
                                    {QStringLiteral("ticketId"), QStringLiteral("t1")},
                                    {QStringLiteral("author"), person(i % 2 ? QStringLiteral("me") : QStringLiteral("agent"))},
                                    {QStringLiteral("attachments"), QJsonArray()},
                                    {QStringLiteral("readAt"), at},
                                    {QStringLiteral("createdAt"), at},
                                    {QStringLiteral("updatedAt"), at}});
    }
    return {{QStringLiteral("id"), QStringLiteral("t1")}, {QStringLiteral("title"), QStringLiteral("Projector")},
            {QStringLiteral("description"), QStringLiteral("No signal")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
            {QStringLiteral("priority"), QStringLiteral("HIGH")}, {QStringLiteral("category"), QStringLiteral("BUG")},
            {QStringLiteral("createdBy"), person(QStringLiteral("me"))}, {QStringLiteral("attachments"), QJsonArray()},
            {QStringLiteral("messages"), messages}, {QStringLiteral("createdAt"), start.toString(Qt::ISODateWithMs)},
            {QStringLiteral("updatedAt"), start.toString(Qt::ISODateWithMs)}};
}

// Answers the ticket from memory: at once, or when released (held). The reply's bytes are parsed
// as the API client parses them, on the window's thread.
class MemoryChannel : public ChatChannel {
public:
    QByteArray reply = QJsonDocument(bigTicket()).toJson(QJsonDocument::Compact);
    bool hold = false;
    QTimer release;  // started: the held reply arrives
    MemoryChannel()
    {
        release.setSingleShot(true);
        release.setInterval(0);
    }
    QCoro::Task<QJsonObject> get(QString) override
    {
        if (hold) co_await release;
        QJsonObject parsed = QJsonDocument::fromJson(reply).object();
        co_return parsed;
    }
    QCoro::Task<QJsonObject> post(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> patch(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> uploadFile(QString, QString) override { co_return QJsonObject(); }
    void listen(const QString&) override {}
};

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

}  // namespace

int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
