// The users page's list at 200,000 accounts (as orvo-hostile-server --lists 200000 sends it): reading
// the reply on the worker into what the page keeps. Reports the time and, as counters that do not
// depend on the machine's load, how many users the result keeps and the heap bytes it holds. The
// argument is how many users are kept: 200 (the page's cards, what it keeps) or all 200,000 (what
// it kept while it held the whole list).
#include "admin/admin_api.h"
#include "admin/admin_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "process_memory.h"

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

}  // namespace

BENCHMARK_MAIN();
