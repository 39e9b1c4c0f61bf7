// The advanced dashboard with a year of figures, offscreen at 1280x820: laying the whole panel out
// and painting one frame of the window (goal: under 8 ms), and a change of filter once its reply is
// in: the sections rebuilt from the new reply, laid out and painted (goal: under 16 ms).
#include "widget_bench_main.h"
#include "core/api_service.h"
#include "core/motion.h"
#include "dashboard/advanced_dashboard_state.h"
#include "dashboard/ui/advanced_dashboard.h"

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

// A year of statistics: thirteen months, every distribution and block filled; `salt` varies the
// counts as another filter would.
QJsonObject yearOfStats(int salt)
{
    // The salt enters only some of the figures below, so two replies differ in part of their
    // counts while their structure and most of their keys stay the same.
    QJsonArray trend, usage, top;
    const QDate first(2025, 1, 1);
    for (int m = 0; m < 13; ++m) {
        const QString month = first.addMonths(m).toString(QStringLiteral("yyyy-MM"));
        // Count runs from 40 to 69 and approved from 20 to 39, so approved stays below count. For
        // m = 5 and salt 1 they are 40 + 36 % 30 = 46 and 20 + 26 % 20 = 26.
        trend.append(QJsonObject{{"month", month}, {"count", 40 + (m * 7 + salt) % 30}, {"approved", 20 + (m * 5 + salt) % 20}});
        usage.append(QJsonObject{{"month", month}, {"engagements", 30 + m % 9}, {"events", 8 + (m + salt) % 5}, {"roomBookings", 60 + m}});
    }
    // The salt shifts the names too: salt 1 lists clients 1 to 10 and salt 2 clients 2 to 11, with
    // visits falling from 30 to 21 either way.
    for (int i = 0; i < 10; ++i)
        top.append(QJsonObject{{"company", QStringLiteral("Client %1 Holdings").arg(i + salt)}, {"visits", 30 - i}});
    QJsonObject hourSlots, domains, experiences, verticals, formats, rooms;
    // Eleven slots, 08:00 to 18:00, zero-padded so that the object's sorted keys are also in time
    // order.
    for (int h = 8; h < 19; ++h)
        hourSlots.insert(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')), (h * 13 + salt) % 40 + 1);
    // The remainder is taken before the cast, so a large hash still fits an int, and the added 1
    // keeps every count above zero. A hash with remainder 48 gives 50 at salt 1 and wraps to 1 at
    // salt 2.
    for (const char* k : {"AI", "CLOUD", "SECURITY", "DATA", "IOT", "5G", "QUANTUM"})
        domains.insert(QLatin1String(k), int((qHash(QLatin1String(k)) + salt) % 50) + 1);
    for (const char* k : {"ROBOTICS", "VR_TOUR", "AI_LAB", "CLOUD_DEMO", "SMART_STORE", "DRONES", "HOLOGRAM"})
        experiences.insert(QLatin1String(k), int((qHash(QLatin1String(k)) + salt) % 60) + 1);
    for (const char* k : {"BANKING", "RETAIL", "HEALTH", "ENERGY", "TELECOM", "GOVERNMENT", "AGRIBUSINESS"})
        verticals.insert(QLatin1String(k), int((qHash(QLatin1String(k)) + salt) % 70) + 1);
    // No salt here or in the rooms, so these two blocks are equal in every reply.
    for (const char* k : {"EVENT", "ORVO_VISIT", "INNOVATION_EXCHANGE", "HACKATHON"})
        formats.insert(QLatin1String(k), QJsonObject{{"mediaCents", 1500000 + int(qHash(QLatin1String(k)) % 900000)}, {"eventos", 12}});
    for (const char* k : {"MAIN_HALL", "BOARD_ROOM", "AGILE_SPACE", "LAB", "STUDIO", "LOUNGE"})
        rooms.insert(QLatin1String(k), QJsonObject{{"taxa", double(qHash(QLatin1String(k)) % 100)}, {"minutos", 6000}});
    // Totals that depend on the salt move with their parts: 480 engagements, 140 + salt events and
    // 900 room bookings make 1520 + salt.
    return QJsonObject{
        {"periodStart", "2025-01-01"}, {"totalBookings", 620 + salt}, {"uniqueClients", 140}, {"newClients", 38}, {"avgAttendees", 17.4},
        {"activityByKind", QJsonObject{{"engagements", 480}, {"events", 140 + salt}, {"roomBookings", 900}, {"total", 1520 + salt}}},
        {"statusBreakdown", QJsonObject{{"created", 20}, {"underReview", 31}, {"needEdit", 9}, {"needReschedule", 4}, {"approved", 510},
                                        {"notApproved", 46}}},
        {"attendees", QJsonObject{{"fillRate", 86.2}, {"expected", 9800}}},
        {"daysOccupied", QJsonObject{{"total", 240}, {"setup", 22}}},
        {"cycle", QJsonObject{{"avgDaysToDecision", 3.4}, {"awaitingDecision", 51}, {"rescheduled", 12}, {"reopened", 7}}},
        {"monthlyTrend", trend}, {"spaceUsage", usage}, {"topCompanies", top}, {"timeSlotDistribution", hourSlots},
        {"techDomainDistribution", domains}, {"demoSelectionDistribution", experiences}, {"verticalDistribution", verticals},
        {"clientsByRelationship", QJsonObject{{"NEW_CLIENT", 38}, {"RETURNING_CLIENT", 102}}},
        {"costs", QJsonObject{{"totalCents", 412345600}, {"itensTotais", 900}, {"itensSemPreco", 40}, {"itensComParceiro", 120},
                              {"diasParaCotar", 2.5}, {"diasParaCotarComParceiro", 4.1}, {"diasParaEnviar", 6.3}, {"porFormato", formats}}},
        {"roomOccupancy", QJsonObject{{"porSala", rooms}}},
        {"fitConversion", QJsonObject{{"avaliadas", 300}, {"agendadas", 210}, {"aprovadas", 170}, {"scoreMedioAprovado", 19.2},
                                      {"scoreMedioNaoAprovado", 13.8}}},
    };
}

// The verdicts add up to the count: 40 + 80 + 110 + 70 = 300.
const QJsonObject kFit{{"count", 300}, {"averageScore", 17.9}, {"readyToRace", 120},
                       {"byVerdict", QJsonObject{{"NOT_READY", 40}, {"QUALIFYING", 80}, {"RACE", 110}, {"CHAMPIONSHIP", 70}}},
                       {"averageByDimension", QJsonObject{{"problem", 4.2}, {"sponsorship", 3.1}, {"ambiguity", 2.7}, {"timing", 3.9},
                                                          {"openness", 4.5}}}};
// Categories and priorities each add up to the total of 420.
const QJsonObject kTickets{{"total", 420}, {"esperandoSuporte", 12}, {"semResposta", 3}, {"resolvidos", 380},
                           {"horasAtePrimeiraResposta", 2.4}, {"horasAteResolver", 40.0},
                           {"porCategoria", QJsonObject{{"BUG", 120}, {"FEATURE_REQUEST", 90}, {"QUESTION", 150}, {"OTHER", 60}}},
                           {"porPrioridade", QJsonObject{{"LOW", 200}, {"MEDIUM", 120}, {"HIGH", 80}, {"URGENT", 20}}}};

// The panel is a child of the window, which deletes it, so the pointer here owns nothing. The
// window is declared first because the panel's initializer takes its address.
struct Window {
    QWidget window;
    AdvancedDashboard* panel;
    QImage frame{1280, 820, QImage::Format_ARGB32_Premultiplied};
    Window() : panel(new AdvancedDashboard(ApiService::instance(), false, &window))
    {
        window.resize(1280, 820);
        // The window has no layout of its own, so the panel's size is set by hand.
        panel->setGeometry(0, 0, 1280, 820);
        window.show();
        // The replies are handed straight to the state, so no measured figure includes waiting for
        // a server.
        panel->state().applyReplies(yearOfStats(0), kFit, kTickets);
        settle();
    }
    // Delivers the pending layout requests of all widgets at once, without a full turn of the
    // event loop; posted events of other types stay queued.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    void paint()
    {
        // The painter ends when this method returns, before the caller reads the image's pixels.
        QPainter p(&frame);
        window.render(&p);
    }
};

void BM_LayOutAndPaint(benchmark::State& state)
{
    Window w;
    // Even steps ask for 1280 px and odd ones for 1279.
    int step = 0;
    for (auto _ : state) {
        // A new width makes every grid lay its cards out again.
        w.panel->setGeometry(0, 0, 1280 - (step++ % 2), 820);
        Window::settle();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaint)->Unit(benchmark::kMillisecond);

void BM_FilterChangeRepaint(benchmark::State& state)
{
    Window w;
    // Built before the loop so that making the JSON is not timed. The window opens with salt 0, so
    // the first reply applied is already a different one, and alternating the two keeps each later
    // one different from the last.
    const QJsonObject replies[2] = {yearOfStats(1), yearOfStats(2)};
    int step = 0;
    for (auto _ : state) {
        w.panel->state().applyReplies(replies[step++ % 2], kFit, kTickets);
        Window::settle();
        w.paint();
        benchmark::DoNotOptimize(w.frame.constBits());
    }
}
BENCHMARK(BM_FilterChangeRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

// Widgets need a QApplication before the first is made, which BENCHMARK_MAIN() would not create.
int main(int argc, char** argv) { return orvo::bench::runWidgetBenchmarks(argc, argv); }
