// Decoding a booking list reply of 10,000 realistic bookings into Booking values, against
// QJsonDocument::fromJson of the same bytes alone. Goal: the whole decode, as the client does it
// (readBookingList: the reply's bytes read straight into Booking values), costs at most 1.5 times
// the parse. The way it was done before (QJsonDocument, then Booking::fromJson per element) is
// timed too, for comparison.
#include "bookings/booking.h"
#include "bookings/booking_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>

using namespace orvo;

namespace {

// Also the count each decoding benchmark checks its result against, and the number of items behind
// the rates reported per second.
constexpr int kBookings = 10000;

// A reply like the backend's: every column present, null when empty, instants in UTC with
// milliseconds, days of engagements as UTC midnights.
QByteArray bookingListReply()
{
    // A fixed seed repeats the same draws on each run, so timings of one build are taken over the
    // same bytes. Adding, removing or moving a draw changes what is generated after it.
    QRandomGenerator rng(20250310);
    const QStringList companies{"Acme Bank", "Globex Retail", "Initech Health", "Umbrella Pharma", "Stark Industries",
                                "Wayne Logistics", "Tyrell Systems", "Cyberdyne Energy"};
    const QStringList people{"Ana Lima", "Bruno Costa", "Carla Souza", "Diego Alves", "Elisa Rocha", "Felipe Nunes"};
    const auto pick = [&](const QStringList& list) { return list.at(int(rng.bounded(list.size()))); };
    // Offset 0 gives 2025-01-06T00:00:00.000Z. The time is appended as text, so no time zone
    // conversion can shift the day.
    const auto day = [&](int offset) {
        return QDate(2025, 1, 6).addDays(offset).toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z");
    };
    // Offsets may be negative: a booking on day 0 is created at offset -30, which is 2024-11-01.
    // The time of day is drawn anew at each call.
    const auto instant = [&](int offset) {
        return QDateTime(QDate(2024, 12, 1).addDays(offset), QTime(int(rng.bounded(24)), int(rng.bounded(60)),
                                                                   int(rng.bounded(60)), int(rng.bounded(1000))), Qt::UTC)
            .toString(Qt::ISODateWithMs);
    };
    const QJsonValue null(QJsonValue::Null);

    QJsonArray bookings;
    for (int i = 0; i < kBookings; ++i) {
        // One draw settles the kind, so the cases exclude each other: 0 to 59 is a one-day
        // engagement, 60 to 84 a multi-day one, 85 to 99 an event, or about 60, 25 and 15 percent.
        const int kindDraw = int(rng.bounded(100));
        const bool event = kindDraw >= 85;
        const bool multiDay = !event && kindDraw >= 60;
        const int dayOffset = int(rng.bounded(365));
        // A multi-day booking gets 1 to 3 days, so it can still last a single day; its endDate
        // then equals its date instead of being null.
        const int days = multiDay ? 1 + int(rng.bounded(3)) : 1;
        const QString company = pick(companies);
        const QString requester = pick(people);
        QJsonArray eventDates;
        // With dayOffset 10 and days 3 the list holds January 16, 17 and 18, and endDate below, at
        // offset 10 + 3 - 1, is the 18th as well.
        for (int d = 0; d < days; ++d) eventDates.append(day(dayOffset + d));
        QJsonArray attendees;
        // The bound n is drawn once in the loop's initialiser, not at each test, giving 0 to 3
        // attendees. Only the first one has a role, so both the text and the null form occur.
        for (int a = 0, n = int(rng.bounded(4)); a < n; ++a) {
            attendees.append(QJsonObject{{"id", QStringLiteral("cmatt%1x%2").arg(i).arg(a)},
                                         {"shortCode", QStringLiteral("K%1").arg(rng.bounded(10000))},
                                         {"name", pick(people)},
                                         {"email", QStringLiteral("visitor%1.%2@example.com").arg(i).arg(a)},
                                         {"role", a == 0 ? QJsonValue("CTO") : null},
                                         {"position", null}});
        }
        // QJsonObject keeps its members sorted by key, so the reply carries them in alphabetical
        // order and not in the order written here.
        QJsonObject b{
            {"id", QStringLiteral("cm7k2x9bq%1").arg(i, 6, 10, QLatin1Char('0'))},
            {"date", day(dayOffset)},
            {"endDate", multiDay ? QJsonValue(day(dayOffset + days - 1)) : null},
            {"startTime", QStringLiteral("%1:00").arg(9 + int(rng.bounded(8)), 2, 10, QLatin1Char('0'))},
            {"endTime", QStringLiteral("17:00")},
            {"duration", QStringList{"TWO_HOURS", "FOUR_HOURS", "EIGHT_HOURS"}.at(int(rng.bounded(3)))},
            {"status", QStringList{"CREATED", "UNDER_REVIEW", "APPROVED", "APPROVED", "CANCELLED"}.at(int(rng.bounded(5)))},
            {"reviewReason", rng.bounded(2) ? QJsonValue("NEW") : null},
            {"kind", event ? "EVENT" : "ENGAGEMENT"},
            {"eventName", event ? QJsonValue("Quarterly town hall") : null},
            {"totalDays", days},
            {"bufferBefore", multiDay ? 1 : 0},
            {"bufferAfter", multiDay ? 1 : 0},
            {"prepStartDate", null},
            {"eventDates", eventDates},
            {"engagementType", event ? null : QJsonValue(multiDay ? "INNOVATION_EXCHANGE" : "ORVO_VISIT")},
            {"requesterName", requester},
            {"employeeId", QStringLiteral("E%1").arg(100000 + rng.bounded(900000))},
            {"vertical", QStringList{"BFSI", "RETAIL_CPG", "HI_TECH", "MANUFACTURING"}.at(int(rng.bounded(4)))},
            {"organizationName", company},
            {"organizationType", QStringList{"PARTNER", "EXISTING_CUSTOMER", "PROSPECT"}.at(int(rng.bounded(3)))},
            {"organizationTypeOther", null},
            {"organizationDescription", QStringLiteral("%1 is a leading company in its market.").arg(company)},
            {"objectiveInterest", QStringLiteral("Explore automation and data platforms with the innovation team.")},
            {"targetAudience", QJsonArray{"EXECUTIVES", "TECHNICAL_TEAM"}},
            {"demoSelections", QJsonArray{"robotics", "digital-twin"}},
            {"techDomains", QJsonArray{"AI", "CLOUD"}},
            {"areaBrief", multiDay ? QJsonValue(QJsonObject{{"BUSINESS", QJsonObject{{"goal", "Pipeline"}}}}) : null},
            {"qarnAccount", null},
            {"budgetSubmittedAt", null},
            {"fitAssessments", QJsonArray{QJsonObject{{"id", QStringLiteral("fit%1").arg(i)},
                                                      {"totalScore", int(rng.bounded(30))},
                                                      {"verdict", "READY"},
                                                      {"canProceed", true},
                                                      {"createdAt", instant(dayOffset)}}}},
            {"questionnaireAnswers", QJsonObject{{"q1", "yes"}, {"q2", 3}}},
            {"requiresAlignmentCall", rng.bounded(2) == 1},
            {"accountName", company},
            {"companyName", company},
            {"companySector", "Finance"},
            {"companyVertical", null},
            {"companySize", "1000+"},
            {"contactName", pick(people)},
            {"contactEmail", QStringLiteral("contact%1@example.com").arg(i)},
            {"contactPhone", "+55 11 5555-0100"},
            {"contactPosition", "Director"},
            {"venue", null},
            {"expectedAttendees", 5 + int(rng.bounded(40))},
            {"overallTheme", null},
            {"lastInnovationDay", null},
            {"eventType", event ? QJsonValue("ZUV") : null},
            {"partnerName", null},
            {"dealStatus", "QARN"},
            {"attachHeadApproval", false},
            {"attachments", QJsonArray{}},
            {"approvedAt", null},
            {"approvedById", null},
            {"rejectionReason", null},
            {"rejectedAt", null},
            {"rejectedById", null},
            {"previousDate", null},
            {"previousStartTime", null},
            {"editRequestMessage", null},
            {"rescheduleRequestMessage", null},
            {"cancellationReason", null},
            {"cancelledAt", null},
            {"cancelledById", null},
            {"originalBookingId", null},
            {"rescheduledToId", null},
            {"interestArea", "Automation"},
            {"businessGoal", "Close the renewal"},
            {"additionalNotes", null},
            {"attendees", attendees},
            {"createdById", QStringLiteral("cmusr%1").arg(rng.bounded(500))},
            {"createdAt", instant(dayOffset - 30)},
            {"updatedAt", instant(dayOffset - 10)},
        };
        bookings.append(b);
    }
    // Compact leaves out indentation and line breaks, so the readers are not timed on skipping
    // white space.
    return QJsonDocument(QJsonObject{{"bookings", bookings}}).toJson(QJsonDocument::Compact);
}

// Built on the first call and kept until the process ends, so the benchmarks can hold the
// reference and all of them read identical bytes. main asks for it before running them, which
// keeps the generation out of the timings.
const QByteArray& reply()
{
    static const QByteArray bytes = bookingListReply();
    return bytes;
}

// Each benchmark times producing its result; freeing the result happens with the clock stopped,
// the same way in both, so the comparison is of the work of decoding.
void BM_ParseOnly(benchmark::State& state)
{
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        // The document is emptied here because its own destructor runs at the end of the pass,
        // after the clock has been started again.
        doc = QJsonDocument();
        state.ResumeTiming();
    }
    // Each pass handles the whole reply, so the totals are passes times bookings and passes times
    // bytes; the library turns them into rates.
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Reading the list as the client does, keeping every member or only the calendar's.
void readList(benchmark::State& state, BookingFields fields)
{
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        // The fields argument is all that differs between the two benchmarks that call this, so
        // the gap between their times is the cost of the members kept.
        BookingListRead read = readBookingList(bytes, fields);
        benchmark::DoNotOptimize(read);
        state.PauseTiming();
        if (read.bookings.size() != kBookings) state.SkipWithError("not every booking decoded");
        // A booking counted in slowReads did not go the direct way this benchmark is meant to
        // time, so even one of them marks the run as failed instead of letting a misleading time
        // through.
        if (read.slowReads != 0) state.SkipWithError("bookings read through QJsonDocument");
        read = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadBookingList(benchmark::State& state) { readList(state, BookingFields::all); }

// The engagement calendar's reading: only what it indexes and shows is kept of each booking.
void BM_ReadCalendarBookings(benchmark::State& state) { readList(state, BookingFields::calendar); }

// The approvals queue's reading: only what its rows show is kept, and each booking is handed over
// as it is read (the queue cuts it to its row) instead of being kept in a list.
void BM_ReadQueueBookingsOneByOne(benchmark::State& state)
{
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        QStringList ids;
        // take keeps the id and lets the rest of the booking go, so no list of whole bookings
        // builds up. restart empties ids, so that bookings handed over before a reading begins
        // again are not counted twice. Both capture ids by reference, which must therefore outlive
        // the reading.
        const BookingSink sink{.take = [&ids](Booking&& b) { ids.append(std::move(b.id)); }, .restart = [&ids] { ids.clear(); }};
        BookingListRead read = readBookingList(bytes, BookingFields::queue, sink);
        benchmark::DoNotOptimize(ids);
        state.PauseTiming();
        // The count is taken from ids, since the bookings went to the sink; the returned value is
        // used only for slowReads.
        if (ids.size() != kBookings) state.SkipWithError("not every booking decoded");
        if (read.slowReads != 0) state.SkipWithError("bookings read through QJsonDocument");
        ids = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ParseAndFromJson(benchmark::State& state)
{
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        // The document is a temporary that goes at the end of this statement; the array shares its
        // data and keeps it alive for the loop below.
        QJsonArray list = QJsonDocument::fromJson(bytes).object().value(QLatin1StringView("bookings")).toArray();
        QList<Booking> bookings;
        // Room for the whole list is made at once, so the timing has no repeated growing and
        // moving of bookings in it.
        bookings.reserve(list.size());
        // as_const picks the const iterators, without which the loop could detach the shared array
        // and copy it.
        for (const QJsonValue& v : std::as_const(list)) bookings.append(Booking::fromJson(v.toObject()));
        benchmark::DoNotOptimize(bookings);
        state.PauseTiming();
        if (bookings.size() != kBookings) state.SkipWithError("not every booking decoded");
        bookings = {};
        // The parsed array is released with the clock stopped too, as the document is in
        // BM_ParseOnly.
        list = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// main looks up BM_ParseOnly and BM_ReadBookingList by these names as strings, so renaming either
// one silently drops the closing comparison. The unit has to stay milliseconds, because
// RatioReporter divides by 1e3 to get seconds.
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBookingList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCalendarBookings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadQueueBookingsOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndFromJson)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of each benchmark to compare them after the run: the median of
// the repetitions when there are several (--benchmark_repetitions), else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Both maps are keyed by the benchmark's function name and filled together, so a name found in
    // one is also in the other.
    std::map<std::string, double> seconds, cpuSeconds;
    // Names whose median has been stored; a single repetition reported afterwards can no longer
    // overwrite it.
    std::set<std::string> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Times in seconds (every benchmark here reports milliseconds).
            const double real = run.GetAdjustedRealTime() / 1e3, cpu = run.GetAdjustedCPUTime() / 1e3;
            // The function name alone, without the suffixes the library adds to a full run name
            // for arguments or repetitions, so main can find it by the plain name.
            const std::string& name = run.run_name.function_name;
            // Without a median each repetition replaces the one before, so the last one stands
            // until a median arrives. Other aggregates, such as the mean or the standard
            // deviation, match neither branch and are ignored.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians.count(name)) {
                seconds[name] = real;
                cpuSeconds[name] = cpu;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians.insert(name);
                seconds[name] = real;
                cpuSeconds[name] = cpu;
            }
        }
        // The base class prints the usual table; without this call the results would be gathered
        // but not shown.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv, so what is left over is unknown to it
    // and ends the program with 1 before the input is generated.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("input: %d bookings, %.1f MB of JSON\n", kBookings, reply().size() / 1e6);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto parse = reporter.seconds.find("BM_ParseOnly");
    const auto decode = reporter.seconds.find("BM_ReadBookingList");
    // Either one can be absent, for instance when --benchmark_filter leaves it out. There is then
    // nothing to compare, which is not an error.
    if (parse == reporter.seconds.end() || decode == reporter.seconds.end()) return 0;
    const double ratio = decode->second / parse->second;
    // The unrounded ratio decides: 45 ms against 30 ms is 1.50 and met, while 1.504 is printed as
    // 1.50x and yet NOT met. The verdict is only printed; the exit code is 0 either way.
    std::printf("decode %.1f ms / parse %.1f ms = %.2fx (goal: at most 1.50x) %s\n", decode->second * 1e3,
                parse->second * 1e3, ratio, ratio <= 1.5 ? "met" : "NOT met");
    // On a busy machine the wall clock waits for other processes too: the CPU times say more.
    const double cpuDecode = reporter.cpuSeconds["BM_ReadBookingList"], cpuParse = reporter.cpuSeconds["BM_ParseOnly"];
    // The lookups by operator[] cannot have added zero entries here, since both names were found
    // in seconds above and cpuSeconds is filled alongside it.
    std::printf("cpu: decode %.1f ms / parse %.1f ms = %.2fx\n", cpuDecode * 1e3, cpuParse * 1e3, cpuDecode / cpuParse);
    return 0;
}
