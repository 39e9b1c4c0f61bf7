// The users page's list at 200,000 accounts (as orvo-hostile-server --lists 200000 sends it): reading
// the reply on the worker into what the page keeps. Reports the time and, as counters that do not
// depend on the machine's load, how many users the result keeps and the heap bytes it holds. The
// argument is how many users are kept: 200 (the page's cards, what it keeps) or all 200,000 (what
// it kept while it held the whole list).
//
// In a build with the widgets, also the page's list of cards: adding a slice of 8 cards to a list
// that already holds 0, 96 or 192 (the time of the turn that adds it, laid out and painted), and
// the window made narrower and wider again with 200 cards, each in a box layout (as the page had
// it) and in the card column (as it has it now).
#include "admin/admin_api.h"
#include "admin/admin_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "process_memory.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#if defined(ORVO_BENCH_WIDGETS)
#include "ui/card_column.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "widget_bench_main.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#endif

using namespace orvo;

namespace {

constexpr int kUsers = 200000;

QJsonObject usersReply()
{
    QJsonArray users;
    for (int i = 0; i < kUsers; ++i)
        users.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("usr_many_%1").arg(i)},
                                 {QStringLiteral("email"), QStringLiteral("person.%1").arg(i)},
                                 {QStringLiteral("name"), QStringLiteral("Person %1").arg(i)},
                                 {QStringLiteral("role"), QStringLiteral("USER")}, {QStringLiteral("roles"), QJsonArray{QStringLiteral("USER")}},
                                 {QStringLiteral("areas"), QJsonArray()}, {QStringLiteral("accessStatus"), QStringLiteral("APPROVED")},
                                 {QStringLiteral("isActive"), true}, {QStringLiteral("mustChangePassword"), false},
                                 {QStringLiteral("createdAt"), QStringLiteral("2025-11-11T09:00:00.000Z")}});
    return QJsonObject{{QStringLiteral("users"), users}};
}

void BM_ReadUsers(benchmark::State& state)
{
    const QJsonObject reply = usersReply();
    qsizetype kept = 0;
    double heldBytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        admin_rules::ListedUsers users = admin_rules::usersOf(reply, state.range(0));
        heldBytes = double(mallinfo2().uordblks) - double(before);
        kept = users.first.size();
        benchmark::DoNotOptimize(users.total);
        state.PauseTiming();
        users = {};
        state.ResumeTiming();
    }
    state.counters["users_kept"] = double(kept);
    state.counters["held_MB"] = heldBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadUsers)->Arg(200)->Arg(kUsers)->Unit(benchmark::kMillisecond);

// The reply's text read as the page's worker reads it, from the bytes that arrived to the 200
// users kept: the time, and the memory it takes at its peak and keeps once read (megabytes above
// what the process held before, the reply's own bytes not counted; the peak is the kernel's
// high-water mark, reset first). Argument 1: read one account at a time (admin_api::readUsers);
// 0: parsed whole first, as get() and usersOf did.
void BM_ReadUsersReply(benchmark::State& state)
{
    const QByteArray body = QJsonDocument(usersReply()).toJson(QJsonDocument::Compact);
    const bool oneByOne = state.range(0) != 0;
    double peak = 0, kept = 0;
    for (auto _ : state) {
        admin_rules::ListedUsers read;
        {
            ApiService::RawReply reply;  // the reply's own copy of the bytes, freed once read
            reply.status = 200;
            reply.contentType = "application/json";
            reply.body = QByteArray(body.constData(), body.size());
            bench_memory::startPeak();
            const double before = bench_memory::statusMegabytes("VmRSS");
            if (oneByOne) {
                read = *admin_api::readUsers(std::exchange(reply, {}), 200);
            } else {
                const ApiService::RawReply whole = std::exchange(reply, {});
                read = admin_rules::usersOf(ApiService::mapReply(whole), 200);
            }
            bench_memory::trim();
            peak = bench_memory::statusMegabytes("VmHWM") - before;
            kept = bench_memory::statusMegabytes("VmRSS") - before;
        }
        benchmark::DoNotOptimize(read.first.constData());
    }
    state.counters["reply_MB"] = body.size() / 1048576.0;
    state.counters["peak_MB"] = peak;
    state.counters["kept_MB"] = kept;
}
BENCHMARK(BM_ReadUsersReply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

#if defined(ORVO_BENCH_WIDGETS)

// A card of the users page's shape: a framed box with its own style, the initial, two cut lines,
// a role chip, a divider, the joined date and four icon buttons.
QWidget* userCard(int i)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("user_%1").arg(i));
    card->setStyleSheet(QStringLiteral("QFrame#user_%1 { background: #ffffff; border: 1px solid #d0d0d0; border-radius: 12px; }").arg(i));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(16, 14, 12, 10);
    auto* top = new QHBoxLayout;
    auto* badge = new QLabel(QStringLiteral("P"), card);
    badge->setFixedSize(40, 40);
    badge->setStyleSheet(QStringLiteral("background: #e0f0e0; color: #208020; border-radius: 20px;"));
    top->addWidget(badge);
    auto* texts = new QVBoxLayout;
    auto* name = new orvo::ElidedLabel(card);
    name->setFullText(QStringLiteral("Person %1").arg(i));
    texts->addWidget(name);
    auto* handle = new orvo::ElidedLabel(card);
    handle->setFullText(QStringLiteral("@person.%1").arg(i));
    handle->setStyleSheet(QStringLiteral("color: #707070;"));
    texts->addWidget(handle);
    top->addLayout(texts, 1);
    auto* chip = new QLabel(QStringLiteral("USER"), card);
    chip->setStyleSheet(QStringLiteral("QLabel { background: #e0f0e0; color: #208020; border-radius: 8px; padding: 2px 8px; }"));
    top->addWidget(chip);
    v->addLayout(top);
    auto* line = new QFrame(card);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #e0e0e0; border: none;"));
    v->addWidget(line);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Joined Nov 11, 2025"), card));
    foot->addStretch(1);
    for (const char* icon : {"admin_panel_settings", "verified", "lock_reset", "delete_outline"}) {
        auto* b = new QToolButton(card);
        b->setIcon(orvo::MaterialIcon::icon(QString::fromLatin1(icon), QColor(0x40, 0x40, 0x40), 20));
        b->setAutoRaise(true);
        foot->addWidget(b);
    }
    v->addLayout(foot);
    return card;
}

// The page's scroll area and its list, with the cards in a box layout (0) or in a card column (1).
struct CardsPage {
    QScrollArea area;
    QWidget* host = new QWidget;
    QVBoxLayout* list = new QVBoxLayout(host);
    orvo::CardColumn* column = nullptr;
    QList<QWidget*> cards;
    QImage frame{1000, 700, QImage::Format_ARGB32_Premultiplied};

    explicit CardsPage(bool inColumn)
    {
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSpacing(12);
        if (inColumn) {
            column = new orvo::CardColumn(host);
            column->setSpacing(12);
            column->setScrollArea(&area);
            list->addWidget(column);
        }
        list->addStretch(1);
        area.setWidget(host);
        area.resize(1000, 700);
        area.show();
    }
    void add(int count)
    {
        for (int k = 0; k < count; ++k) {
            QWidget* card = userCard(int(cards.size()));
            cards.append(card);
            if (column) {
                column->addCard(card);
            } else {
                card->setParent(host);
                list->insertWidget(int(cards.size()) - 1, card);
            }
        }
    }
    void dropLast(int count)
    {
        for (int k = 0; k < count; ++k) delete cards.takeLast();
        settle();
    }
    // The turn that follows: the layouts' requests handled and the viewport painted.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QPainter p(&frame);
        area.render(&p);
    }
};

void BM_AddCardSlice(benchmark::State& state)
{
    CardsPage page(state.range(1) != 0);
    page.add(int(state.range(0)));
    page.settle();
    for (auto _ : state) {
        page.add(8);
        page.settle();
        state.PauseTiming();
        page.dropLast(8);
        state.ResumeTiming();
    }
    state.SetLabel(state.range(1) ? "card column" : "box layout");
}
BENCHMARK(BM_AddCardSlice)->ArgsProduct({{0, 96, 192}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_NarrowerAndWider(benchmark::State& state)
{
    CardsPage page(state.range(0) != 0);
    page.add(200);
    page.settle();
    for (auto _ : state) {
        page.area.resize(880, 700);
        page.settle();
        page.area.resize(1000, 700);
        page.settle();
    }
    state.SetLabel(state.range(0) ? "card column" : "box layout");
}
BENCHMARK(BM_NarrowerAndWider)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

#if defined(ORVO_BENCH_WIDGETS)
int main(int argc, char** argv)
{
    return orvo::bench::runWidgetBenchmarks(argc, argv);
}
#else
BENCHMARK_MAIN();
#endif
