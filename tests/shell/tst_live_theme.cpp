// Every built page follows a live change of theme: with the demo data, each page of the menu is
// opened in one theme, the theme is switched while it is shown, and the window's pixels are read.
// Once the page has settled, what is left of the old theme's surfaces (page, cards, panels, fields)
// is a finding: a card or a counter painted once and never again.
#include "realtime_fixture.h"
#include "page_settle.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "my_app.h"
#include "core/motion.h"
#include "core/theme_provider.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "shell/ui/router.h"
#include "ui/spinner.h"
#include "ui/theme_applier.h"
#include "test_main.h"

#include <QApplication>
#include <QImage>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// The surfaces of one theme that the other theme does not share.
QSet<QRgb> surfacesOnlyOf(bool dark)
{
    const auto surfaces = [](const ThemeTokens& t) {
        QSet<QRgb> out;
        for (const QColor& c : {t.background, t.card, t.panel, t.surface, t.raised, t.inputFill, t.stepCard, t.stepSurface,
                                t.dashboardCard, t.appBarBackground})
            out.insert(c.rgb() | 0xFF000000u);
        return out;
    };
    // What the other theme paints with (its texts, lines and buttons too) is not a leftover.
    const ThemeTokens& other = ThemeProvider::tokensOf(!dark);
    QSet<QRgb> others = surfaces(other);
    for (const QColor& c : {other.onSurface, other.onBackground, other.onPrimary, other.primary, other.buttonBackground,
                            other.buttonText, other.textMuted, other.textFaint, other.textSoft, other.separator, other.outline,
                            other.accent, other.inverseSurface, other.onInverseSurface, other.appBarForeground, other.raisedStrong,
                            other.selected, other.selectedSurface, other.focus})
        others.insert(c.rgb() | 0xFF000000u);
    return surfaces(ThemeProvider::tokensOf(dark)) - others;
}

// The surfaces a page of `dark`'s theme mostly lies on.
QSet<QRgb> surfacesOf(bool dark)
{
    const ThemeTokens& t = ThemeProvider::tokensOf(dark);
    return {t.background.rgb() | 0xFF000000u, t.card.rgb() | 0xFF000000u, t.panel.rgb() | 0xFF000000u, t.surface.rgb() | 0xFF000000u};
}

// The share of the window's pixels painted in one of `colours`.
double shareOf(QWidget& window, const QSet<QRgb>& colours)
{
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            hits += colours.contains(line[x] | 0xFF000000u);
    }
    return double(hits) / (qint64(image.width()) * image.height());
}

}  // namespace

class TestLiveTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        registerFeatures(Registry::instance());
    }

    void everyPageFollowsALiveThemeChange_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("path");

        const QList<std::pair<const char*, const char*>> pages{
            {"ana.admin", "/app/dashboard"},  {"ana.admin", "/app/pending"},      {"ana.admin", "/app/my-bookings"},
            {"ana.admin", "/app/book"},       {"ana.admin", "/app/book/rooms"},   {"ana.admin", "/app/agenda"},
            {"ana.admin", "/app/users"},      {"ana.admin", "/app/audit"},        {"ana.admin", "/app/invitations"},
            {"ana.admin", "/app/support"},    {"bruno.business", "/app/my-area"}, {"joao.user", "/app/my-bookings"},
        };
        for (const auto& [account, path] : pages)
            QTest::addRow("%s %s", account, path) << QString::fromLatin1(account) << QString::fromLatin1(path);
    }

    void everyPageFollowsALiveThemeChange()
    {
        QFETCH(QString, account);
        QFETCH(QString, path);
        RealtimeFixture f;
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        const standin::StandInUser* user = f.backend->auth().userByEmail(account);
        QVERIFY(user);
        f.signIn(user->id);
        AuthProvider auth;
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(auth.user());
        AppContext::setAuth(&auth);
        QWidget window;
        window.resize(1280, 820);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        ThemeApplier applier(theme, &window);
        applier.apply();
        auto* router = new Router(auth, &window);
        const auto restore = qScopeGuard([router] {
            delete router;
            AppContext::reset();
            ThemeProvider::setCurrent(nullptr);
        });
        window.layout()->addWidget(router->widget());
        f.window->viewWidget = &window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        router->go(path);
        settle(f, 5);
        QCOMPARE(router->path(), path);
        // Dark to light and back, with the page shown all along.
        for (int round = 0; round < 2; ++round) {
            const bool was = theme.isDark();
            QVERIFY2(shareOf(window, surfacesOf(was)) > 0.3, qPrintable(QString::number(shareOf(window, surfacesOf(was)))));
            theme.toggleTheme();
            settle(f, 5);
            // Nothing of the first theme's surfaces is left (text and hairlines may share a colour).
            const QSet<QRgb> leftovers = surfacesOnlyOf(was);
            QTRY_VERIFY2(shareOf(window, leftovers) < 0.002,
                         qPrintable(u"%1 of the window keeps the old theme"_s.arg(shareOf(window, leftovers))));
        }
    }
};

ORVO_TEST_MAIN(TestLiveTheme)
#include "tst_live_theme.moc"
