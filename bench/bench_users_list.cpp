// The users page's list at 200,000 accounts (as orvo-hostile-server --lists 200000 sends it): reading
// the reply on the worker into what the page keeps. Reports the time and, as counters that do not
// depend on the machine's load, how many users the result keeps and the heap bytes it holds. The
// argument is how many users are kept: 200 (the page's cards, what it keeps) or all 200,000 (what
// it kept while it held the whole list).
#include "admin/admin_rules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <malloc.h>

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

}  // namespace

BENCHMARK_MAIN();
