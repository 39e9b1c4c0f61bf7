// The engagement calendar's availability for a year with 2,000 approved bookings (visits of one to
// eight hours at any start, a tenth of them innovation exchanges with their reserved half-days):
// indexing the loaded list, then every cell of the year view and of the twelve month pages, as a
// reload after a realtime event does before the calendar paints again. Goal: under 20 ms.
#include "calendar/availability_rules.h"

#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kBookings = 2000;
const QDate kFirst{2025, 1, 1};

QList<Booking> yearOfBookings()
{
    QList<Booking> out;
    out.reserve(kBookings);
    for (int i = 0; i < kBookings; ++i) {
        Booking b;
        b.id = QStringLiteral("bk_%1").arg(i);
        b.date = QDateTime(kFirst.addDays((i * 7919) % 365), QTime(0, 0));
        b.startTime = QStringLiteral("%1:%2").arg(8 + i % 9, 2, 10, QLatin1Char('0')).arg((i % 4) * 15, 2, 10, QLatin1Char('0'));
        b.duration = VisitDuration(i % 8);
        b.status = i % 11 == 0 ? BookingStatus::UNDER_REVIEW : BookingStatus::APPROVED;
        b.engagementType = i % 10 == 0 ? EngagementType::INNOVATION_EXCHANGE : EngagementType::ORVO_VISIT;
        b.companyName = QStringLiteral("Company %1").arg(i);
        out.append(b);
    }
    return out;
}

void BM_YearAvailability(benchmark::State& state)
{
    const QList<Booking> bookings = yearOfBookings();
    const availability::Viewer viewer{UserRole::USER, QDate(2025, 3, 10)};
    for (auto _ : state) {
        const availability::Availability a(bookings);
        int open = 0;
        for (QDate d = kFirst; d.year() == kFirst.year(); d = d.addDays(1)) {
            open += a.yearCell(d, viewer).tappable;
            open += a.monthCell(d, viewer).tappable;
        }
        benchmark::DoNotOptimize(open);
    }
}
BENCHMARK(BM_YearAvailability)->Unit(benchmark::kMillisecond);

// Only indexing the list (what every load costs before any cell is drawn).
void BM_IndexBookings(benchmark::State& state)
{
    const QList<Booking> bookings = yearOfBookings();
    for (auto _ : state) {
        const availability::Availability a(bookings);
        benchmark::DoNotOptimize(a.reservations().size());
    }
}
BENCHMARK(BM_IndexBookings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
