// The dashboard page against the stand-in backend filled with the demo data: every figure of the
// Simple and Advanced tabs agrees with counts made here from the stand-in's own records, under
// several filters; failed loads (first and later, with and without a change of filter); loads that
// overlap; and the update check the page starts after its first frame.
#include "../approvals/approvals_fixture.h"
#include "admin_endpoints.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/l10n/locale_provider.h"
#include "core/l10n/short_figures.h"
#include "core/memory_release.h"
#include "dashboard/advanced_dashboard_state.h"
#include "dashboard/dashboard_format.h"
#include "dashboard/ui/advanced_dashboard.h"
#include "dashboard/ui/chart_views.h"
#include "dashboard/ui/dashboard_blocks.h"
#include "dashboard/ui/dashboard_screen.h"
#include "dashboard/ui/simple_panel.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "shell/ui/app_layout.h"
#include "ui/style.h"
#include "updates/universal_update_service.h"
#include "test_main.h"

#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// What the demo data holds for a filter, counted here from the stand-in's records.
struct Expected {
    int engagements = 0, events = 0, rooms = 0, approved = 0, notApproved = 0, pending = 0, thisMonth = 0, total = 0;
    int fits = 0, tickets = 0;
};

Expected count(RealtimeFixture& f, int days, const QString& kind)
{
    Expected e;
    const QDate today = QDate::currentDate();
    const QDate start = days > 0 ? today.addDays(-days) : QDate();
    for (const QJsonObject& b : f.backend->data().bookings.all()) {
        const QDate date = QDate::fromString(b.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        if (start.isValid() && date < start)
            continue;
        if (kind != u"all"_s && b.value(u"kind"_s).toString() != kind)
            continue;
        ++e.total;
        b.value(u"kind"_s).toString() == u"EVENT"_s ? ++e.events : ++e.engagements;
        const QString status = b.value(u"status"_s).toString();
        e.approved += status == u"APPROVED"_s;
        e.notApproved += status == u"NOT_APPROVED"_s;
        e.pending += status != u"APPROVED"_s && status != u"NOT_APPROVED"_s && status != u"CANCELLED"_s;
        e.thisMonth += date.year() == today.year() && date.month() == today.month();
    }
    if (kind == u"all"_s) {
        for (const QJsonObject& r : f.backend->data().roomBookings.all()) {
            const QDate date = QDate::fromString(r.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
            e.rooms += (!start.isValid() || date >= start) && r.value(u"status"_s).toString() != u"CANCELLED"_s;
        }
    }
    const QDateTime since = QDateTime::currentDateTimeUtc().addDays(-(days > 0 ? days : 3650));
    for (const QJsonObject& fit : f.backend->data().fitAssessments.all())
        e.fits += QDateTime::fromString(fit.value(u"createdAt"_s).toString(), Qt::ISODateWithMs) >= since;
    for (const QJsonObject& t : f.backend->data().tickets.all())
        e.tickets += QDateTime::fromString(t.value(u"createdAt"_s).toString(), Qt::ISODateWithMs) >= since;
    return e;
}

// The tiles' values of a section, in order.
QStringList tileValues(QWidget* within)
{
    QStringList out;
    if (!within)
        return out;
    for (StatTile* t : within->findChildren<StatTile*>())
        out << t->data().value;
    return out;
}

QString percent(int part, int whole)
{
    return QString::number(whole > 0 ? qRound64(part * 100.0 / whole) : 0) + u"%"_s;
}

QStringList requestsTo(RealtimeFixture& f, const QString& prefix)
{
    QStringList out;
    for (const auto& r : f.backend->requests())
        if (r.path.startsWith(prefix))
            out << r.path + u"?"_s + QString::fromLatin1(r.rawQuery);
    return out;
}

// The demo data's statistics with every count `count`, every amount in cents and every minute
// count 1e12, and every average, rate and span the backend works out -1 (a backend's "could not
// work it out"); the fit and ticket metrics alike.
void serveHugeFigures(RealtimeFixture& f, double count)
{
    const QStringList averages{u"avgAttendees"_s, u"fillRate"_s, u"avgDaysToDecision"_s, u"diasParaCotar"_s, u"diasParaCotarComParceiro"_s,
                               u"diasParaEnviar"_s, u"scoreMedioAprovado"_s, u"scoreMedioNaoAprovado"_s, u"averageScore"_s,
                               u"horasAtePrimeiraResposta"_s, u"problem"_s};
    const QStringList amounts{u"totalCents"_s, u"mediaCents"_s, u"minutos"_s, u"horasAteResolver"_s};
    std::function<QJsonValue(const QString&, const QJsonValue&)> swap = [&](const QString& key, const QJsonValue& v) -> QJsonValue {
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                it.value() = swap(it.key(), it.value());
            return o;
        }
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            for (qsizetype i = 0; i < a.size(); ++i)
                a[i] = swap(key, a.at(i));
            return a;
        }
        if (!v.isDouble() || key == u"taxa"_s)
            return v;
        return averages.contains(key) ? QJsonValue(-1) : amounts.contains(key) ? QJsonValue(1e12) : QJsonValue(count);
    };
    QJsonObject stats = standin::AdminEndpoints::dashboardStats(*f.backend, u"6months"_s, u"all"_s);
    stats.insert(u"fitConversion"_s, QJsonObject{{u"avaliadas"_s, 1}, {u"agendadas"_s, 1}, {u"aprovadas"_s, 1},
                                                 {u"scoreMedioAprovado"_s, 1}, {u"scoreMedioNaoAprovado"_s, 1}});
    stats.insert(u"costs"_s, QJsonObject{{u"totalCents"_s, 1}, {u"itensTotais"_s, 1}, {u"itensSemPreco"_s, 1}, {u"itensComParceiro"_s, 1},
                                         {u"diasParaCotar"_s, 1}, {u"diasParaCotarComParceiro"_s, 1}, {u"diasParaEnviar"_s, 1},
                                         {u"porFormato"_s, QJsonObject{{u"EVENT"_s, QJsonObject{{u"mediaCents"_s, 1}, {u"eventos"_s, 1}}}}}});
    const QJsonObject fit{{u"count"_s, 1}, {u"averageScore"_s, 1}, {u"readyToRace"_s, 1},
                          {u"byVerdict"_s, QJsonObject{{u"NOT_READY"_s, 1}, {u"RACE"_s, 1}}},
                          {u"averageByDimension"_s, QJsonObject{{u"problem"_s, 1}, {u"timing"_s, 1}}}};
    const QJsonObject tickets{{u"total"_s, 1}, {u"resolvidos"_s, 1}, {u"esperandoSuporte"_s, 1}, {u"semResposta"_s, 1},
                              {u"horasAtePrimeiraResposta"_s, 1}, {u"horasAteResolver"_s, 1},
                              {u"porCategoria"_s, QJsonObject{{u"BUG"_s, 1}}}, {u"porPrioridade"_s, QJsonObject{{u"LOW"_s, 1}}}};
    const auto serve = [&](const QString& path, const QJsonObject& body) {
        standin::Override reply;
        reply.body = QJsonDocument(swap(QString(), body).toObject()).toJson(QJsonDocument::Compact);
        f.backend->setOverride("GET", path, reply);
    };
    serve(u"/api/dashboard/stats"_s, stats);
    serve(u"/api/fit/metrics"_s, fit);
    serve(u"/api/tickets/metrics"_s, tickets);
}

}  // namespace

class TstDashboardScreens : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void simpleTabAgreesWithTheDemoData();
    void advancedTabAgreesWithTheDemoData_data();
    void advancedTabAgreesWithTheDemoData();
    void failedLoadsOfTheSimpleTab();
    void failedReloadUnderANewFilterSaysTheFiguresAreStale();
    void overlappingLoadsKeepTheLatest();
    void aReplyMakesAgainOnlyTheSectionsItChanges();
    void sectionFailuresStayInTheirBlocks();
    void hugeCountsShowWhereTheyLand();
    void updateDialogAfterTheFirstFrame();
    void chartsLandWhereTheGeometrySays();
    void valueLabelsFitTheirColumn_data();
    void valueLabelsFitTheirColumn();
    void refusalIsNotAConnectionFailure();
    void pageKeysWorkWhereverTheFocusIs_data();
    void pageKeysWorkWhereverTheFocusIs();
    void valuesStandClearOfTheirLabels_data();
    void valuesStandClearOfTheirLabels();
    void stripStartsAtItsFirstTile_data();
    void stripStartsAtItsFirstTile();
    void filtersButtonShowsItsCountAndArrow();
    void fadedListShowsItsCard();
    void advancedFitsANarrowWindow_data();
    void advancedFitsANarrowWindow();
    void resetKeepsThePageWhereItWas_data();
    void resetKeepsThePageWhereItWas();
    void hugeFiguresStayInsideTheWindow_data();
    void hugeFiguresStayInsideTheWindow();
    void simpleTabShowsHugeCountsInsideTheWindow_data();
    void simpleTabShowsHugeCountsInsideTheWindow();
    void leavingTheAdvancedTabGivesItsMemoryBack();

private:
    DashboardScreen* open();
    AdvancedDashboard* openAdvanced(DashboardScreen* screen);

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<SignedInApp> app;
};

void TstDashboardScreens::init()
{
    f = std::make_unique<RealtimeFixture>();
    standin::generateDemoData(*f->backend, standin::clientDemoCatalogue(), 5);
    app = std::make_unique<SignedInApp>(*f, QStringList{u"ADMIN"_s});
}

void TstDashboardScreens::cleanup()
{
    app.reset();
    f.reset();
}

DashboardScreen* TstDashboardScreens::open()
{
    app->router->go(u"/app/dashboard"_s);
    DashboardScreen* screen = nullptr;
    [&] { QTRY_VERIFY((screen = qobject_cast<DashboardScreen*>(app->router->currentPage()))); }();
    return screen;
}

AdvancedDashboard* TstDashboardScreens::openAdvanced(DashboardScreen* screen)
{
    click(screen->findChild<QPushButton*>(u"dashboardTabAdvanced"_s));
    AdvancedDashboard* advanced = screen->advanced();
    [&] {
        QVERIFY(advanced);
        QTRY_VERIFY(advanced->state().stats() && advanced->state().fit() && advanced->state().tickets());
    }();
    return advanced;
}

void TstDashboardScreens::simpleTabAgreesWithTheDemoData()
{
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->findChild<SimplePanel*>());
    QCOMPARE(requestsTo(*f, u"/api/dashboard/stats"_s), QStringList{u"/api/dashboard/stats?period=all&kind=all"_s});
    const Expected e = count(*f, 0, u"all"_s);
    QVERIFY(e.total > 10 && e.rooms > 0);
    auto* panel = screen->findChild<SimplePanel*>();
    const int decided = e.approved + e.notApproved;
    QCOMPARE(tileValues(panel), (QStringList{QString::number(e.engagements + e.events + e.rooms), QString::number(e.thisMonth),
                                             QString::number(e.pending), percent(e.approved, decided)}));
    QCOMPARE(panel->findChildren<StatTile*>().at(3)->data().hint, u"%1 of %2"_s.arg(e.approved).arg(decided));
    auto* donut = panel->findChild<DonutChartView*>();
    QVERIFY(donut);
    QStringList sections;
    for (const DonutEntry& d : donut->data().entries)
        sections << u"%1=%2 %3%"_s.arg(d.label).arg(d.count).arg(d.percent);
    // Each share is its own count's, rounded: they need not add up to 100.
    const int all = e.engagements + e.events + e.rooms;
    QCOMPARE(sections, (QStringList{u"Visits=%1 %2"_s.arg(e.engagements).arg(percent(e.engagements, all)),
                                    u"Events=%1 %2"_s.arg(e.events).arg(percent(e.events, all)),
                                    u"Room bookings=%1 %2"_s.arg(e.rooms).arg(percent(e.rooms, all))}));
    // The trend's months add up to every request.
    auto* trend = panel->findChild<XYChartView*>();
    QVERIFY(trend);
    double requests = 0;
    for (double v : trend->data().series.last().values)
        requests += v;
    QCOMPARE(int(requests), e.total);
}

void TstDashboardScreens::advancedTabAgreesWithTheDemoData_data()
{
    QTest::addColumn<QString>("kindChip");
    QTest::addColumn<QString>("periodChip");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("kind");
    QTest::newRow("defaults") << QString() << QString() << 180 << u"all"_s;
    QTest::newRow("events, 30 days") << u"kind_EVENT"_s << u"period_month"_s << 30 << u"EVENT"_s;
    QTest::newRow("engagements, a week") << u"kind_ENGAGEMENT"_s << u"period_week"_s << 7 << u"ENGAGEMENT"_s;
    QTest::newRow("everything, all time") << QString() << u"period_all"_s << 0 << u"all"_s;
}

void TstDashboardScreens::advancedTabAgreesWithTheDemoData()
{
    QFETCH(QString, kindChip);
    QFETCH(QString, periodChip);
    QFETCH(int, days);
    QFETCH(QString, kind);
    DashboardScreen* screen = open();
    AdvancedDashboard* advanced = openAdvanced(screen);
    DashboardFilterBar* bar = advanced->filterBar();
    if (!kindChip.isEmpty() || !periodChip.isEmpty()) {
        f->backend->clearRequests();
        click(bar->findChild<QPushButton*>(u"dashboardFilters"_s));
        if (!kindChip.isEmpty())
            click(bar->findChild<QPushButton*>(kindChip));
        if (!periodChip.isEmpty())
            click(bar->findChild<QPushButton*>(periodChip));
    }
    const int dayCount = days > 0 ? days : 3650;
    const QString period = days == 180 ? u"6months"_s : days == 30 ? u"month"_s : days == 7 ? u"week"_s : u"all"_s;
    const Expected e = count(*f, days, kind);
    auto figuresShown = [&] {
        return advanced->sections() ? tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s)) : QStringList();
    };
    // The last load's three requests, in order, with this filter's values.
    QTRY_VERIFY(advanced->state().statsPeriod() == advanced->state().period() && advanced->state().statsKind() == advanced->state().kind());
    QTRY_COMPARE(requestsTo(*f, u"/api/tickets/metrics"_s).value(requestsTo(*f, u"/api/tickets/metrics"_s).size() - 1), u"/api/tickets/metrics?days=%1"_s.arg(dayCount));
    const QStringList sent = requestsTo(*f, u"/api/"_s).filter(QRegularExpression(u"dashboard/stats|fit/metrics|tickets/metrics"_s));
    QCOMPARE(sent.mid(sent.size() - 3), (QStringList{u"/api/dashboard/stats?period=%1&kind=%2"_s.arg(period, kind),
                                                    u"/api/fit/metrics?days=%1"_s.arg(dayCount),
                                                    u"/api/tickets/metrics?days=%1"_s.arg(dayCount)}));
    QTRY_COMPARE(figuresShown().mid(0, 3), (QStringList{QString::number(e.engagements + e.events + e.rooms), QString::number(e.events),
                                                       QString::number(e.engagements)}));
    QStringList figures = figuresShown();
    QCOMPARE(figures.size(), 9);
    // The filter bar's line follows a change of language, as the sections do; the filters chosen
    // stay, and nothing is asked for again.
    const QString legend = bar->legend();
    LocaleProvider::instance().setLocale(u"pt"_s);
    QTRY_VERIFY(bar->legend() != legend);
    LocaleProvider::instance().setLocale(u"en"_s);
    QTRY_COMPARE(bar->legend(), legend);
    QCOMPARE(screen->advanced(), advanced);
    QCOMPARE(dashboard_filters::wirePeriod(advanced->state().period()), period);
    QCOMPARE(dashboard_filters::wireKind(advanced->state().kind()), kind);
    QCOMPARE(requestsTo(*f, u"/api/"_s).filter(QRegularExpression(u"dashboard/stats|fit/metrics|tickets/metrics"_s)).size(), sent.size());
    QCOMPARE(figures.at(4), percent(e.approved, e.total));
    // The request states' bars add up to the requests of the range (cancelled ones have no bar).
    int barred = 0;
    for (const BarRowData& r : advanced->sections()->findChild<QWidget*>(u"cardStates"_s)->findChild<BarRowsView*>()
                                   ? advanced->sections()->findChild<QWidget*>(u"cardStates"_s)->findChild<BarRowsView*>()->rows()
                                   : QList<BarRowData>{})
        barred += r.value;
    int cancelled = 0;
    for (const QJsonObject& b : f->backend->data().bookings.all())
        cancelled += b.value(u"status"_s).toString() == u"CANCELLED"_s;
    QVERIFY(barred <= e.total && barred >= e.total - cancelled);
    // The fit and support blocks: the assessments and tickets of the day count.
    auto shownIn = [&](const QString& name) { return tileValues(advanced->sections()->findChild<QWidget*>(name)); };
    QTRY_COMPARE(shownIn(u"sectionFit"_s).value(1), e.fits > 0 ? QString::number(e.fits) : QString());
    QTRY_COMPARE(shownIn(u"sectionSupport"_s).value(0), e.tickets > 0 ? QString::number(e.tickets) : QString());
    // The teams' panel of the approvals sits in the last section.
    QVERIFY(advanced->sections()->findChild<QWidget*>(u"sectionTeams"_s));
    QCOMPARE(bar->findChild<QPushButton*>(u"dashboardReset"_s)->isVisibleTo(bar), !kindChip.isEmpty() || !periodChip.isEmpty());
}

void TstDashboardScreens::failedLoadsOfTheSimpleTab()
{
    standin::Override fail;
    fail.status = 500;
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, fail);
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->findChild<QWidget*>(u"dashboardFullError"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"dashboardFullErrorText"_s)->text(), DashboardScreen::loadFailure());
    QVERIFY(!screen->findChild<QWidget*>(u"dashboardBanner"_s)->isVisible());
    // The failure is said in the chosen language, as the rest of the page is.
    {
        const QString english = DashboardScreen::loadFailure();
        const auto back = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
        LocaleProvider::instance().setLocale(u"ar"_s);
        QVERIFY(DashboardScreen::loadFailure() != english);
    }
    click(screen->findChild<QPushButton*>(u"dashboardRetry"_s));
    QTRY_VERIFY(screen->findChild<SimplePanel*>() && screen->findChild<SimplePanel*>()->isVisible());

    // A reload that fails keeps the figures under the banner; closing it hides it without a load.
    const QStringList before = tileValues(screen->findChild<SimplePanel*>());
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, fail);
    QTest::keyClick(screen->findChild<QWidget*>(u"simpleScroll"_s), Qt::Key_F5);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"dashboardBanner"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"dashboardBannerText"_s)->text(), DashboardScreen::loadFailure());
    QCOMPARE(tileValues(screen->findChild<SimplePanel*>()), before);
    // The banner shows on the Advanced tab as well.
    click(screen->findChild<QPushButton*>(u"dashboardTabAdvanced"_s));
    QVERIFY(screen->findChild<QWidget*>(u"dashboardBanner"_s)->isVisible());
    click(screen->findChild<QPushButton*>(u"dashboardTabSimple"_s));
    const int loads = screen->loads();
    click(screen->findChild<QPushButton*>(u"dashboardBannerClose"_s));
    QVERIFY(!screen->findChild<QWidget*>(u"dashboardBanner"_s)->isVisible());
    QCOMPARE(screen->loads(), loads);
    QCOMPARE(tileValues(screen->findChild<SimplePanel*>()), before);
}

// The backend refuses the statistics to an account that is not staff (an address typed, a stale
// command): the page says so, and blames no connection.
void TstDashboardScreens::refusalIsNotAConnectionFailure()
{
    app.reset();
    app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s}, u"joao"_s);
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->refused());
    QVERIFY(screen->findChild<QWidget*>(u"pageRefused"_s)->isVisible());
    QVERIFY(!screen->findChild<QWidget*>(u"dashboardFullError"_s)->isVisible());
    QStringList shown;
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->text();
    QCOMPARE(shown, QStringList{u"You don't have permission for this."_s});
    QVERIFY(!screen->findChild<QPushButton*>(u"dashboardTabAdvanced"_s)->isVisible());
}

// A page's own reload keys reach it wherever the focus is in the window: on the menu entry that
// opened it, too.
void TstDashboardScreens::pageKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("control");
    QTest::newRow("dashboard, F5") << u"/app/dashboard"_s << u"/api/dashboard/stats"_s << false;
    QTest::newRow("dashboard, Ctrl+R") << u"/app/dashboard"_s << u"/api/dashboard/stats"_s << true;
    QTest::newRow("users, F5") << u"/app/users"_s << u"/api/auth/users"_s << false;
    QTest::newRow("audit log, Ctrl+R") << u"/app/audit"_s << u"/api/audit"_s << true;
}

void TstDashboardScreens::pageKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, route);
    QFETCH(QString, request);
    QFETCH(bool, control);
    app->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->window));
    app->router->go(route);
    const auto asked = [this, request] {
        int n = 0;
        for (const auto& r : f->backend->requests())
            n += r.method == "GET" && r.path == request;
        return n;
    };
    QTRY_COMPARE(asked(), 1);
    f->settle();
    auto* layout = app->window.findChild<AppLayout*>();
    QVERIFY(layout);
    QWidget* entry = nullptr;
    for (QWidget* e : layout->menuEntries())
        if (e->property("path").toString() == route)
            entry = e;
    QVERIFY(entry);
    entry->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), entry);
    QTest::keyClick(entry, control ? Qt::Key_R : Qt::Key_F5, control ? Qt::ControlModifier : Qt::NoModifier);
    QTRY_COMPARE(asked(), 2);
}

void TstDashboardScreens::failedReloadUnderANewFilterSaysTheFiguresAreStale()
{
    standin::Override fail;
    fail.status = 500;
    // A first load that fails: the error state, and Retry loads all three again.
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->stats());
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, fail);
    click(screen->findChild<QPushButton*>(u"dashboardTabAdvanced"_s));
    AdvancedDashboard* advanced = screen->advanced();
    QTRY_VERIFY(advanced->findChild<QWidget*>(u"advancedError"_s)->isVisible());
    QTRY_VERIFY(advanced->state().tickets());
    click(advanced->findChild<QPushButton*>(u"advancedRetry"_s));
    QTRY_VERIFY(advanced->sections() && advanced->sections()->isVisible());
    const QStringList before = tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s));

    // The same filter failing again keeps the figures without a word (they are still right).
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, fail);
    advanced->state().reload();
    QTRY_VERIFY(!advanced->state().isLoading() && !advanced->state().error().isEmpty());
    QVERIFY(!advanced->findChild<QWidget*>(u"dashboardStale"_s)->isVisible());

    // Under a new filter the kept figures are said to be the earlier ones, at full opacity.
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, fail);
    click(advanced->filterBar()->findChild<QPushButton*>(u"dashboardFilters"_s));
    click(advanced->filterBar()->findChild<QPushButton*>(u"kind_EVENT"_s));
    QTRY_VERIFY(advanced->findChild<QWidget*>(u"dashboardStale"_s)->isVisible());
    QVERIFY(!advanced->isDimmed());
    QCOMPARE(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s)), before);
    // Retry brings the events' figures and the notice goes.
    click(advanced->findChild<QPushButton*>(u"dashboardStaleRetry"_s));
    QTRY_VERIFY(!advanced->findChild<QWidget*>(u"dashboardStale"_s)->isVisible());
    QTRY_VERIFY(advanced->state().statsKind() == DashboardKind::events);
    const Expected e = count(*f, 180, u"EVENT"_s);
    QTRY_COMPARE(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s)).value(1), QString::number(e.events));
}

void TstDashboardScreens::overlappingLoadsKeepTheLatest()
{
    DashboardScreen* screen = open();
    AdvancedDashboard* advanced = openAdvanced(screen);
    f->backend->clearRequests();
    // A point of the first tile's card, away from its texts, as the window shows it.
    StatTile* tile = advanced->sections()->findChild<StatTile*>();
    QVERIFY(tile);
    const auto shown = [&] {
        const QPoint at = tile->mapTo(&app->window, QPoint(tile->width() - 16, tile->height() / 2));
        return app->window.grab().toImage().pixelColor(at * app->window.devicePixelRatioF());
    };
    const QColor undimmed = shown();
    // The first change's statistics are held back; the second change answers at once.
    f->backend->overrideNext("GET", u"/api/dashboard/stats"_s, standin::Override{.hold = true});
    click(advanced->filterBar()->findChild<QPushButton*>(u"dashboardFilters"_s));
    click(advanced->filterBar()->findChild<QPushButton*>(u"period_week"_s));
    QTRY_COMPARE(f->backend->heldCount(), 1);
    QVERIFY(advanced->isDimmed());
    // Dimmed by a cover laid over the sections, which still paint straight to the window (no
    // effect draws them off screen) and take the clicks; they read as drawn at 45% over the page.
    auto* cover = advanced->findChild<QWidget*>(u"advancedDim"_s);
    QVERIFY(cover && cover->isVisible());
    QVERIFY(!cover->parentWidget()->graphicsEffect());
    QCOMPARE(cover->geometry(), cover->parentWidget()->rect());
    QVERIFY(cover->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QColor dimmed = shown(), page = ShellStyle::tokens().background;
    const auto blend = [](int over, int under) { return qRound(0.45 * over + 0.55 * under); };
    QVERIFY2(qAbs(dimmed.red() - blend(undimmed.red(), page.red())) <= 3 && qAbs(dimmed.green() - blend(undimmed.green(), page.green())) <= 3
                 && qAbs(dimmed.blue() - blend(undimmed.blue(), page.blue())) <= 3,
             qPrintable(dimmed.name() + u" from "_s + undimmed.name()));
    click(advanced->filterBar()->findChild<QPushButton*>(u"period_all"_s));
    QTRY_COMPARE(requestsTo(*f, u"/api/tickets/metrics"_s), QStringList{u"/api/tickets/metrics?days=3650"_s});
    QTRY_VERIFY(advanced->state().tickets());
    const QStringList latest = tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s));
    const int dropped = advanced->state().droppedReplies();
    f->backend->releaseHeld();
    // The late answer changes nothing and asks for nothing more.
    QTRY_COMPARE(advanced->state().droppedReplies(), dropped + 1);
    QCOMPARE(requestsTo(*f, u"/api/fit/metrics"_s), QStringList{u"/api/fit/metrics?days=3650"_s});
    QCOMPARE(advanced->state().statsPeriod(), DashboardPeriod::all);
    QCOMPARE(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s)), latest);
    const Expected e = count(*f, 0, u"all"_s);
    QCOMPARE(latest.value(0), QString::number(e.engagements + e.events + e.rooms));
    // The chosen chip again sends nothing.
    const int sent = int(f->backend->requests().size());
    click(advanced->filterBar()->findChild<QPushButton*>(u"period_all"_s));
    QCOMPARE(int(f->backend->requests().size()), sent);
}

// A load's replies arrive one after the other: the statistics make the sections again, and a
// reply that changes only the support's figures makes only the support's section again.
void TstDashboardScreens::aReplyMakesAgainOnlyTheSectionsItChanges()
{
    AdvancedDashboard* advanced = openAdvanced(open());
    const QPointer<QWidget> figures = advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s);
    const QPointer<QWidget> fit = advanced->sections()->findChild<QWidget*>(u"sectionFit"_s);
    const QPointer<QWidget> support = advanced->sections()->findChild<QWidget*>(u"sectionSupport"_s);
    QVERIFY(figures && fit && support);
    const QStringList before = tileValues(figures);
    standin::Override fail;
    fail.status = 500;
    f->backend->overrideNext("GET", u"/api/tickets/metrics"_s, fail);
    const int revision = advanced->state().revision();
    advanced->state().reload();
    QTRY_COMPARE(advanced->state().revision(), revision + 3);
    QVERIFY(!advanced->state().ticketsError().isEmpty());
    QVERIFY(figures && fit);
    QCOMPARE(tileValues(figures), before);
    QVERIFY(!support);
    QVERIFY(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionSupport"_s)).isEmpty());
    // The order of the sections stays.
    QStringList order;
    QLayout* column = advanced->sections()->layout();
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* w = column->itemAt(i)->widget())
            order << w->objectName();
    QCOMPARE(order.mid(0, 5), (QStringList{u"sectionFigures"_s, u"sectionCharts"_s, u"sectionCosts"_s, u"sectionFit"_s, u"sectionSupport"_s}));
}

void TstDashboardScreens::sectionFailuresStayInTheirBlocks()
{
    standin::Override fail;
    fail.status = 500;
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->stats());
    f->backend->overrideNext("GET", u"/api/fit/metrics"_s, fail);
    f->backend->overrideNext("GET", u"/api/tickets/metrics"_s, fail);
    click(screen->findChild<QPushButton*>(u"dashboardTabAdvanced"_s));
    AdvancedDashboard* advanced = screen->advanced();
    QTRY_VERIFY(!advanced->state().ticketsError().isEmpty());
    QTRY_VERIFY(advanced->sections());
    QTRY_VERIFY(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFit"_s)).isEmpty());
    QCOMPARE(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionFigures"_s)).size(), 9);
    QVERIFY(tileValues(advanced->sections()->findChild<QWidget*>(u"sectionSupport"_s)).isEmpty());
    // Neither the page's banner nor the error state: the other sections are unaffected.
    QVERIFY(!screen->findChild<QWidget*>(u"dashboardBanner"_s)->isVisible());
    QVERIFY(!advanced->findChild<QWidget*>(u"advancedError"_s)->isVisible());
}

// Counts no venue has (1e12, 2^63, 1e308) are still counts the reply carried: the tiles show them
// shortened, the charts draw them and the blocks they decide show, and no card says it could not
// load what loaded (they once did, from a hundred million up).
void TstDashboardScreens::hugeCountsShowWhereTheyLand()
{
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->stats());
    QJsonObject stats = standin::AdminEndpoints::dashboardStats(*f->backend, u"6months"_s, u"all"_s);
    QJsonObject kinds = stats.value(u"activityByKind"_s).toObject();
    kinds.insert(u"total"_s, 1e12);
    stats.insert(u"activityByKind"_s, kinds);
    stats.insert(u"monthlyTrend"_s, QJsonArray{QJsonObject{{u"month"_s, u"2025-01"_s}, {u"count"_s, 9223372036854775808.0}, {u"approved"_s, 1}},
                                               QJsonObject{{u"month"_s, u"2025-02"_s}, {u"count"_s, 1e308}, {u"approved"_s, 1}}});
    standin::Override huge;
    huge.body = QJsonDocument(stats).toJson(QJsonDocument::Compact);
    f->backend->setOverride("GET", u"/api/dashboard/stats"_s, huge);
    standin::Override fit;
    fit.body = QByteArrayLiteral(R"({"count":1e12,"byVerdict":{"RACE":2}})");
    f->backend->setOverride("GET", u"/api/fit/metrics"_s, fit);
    AdvancedDashboard* advanced = openAdvanced(screen);
    QTRY_VERIFY(advanced->sections());
    QWidget* sections = advanced->sections();
    const QStringList figures = tileValues(sections->findChild<QWidget*>(u"sectionFigures"_s));
    QCOMPARE(figures.size(), 9);
    QCOMPARE(figures.at(0), u"1.0T"_s);
    QCOMPARE(figures.at(1), QString::number(kinds.value(u"events"_s).toInt()));
    // The trend is drawn with its legend, and so is the ring beside it.
    QWidget* trend = sections->findChild<QWidget*>(u"cardTrend"_s);
    QVERIFY(trend->findChild<XYChartView*>());
    QVERIFY(trend->findChild<ColorLegend*>());
    QVERIFY(!trend->findChild<ChartEmpty*>());
    QVERIFY(sections->findChild<QWidget*>(u"cardActivity"_s)->findChild<DonutChartView*>());
    // The fit block of a trillion clients assessed shows them.
    QTRY_VERIFY(advanced->state().tickets());
    QWidget* fitSection = advanced->sections()->findChild<QWidget*>(u"sectionFit"_s);
    QCOMPARE(tileValues(fitSection).value(1), u"1.0T"_s);
    // Nothing on the page says it could not load.
    for (ChartEmpty* e : advanced->sections()->findChildren<ChartEmpty*>())
        QVERIFY2(e->message() != orvo::tr(u"Could not load this section."_s), qPrintable(e->parentWidget()->objectName()));
    for (QWidget* card : advanced->sections()->findChildren<QWidget*>(u"noticeCard"_s))
        QVERIFY(card->accessibleName() != orvo::tr(u"Could not load this section."_s));
    QVERIFY(advanced->state().fitError().isEmpty());
    QVERIFY(!advanced->findChild<QWidget*>(u"advancedError"_s)->isVisible());
}

void TstDashboardScreens::updateDialogAfterTheFirstFrame()
{
    UniversalUpdateService::instance().resetForTesting();
    f->env.package->details_.version = u"1.0.0"_s;
    f->backend->data().version = {{"version", "2.1.0"}, {"minVersion", "2.0.0"},
                                  {"downloadUrl", QJsonObject{{"linux", "https://downloads.invalid/orvo.tar.gz"}}}};
    open();
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = app->window.findChild<QDialog*>(u"blockingUpdateDialog"_s)) && dialog->isVisible());
    QCOMPARE(f->backend->countRequests("GET", u"/api/version/current"_s), 1);
    delete dialog;
    UniversalUpdateService::instance().resetForTesting();
}

// The painted charts checked point by point: each month's value lands on its line, each bar on its
// rectangle, the donut's radii and gaps, a bar row's sliver; colours are the kinds' tokens.
void TstDashboardScreens::chartsLandWhereTheGeometrySays()
{
    auto near = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 && std::abs(qBlue(a) - b.blue()) < 40;
    };
    auto grab = [](QWidget& w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // Lines: 28 units of value labels on the left, 18 of month labels below; x spreads the months
    // evenly over the plot, y runs from 0 at the plot's bottom to the axis top at its top.
    XYChartData lines;
    lines.xLabels = {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s};
    lines.series = {{u"Requests"_s, ChartColor::orange, {2, 8, 4, 6}, 3, 0, 0}};
    lines.axisStep = 2;
    lines.axisMax = 8;
    lines.smoothness = 0;
    XYChartView lineView(lines);
    lineView.resize(400, 226);
    const ChartFrame frame = lineView.frame();
    QCOMPARE(frame.plot.left(), 34.0);
    QCOMPARE(frame.plot.bottom(), 226.0 - 18);
    QCOMPARE(lineView.pointAt(0, 0), QPointF(34, 208));
    QCOMPARE(lineView.pointAt(3, 8), QPointF(392, 8));
    QImage image = grab(lineView);
    const QColor orange = dashboard_look::color(ChartColor::orange);
    for (int i = 0; i < 4; ++i) {
        const QPoint at = lineView.pointAt(i, lines.series.first().values.at(i)).toPoint();
        QVERIFY2(near(image.pixel(at), orange), qPrintable(u"month %1 at %2,%3"_s.arg(i).arg(at.x()).arg(at.y())));
    }
    // Bar groups: three bars 8 wide, 3 apart, centred on each group.
    XYChartData bars = lines;
    bars.kind = XYChartData::Kind::barGroups;
    bars.series = {{u"Engagements"_s, ChartColor::blue, {4, 2, 0, 1}, 0, 0, 0},
                   {u"Events"_s, ChartColor::orange, {1, 3, 0, 1}, 0, 0, 0},
                   {u"Room bookings"_s, ChartColor::green, {2, 2, 0, 8}, 0, 0, 0}};
    XYChartView barView(bars);
    barView.resize(400, 226);
    const QRectF first = barView.barAt(0, 0);
    QCOMPARE(first.width(), 8.0);
    QCOMPARE(barView.barAt(0, 1).left() - first.right(), 3.0);
    QCOMPARE((first.left() + barView.barAt(0, 2).right()) / 2, 34 + 358 / 8.0);
    image = grab(barView);
    for (int g = 0; g < 4; ++g)
        for (int sIndex = 0; sIndex < 3; ++sIndex) {
            const QRectF bar = barView.barAt(g, sIndex);
            if (bar.height() < 4)
                continue;
            QVERIFY(near(image.pixel(bar.center().toPoint()), dashboard_look::color(bars.series.at(sIndex).color)));
        }
    // Donut: R = half the smaller side less 6 (held to 24 .. 130), hole 0.44 R, one section per kind.
    DonutData donut{{{u"Visits"_s, 3, ChartColor::blue, 75}, {u"Room bookings"_s, 1, ChartColor::green, 25}}};
    DonutChartView donutView(donut, 24, 130, 0.44);
    donutView.resize(300, 200);
    QCOMPARE(donutView.outerRadius(), 94.0);
    QCOMPARE(donutView.innerRadius(), 94 * 0.44);
    image = grab(donutView);
    const QPointF c(150, 100);
    const double mid = (94 + 94 * 0.44) / 2;
    QVERIFY(near(image.pixel(QPointF(c.x() + mid, c.y()).toPoint()), dashboard_look::color(ChartColor::blue)));   // 3 o'clock: visits
    QVERIFY(near(image.pixel(QPointF(c.x() - mid, c.y() - 20).toPoint()), dashboard_look::color(ChartColor::green)));  // 10 o'clock
    QCOMPARE(qAlpha(image.pixel(c.toPoint())), 0);  // the hole
    QCOMPARE(qAlpha(image.pixel(QPointF(c.x(), c.y() - mid).toPoint())), 0);  // the 3-unit gap at twelve
    // A bar row of value 0 still shows a sliver of 3.
    BarRowsView rowsView({{u"Nothing"_s, 0, 5, 0, ChartColor::red, u"0"_s}, {u"Full"_s, 5, 5, 1, ChartColor::green, u"5"_s}});
    rowsView.resize(400, 80);
    QCOMPARE(rowsView.fillAt(0).width(), 3.0);
    QCOMPARE(rowsView.fillAt(1).width(), rowsView.trackAt(1).width());
    QCOMPARE(rowsView.trackAt(0).left(), 114.0);
    QCOMPARE(rowsView.trackAt(0).height(), 16.0);
}

namespace {

// The first and last column, from `from` up to `to`, in which `image` differs from its top left
// pixel (the window's background).
std::pair<int, int> inkColumns(const QImage& image, int from, int to)
{
    const QRgb background = image.pixel(0, 0);
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

// A painted row's value (the ring legend's count, a figures card's value) stands on the row's
// trailing side, clear of its label, in either direction.
void TstDashboardScreens::valuesStandClearOfTheirLabels_data()
{
    QTest::addColumn<bool>("ringLegend");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("ring legend, left to right") << true << false;
    QTest::newRow("ring legend, right to left") << true << true;
    QTest::newRow("figures card, left to right") << false << false;
    QTest::newRow("figures card, right to left") << false << true;
}

void TstDashboardScreens::valuesStandClearOfTheirLabels()
{
    QFETCH(bool, ringLegend);
    QFETCH(bool, rightToLeft);
    // Painted as on screen in Arabic: in a window, with the application's direction right to left.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    auto render = [&](const QString& label) {
        std::unique_ptr<QWidget> w;
        if (ringLegend)
            w = std::make_unique<DonutLegend>(DonutData{{{label, 69, ChartColor::green, 50}}}, DonutLegend::Style::counts);
        else
            w = std::make_unique<LabelValueView>(QList<LabelValue>{{label, u"R$ 2.5k"_s}});
        w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        w->resize(220, 44);
        w->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
        w->repaint();
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage valueOnly = render(QString());
    const QImage both = render(u"Room bookings across every floor"_s);
    QImage labelOnly = both;  // where the label changed the picture
    labelOnly.fill(Qt::white);
    for (int x = 0; x < both.width(); ++x)
        for (int y = 0; y < both.height(); ++y)
            if (both.pixel(x, y) != valueOnly.pixel(x, y))
                labelOnly.setPixel(x, y, qRgb(0, 0, 0));
    const auto label = inkColumns(labelOnly, 1, both.width());
    const auto value = inkColumns(valueOnly, 12, both.width() - 12);  // the legend's dot stays out
    QVERIFY(label.first >= 0 && value.first >= 0);
    if (rightToLeft)
        QVERIFY2(value.second < label.first, qPrintable(u"value %1..%2, label %3..%4"_s.arg(value.first).arg(value.second).arg(label.first).arg(label.second)));
    else
        QVERIFY2(value.first > label.second, qPrintable(u"value %1..%2, label %3..%4"_s.arg(value.first).arg(value.second).arg(label.first).arg(label.second)));
}

// A narrow strip of tiles opens at its first tile, on the leading side, and runs on in reading order.
void TstDashboardScreens::stripStartsAtItsFirstTile_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TstDashboardScreens::stripStartsAtItsFirstTile()
{
    QFETCH(bool, rightToLeft);
    QList<QWidget*> tiles;
    for (int i = 0; i < 4; ++i)
        tiles << new StatTile({QString::number(i), u"Tile"_s, {}, u"apps"_s, ChartColor::green});
    ResponsiveCardGrid grid({.minItemWidth = 150, .spacing = 12, .maxColumns = 2, .spans = {}, .scrollWhenNarrow = true}, tiles);
    grid.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    grid.resize(400, grid.heightForWidth(400));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.isStrip());
    const int first = tiles.at(0)->mapTo(&grid, QPoint(0, 0)).x();
    const int second = tiles.at(1)->mapTo(&grid, QPoint(0, 0)).x();
    QCOMPARE(first, rightToLeft ? grid.width() - tiles.at(0)->width() : 0);
    QVERIFY(rightToLeft ? second < first : second > first);
    // A change of direction while shown brings the first tile back to the new leading side.
    grid.setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QTRY_COMPARE(tiles.at(0)->mapTo(&grid, QPoint(0, 0)).x(), rightToLeft ? 0 : grid.width() - tiles.at(0)->width());
}

// The Filters button: no badge at the defaults; after "Events" and "30d" a green square with a
// white 2; its arrow turns half a turn while the panel is open and back when it closes.
void TstDashboardScreens::filtersButtonShowsItsCountAndArrow()
{
    DashboardFilterBar bar;
    bar.resize(500, 300);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* button = bar.findChild<FiltersButton*>(u"dashboardFilters"_s);
    QVERIFY(button);
    const QColor green = ShellStyle::tokens().activity;
    auto greenPixels = [&] {
        const QImage image = button->grab().toImage();
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                n += image.pixelColor(x, y) == green;
        return n;
    };
    QCOMPARE(button->badgeText(), QString());
    QCOMPARE(greenPixels(), 0);
    bar.setValues(DashboardPeriod::month, DashboardKind::events, u"legend"_s, false);
    QCOMPARE(button->badgeText(), u"2"_s);
    QCOMPARE(button->accessibleName(), u"Filters (2)"_s);
    QVERIFY(greenPixels() > 100);  // the square, not just its outline
    QCOMPARE(button->arrowTurn(), 0.0);
    click(button);
    QTRY_COMPARE(button->arrowTurn(), 1.0);
    QVERIFY(bar.isExpanded());
    click(button);
    QTRY_COMPARE(button->arrowTurn(), 0.0);
}

// The list of most frequent clients lets its card show through: no box of the window's colour
// behind its rows, so the fades at its edges blend into the card.
void TstDashboardScreens::fadedListShowsItsCard()
{
    QPalette odd = QApplication::palette();
    odd.setColor(QPalette::Window, QColor(0x11, 0x22, 0x33));  // a window colour unlike the card's
    const QPalette before = QApplication::palette();
    QApplication::setPalette(odd);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    FadedScrollList list(1, [](int, QWidget* parent) {
        auto* row = new QWidget(parent);
        row->setFixedHeight(20);
        return row;
    });
    list.resize(200, 180);
    const QColor card = ShellStyle::tokens().dashboardCard;
    QImage image(list.size(), QImage::Format_RGB32);
    image.fill(card);
    list.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(100, 100), card);
}

// In a narrow window the advanced dashboard is never wider than its panel (nothing cut off at its
// trailing edge), and below 520 the trend's and space usage's colour legends are left out.
void TstDashboardScreens::advancedFitsANarrowWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("legends");
    QTest::newRow("520") << 520 << true;
    QTest::newRow("480") << 480 << false;
    QTest::newRow("360") << 360 << false;
}

void TstDashboardScreens::advancedFitsANarrowWindow()
{
    QFETCH(int, width);
    QFETCH(bool, legends);
    app->window.resize(width, 720);
    AdvancedDashboard* advanced = openAdvanced(open());
    QTRY_VERIFY(advanced->sections());
    auto* scroll = advanced->findChild<QScrollArea*>(u"advancedScroll"_s);
    QTRY_VERIFY(scroll->widget()->width() <= scroll->viewport()->width());
    QWidget* column = scroll->widget();
    auto inAStrip = [&](QWidget* w) {
        for (QWidget* up = w->parentWidget(); up && up != column; up = up->parentWidget())
            if (qobject_cast<QScrollArea*>(up))
                return true;
        return false;
    };
    for (QWidget* w : column->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(column) || inAStrip(w))
            continue;
        const QRect r(w->mapTo(column, QPoint(0, 0)), w->size());
        QVERIFY2(r.right() < column->width() + 1, qPrintable(w->objectName() + u" ends at "_s + QString::number(r.right())));
    }
    const QList<ColorLegend*> shown = advanced->findChildren<ColorLegend*>();
    QVERIFY(!shown.isEmpty());
    for (ColorLegend* legend : shown)
        QCOMPARE(legend->isShown(), legends);
}

// Reset leaves with the filters it reset: the focus it had goes to the Filters button, and the page
// stays where it was (Qt handed the focus to the next control in the chain, in the support section,
// and the page scrolled down to it).
void TstDashboardScreens::resetKeepsThePageWhereItWas_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("clicked") << false;
    QTest::newRow("space key") << true;
}

void TstDashboardScreens::resetKeepsThePageWhereItWas()
{
    QFETCH(bool, keyboard);
    app->window.resize(1280, 820);
    app->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->window));
    AdvancedDashboard* advanced = openAdvanced(open());
    auto* scroll = advanced->findChild<QScrollArea*>(u"advancedScroll"_s);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    DashboardFilterBar* bar = advanced->filterBar();
    auto* filters = bar->findChild<QPushButton*>(u"dashboardFilters"_s);
    click(filters);
    click(bar->findChild<QPushButton*>(u"kind_EVENT"_s));
    QTRY_VERIFY(!advanced->state().isLoading() && advanced->state().statsKind() == DashboardKind::events);
    QTRY_VERIFY(advanced->state().tickets());
    auto* reset = bar->findChild<QPushButton*>(u"dashboardReset"_s);
    if (keyboard) {
        reset->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), reset);
        QTest::keyClick(reset, Qt::Key_Space);
    } else {
        click(reset);
    }
    QTRY_VERIFY(!reset->isVisible());
    QCOMPARE(QApplication::focusWidget(), filters);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    // The load Reset started lands without moving the page either.
    QTRY_VERIFY(!advanced->state().isLoading() && advanced->state().statsKind() == DashboardKind::everything);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::focusWidget(), filters);
}

// Going back to the Simple tab lets the advanced figures go, and what they held (replies of
// thousands of entries) goes back to the system then, not when something else next asks.
void TstDashboardScreens::leavingTheAdvancedTabGivesItsMemoryBack()
{
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->findChild<SimplePanel*>());
    AdvancedDashboard* advanced = openAdvanced(screen);
    QVERIFY(advanced);
    // The teams' panel has its figures too, and the release their loads asked for has run.
    QTRY_VERIFY(!advanced->findChildren<QWidget*>(QRegularExpression(u"^metrics(_|Empty$|Error$)"_s)).isEmpty());
    const int due = memory::releasesDone();
    memory::releaseSoon();
    QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > due, 6000);

    const int before = memory::releasesDone();
    click(screen->findChild<QPushButton*>(u"dashboardTabSimple"_s));
    QCOMPARE(screen->advanced(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > before, 6000);
}


namespace {

// The page's column is no wider than its scroll area's viewport, and nothing in it (outside a strip
// that scrolls by itself) reaches past the column's edges.
void keepsInsideItsScroll(QScrollArea* scroll)
{
    QWidget* column = scroll->widget();
    QTRY_VERIFY2(column->width() <= scroll->viewport()->width(),
                 qPrintable(QString::number(column->width()) + u" in "_s + QString::number(scroll->viewport()->width())));
    auto inAStrip = [&](QWidget* w) {
        for (QWidget* up = w->parentWidget(); up && up != column; up = up->parentWidget())
            if (qobject_cast<QScrollArea*>(up))
                return true;
        return false;
    };
    for (QWidget* w : column->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(column) || inAStrip(w))
            continue;
        const QRect r(w->mapTo(column, QPoint(0, 0)), w->size());
        QVERIFY2(r.left() >= 0 && r.right() < column->width() + 1,
                 qPrintable(w->objectName() + u" "_s + QString::fromLatin1(w->metaObject()->className()) + u" spans "_s
                            + QString::number(r.left()) + u".."_s + QString::number(r.right())));
    }
}

}  // namespace

namespace {
// A figure written with Latin digits ("2.0B") as the language shows it: Arabic with its own digits
// and decimal mark, and a shortened figure isolated so that its letter stays after its digits.
QString inLanguage(const QString& latin)
{
    if (LocalFormat::locale().textDirection() != Qt::RightToLeft || latin == u"—"_s) return LocalFormat::digits(latin);
    const bool shortened = std::any_of(latin.cbegin(), latin.cend(), [](QChar c) { return c.isLetter(); });
    const QString shown = LocalFormat::digits(QString(latin).replace(u'.', u'\u066B'));
    return shortened ? QChar(0x2066) + shown + QChar(0x2069) : shown;
}
}  // namespace

// Counts of ten million and more, in the smallest window and in either direction: the page never
// grows past its window (its right column was cut with no way to reach it), the figures shorten
// ("10M", "2.0B", "1.0T": those of a hundred million and more read "—" once) and what the backend
// could not work out (-1) reads "—", never "-1", "-60m" or "-1.0 d".
void TstDashboardScreens::hugeFiguresStayInsideTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("figure");  // the first tile's value, in Latin digits
    for (const QString& language : {u"en"_s, u"ar"_s}) {
        const auto row = [&](const char* name, double count, const QString& figure) {
            QTest::addRow("%s, %s", qPrintable(language), name) << language << count << figure;
        };
        row("ten million", 1e7, u"10M"_s);
        row("a hundred million", 1e8, u"100M"_s);
        row("two billion", 2e9, u"2.0B"_s);
        row("a trillion", 1e12, u"1.0T"_s);
        row("2^63", 9223372036854775808.0, u"9223Q"_s);
    }
}

void TstDashboardScreens::hugeFiguresStayInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(double, count);
    QFETCH(QString, figure);
    const auto back = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
    LocaleProvider::instance().setLocale(language);
    app->window.resize(880, 620);
    serveHugeFigures(*f, count);
    AdvancedDashboard* advanced = openAdvanced(open());
    QTRY_VERIFY(advanced->sections());
    QWidget* sections = advanced->sections();
    QTRY_VERIFY(sections->findChild<QWidget*>(u"sectionSupport"_s));
    auto* scroll = advanced->findChild<QScrollArea*>(u"advancedScroll"_s);
    keepsInsideItsScroll(scroll);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(tileValues(sections->findChild<QWidget*>(u"sectionFigures"_s)).value(0), inLanguage(figure));
    // Every value a tile, a row or a bar shows is a few characters, and none is a negative average.
    QStringList values, hints;
    for (StatTile* t : sections->findChildren<StatTile*>()) {
        values << t->data().value;
        hints << t->data().hint;
    }
    for (BarRowsView* bars : sections->findChildren<BarRowsView*>())
        for (const BarRowData& r : bars->rows())
            values << r.valueText;
    for (LabelValueView* rows : sections->findChildren<LabelValueView*>())
        for (const LabelValue& r : rows->rows())
            values << r.value;
    QVERIFY(!values.isEmpty());
    const QRegularExpression negative(u"(^|\\W)[-\u2212]\\d|R\\$ [0\u0660]$"_s);
    for (const QString& text : values + hints)
        QVERIFY2(!text.contains(negative), qPrintable(text));
    // A few characters each (the isolates around a shortened figure take no room; a power of ten,
    // "1.8e+19", is the longest a figure is written).
    for (const QString& text : values)
        for (QString word : text.split(u' '))
            QVERIFY2(word.remove(QChar(0x2066)).remove(QChar(0x2069)).size() <= 8, qPrintable(text));
}

// The Simple tab at counts of ten million and more, in the smallest window and in either
// direction: the figures arrive (the reply was refused as malformed, "We couldn't load the
// dashboard data"), shortened as the Advanced tab writes them ("10M", "2.0B"), its charts are drawn
// (from two billion up they said "Could not load this section." and the tiles "—" although the
// reply loaded), and the page never grows past its window.
void TstDashboardScreens::simpleTabShowsHugeCountsInsideTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("figure");  // each count's tile, in Latin digits
    QTest::addColumn<QString>("rate");    // the approval rate of as many approved as not
    QTest::addColumn<QString>("decided");  // approved and not approved together
    for (const QString& language : {u"en"_s, u"ar"_s}) {
        const auto row = [&](const char* name, double count, const QString& figure, const QString& rate, const QString& decided) {
            QTest::addRow("%s, %s", qPrintable(language), name) << language << count << figure << rate << decided;
        };
        row("ten million", 1e7, u"10M"_s, u"50%"_s, u"20M"_s);
        row("a hundred million", 1e8, u"100M"_s, u"50%"_s, u"200M"_s);
        row("two billion", 2e9, u"2.0B"_s, u"50%"_s, u"4.0B"_s);
        row("a trillion", 1e12, u"1.0T"_s, u"50%"_s, u"2.0T"_s);
        row("2^63", 9223372036854775808.0, u"9223Q"_s, u"50%"_s, u"1.8e+19"_s);
        row("1e308", 1e308, u"1.0e+308"_s, u"—"_s, u"—"_s);  // their sum is no finite number: no share
    }
}

void TstDashboardScreens::simpleTabShowsHugeCountsInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(double, count);
    QFETCH(QString, figure);
    QFETCH(QString, rate);
    QFETCH(QString, decided);
    const auto back = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
    LocaleProvider::instance().setLocale(language);
    app->window.resize(880, 620);
    serveHugeFigures(*f, count);
    DashboardScreen* screen = open();
    QTRY_VERIFY(screen->findChild<SimplePanel*>() || !screen->errorText().isEmpty());
    QVERIFY2(screen->errorText().isEmpty(), qPrintable(screen->errorText()));
    auto* panel = screen->findChild<SimplePanel*>();
    QTRY_VERIFY(panel->isVisible());
    const QString shown = inLanguage(figure);
    QCOMPARE(tileValues(panel), (QStringList{shown, shown, shown, LocalFormat::digits(rate)}));
    QCOMPARE(panel->findChildren<StatTile*>().at(3)->data().hint, trArgs(u"%s of %s"_s, {shown, inLanguage(decided)}));
    // The charts are drawn: nothing says it could not load what loaded.
    QVERIFY(panel->findChild<XYChartView*>());
    QVERIFY(panel->findChild<DonutChartView*>());
    QStringList said;
    for (ChartEmpty* e : panel->findChildren<ChartEmpty*>())
        said << e->message();
    QCOMPARE(said, QStringList{});
    auto* scroll = screen->findChild<QScrollArea*>(u"simpleScroll"_s);
    keepsInsideItsScroll(scroll);
    if (QTest::currentTestFailed()) return;
    QVERIFY(screen->window()->width() <= 880);
}

ORVO_TEST_MAIN(TstDashboardScreens)
// Counts of millions and more: each value label of the axis fits the column left of the plot
// (two billion was painted as "0000", its first digits cut off).
void TstDashboardScreens::valueLabelsFitTheirColumn_data()
{
    QTest::addColumn<double>("highest");
    QTest::newRow("ten million") << 1e7;
    QTest::newRow("two billion") << 2e9;
    QTest::newRow("a trillion") << 1e12;
}

void TstDashboardScreens::valueLabelsFitTheirColumn()
{
    QFETCH(double, highest);
    XYChartData data;
    data.xLabels = {u"Jan"_s, u"Feb"_s};
    data.series = {{u"Requests"_s, ChartColor::orange, {0, highest}, 0, 0, 0}};
    data.axisMax = 1.25 * highest;
    data.axisStep = chart_data::axisStep(data.axisMax);
    XYChartView view(data);
    view.resize(400, 226);
    const ChartFrame frame = view.frame();
    const QFontMetrics metrics(ShellStyle::font(&view, TypeSize::caption));
    const QList<double> values = chart_data::gridValues(data.axisStep, data.axisMax);
    QVERIFY(values.size() > 1);
    for (const double v : values) {
        // What the axis shows: a million and more shortened ("10M"), whole numbers below.
        const QString label = LocalFormat::shortened(v, LocalFormat::locale()).value_or(LocalFormat::number(qint64(v)));
        QVERIFY2(metrics.horizontalAdvance(label) <= frame.axisWidth, qPrintable(label));
        QVERIFY2(label.size() <= 5, qPrintable(label));
    }
    QCOMPARE(frame.plot.left(), frame.axisWidth + 6.0);
}

#include "tst_dashboard_screens.moc"
