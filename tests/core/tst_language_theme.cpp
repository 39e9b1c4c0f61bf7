// Texts and language (placeholders, start-up choice, changes reaching open widgets, right to left)
// and the theme as the application shows it (palette, style sheet, fade, bundled fonts).
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/theme_provider.h"
#include "shell/ui/not_found_page.h"
#include "ui/placeholder_page.h"
#include "test_environment.h"
#include "core/api_config.h"
#include "core/api_service.h"
#include "core/bundled_fonts.h"
#include "core/fire_and_forget.h"
#include "stand_in_backend.h"
#include "ui/language_selector.h"
#include "core/motion.h"
#include "ui/style.h"
#include "ui/theme_applier.h"
#include "test_main.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace orvo;

namespace {

// The table of one language, built in memory.
class FakeTable : public QTranslator {
public:
    explicit FakeTable(QHash<QString, QString> rows) : rows_(std::move(rows)) {}
    // With no .qm file loaded the base class would report itself empty, and Qt does not announce a
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt to ask the next translator, so texts of other contexts, such as
        // Qt's own, still reach the tables that hold them.
        if (qstrcmp(context, "L10n") != 0) return {};
        return rows_.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> rows_;
};

// Stands in for the loader of the real tables, by language code. Languages other than pt and ar
// get a table without rows, so their texts show the English keys while everything else about the
// language takes effect.
std::unique_ptr<QTranslator> fakeTable(const QString& code)
{
    if (code == QLatin1String("pt"))
        return std::make_unique<FakeTable>(QHash<QString, QString>{
            {QStringLiteral("Step %s of %s"), QStringLiteral("Passo %s de %s")},
            {QStringLiteral("Coming soon"), QStringLiteral("Em breve")},
            {QStringLiteral("Page not found"), QStringLiteral("Página não encontrada")},
            {QStringLiteral("Go back"), QStringLiteral("Voltar")}});
    if (code == QLatin1String("ar"))
        return std::make_unique<FakeTable>(QHash<QString, QString>{{QStringLiteral("Coming soon"), QStringLiteral("قريبًا")}});
    return std::make_unique<FakeTable>(QHash<QString, QString>{});
}

}  // namespace

// The language tests share LocaleProvider, L10n and the default QLocale, which all live as long as
// the process, so init() and cleanup() reset them around each data row. Tests choose a language
// through load() or setLocale() and then look at the lookup language, the date locale, the stored
// preference or an open widget. The registry of BundledFonts lasts just as long, so the tests that
// watch registration unload the script faces first and then see which ones come back.
class TestLanguageTheme : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

    QString storedLanguage() const
    {
        // A missing entry gives an invalid QVariant and so an empty text, which the tests read as
        // nothing stored.
        return env->prefs->values.value(QString::fromLatin1(LocaleProvider::kPreference)).toString();
    }

private slots:
    // The checksums of the system's fonts are kept in a cache folder of the test's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Built first and destroyed last in cleanup(), as it holds the preferences that the
        // provider reads and writes.
        env = std::make_unique<test::TestEnvironment>();
        L10n::setTableLoaderForTesting(fakeTable);
        LocaleProvider::instance().resetForTesting();
        // Italian is not among the languages offered, so a test that sets nothing else starts in
        // English whatever the machine runs in.
        LocaleProvider::setSystemLanguageForTesting(QStringLiteral("it"));
    }

    void cleanup()
    {
        LocaleProvider::instance().resetForTesting();
        LocaleProvider::setSystemLanguageForTesting(QString());
        L10n::setTableLoaderForTesting(nullptr);
        // A language change also sets the process-wide QLocale, which would otherwise carry over
        // and change how later tests format dates and numbers.
        QLocale::setDefault(QLocale::c());
        env.reset();
    }

    // ---- placeholders ------------------------------------------------------------------------

    void trArgsFilling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "en" << "Step %s of %s" << QVariantList{2, 5} << "Step 2 of 5";
        QTest::newRow("translated") << "pt" << "Step %s of %s" << QVariantList{2, 5} << "Passo 2 de 5";
        QTest::newRow("extra value ignored") << "en" << "Downloaded: %s" << QVariantList{"a.pdf", "b.pdf"}
                                             << "Downloaded: a.pdf";
        QTest::newRow("no values") << "en" << "Downloaded: %s" << QVariantList{} << "Downloaded: %s";
        // The placeholders are filled from the left, and one without a value stays as written.
        QTest::newRow("too few values") << "en" << "Step %s of %s" << QVariantList{3} << "Step 3 of %s";
        // Only %s is a placeholder, so the second percent sign is plain text.
        QTest::newRow("lone percent stays") << "en" << "%s% used" << QVariantList{80} << "80% used";
        QTest::newRow("null shows nothing") << "en" << "Error: %s" << QVariantList{QVariant()} << "Error: ";
        // Each value goes into the first %s of the text so far. "a%s" gives "a%s and %s"; then "b"
        // takes the %s that the first value brought in, which leaves "ab and %s".
        QTest::newRow("value holding a placeholder")
            << "en" << "%s and %s" << QVariantList{"a%s", "b"} << "ab and %s";
        QTest::newRow("not a text") << "en" << "Total %s" << QVariantList{2.5} << "Total 2.5";
        // The key itself serves as the text and is still filled in.
        QTest::newRow("missing key shows the key") << "pt" << "Unknown text %s" << QVariantList{1} << "Unknown text 1";
    }

    void trArgsFilling()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QVariantList, values);
        QFETCH(QString, expected);
        L10n::setLanguage(language);
        QCOMPARE(trArgs(key, values), expected);
        // The qualified name is needed because inside a QObject class a bare tr would find
        // QObject::tr. The text has no placeholders, so this checks the switch of language by
        // itself.
        QCOMPARE(orvo::tr(QStringLiteral("Coming soon")),
                 language == QLatin1String("pt") ? QStringLiteral("Em breve") : QStringLiteral("Coming soon"));
    }

    // ---- the start-up choice ------------------------------------------------------------------

    void startUpChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        // The lookup language may differ from the locale code: the first picks the table of texts,
        // the second is what the provider reports.
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("dates");
        QTest::newRow("stored ko") << "ko" << "pt" << "ko" << "ko" << "ko_KR";
        QTest::newRow("system Portuguese") << "" << "pt" << "pt" << "pt" << "pt_BR";
        // The region is cut off before the language is looked up.
        QTest::newRow("system Brazilian locale name") << "" << "pt_BR" << "pt" << "pt" << "pt_BR";
        QTest::newRow("system Italian") << "" << "it" << "en" << "en" << "en_US";
        // The unknown code is still reported as the locale, while texts and dates fall back to
        // English.
        QTest::newRow("stored code outside the 13") << "xx" << "pt" << "xx" << "en" << "en_US";
    }

    void startUpChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QFETCH(QString, lookup);
        QFETCH(QString, dates);
        // Left out entirely for the empty rows, so that load() meets a missing entry as on a first
        // run.
        if (!stored.isEmpty()) env->prefs->values.insert(QString::fromLatin1(LocaleProvider::kPreference), stored);
        LocaleProvider::setSystemLanguageForTesting(system);
        // Attached before load(), so that a signal sent during it would be counted.
        QSignalSpy changed(&LocaleProvider::instance(), &LocaleProvider::changed);
        LocaleProvider::instance().load();
        QCOMPARE(LocaleProvider::instance().languageCode(), locale);
        QCOMPARE(L10n::currentLanguage(), lookup);
        QCOMPARE(QLocale().name(), dates);
        // The start-up choice is never stored.
        QCOMPARE(storedLanguage(), stored);
        QCOMPARE(changed.size(), 0);
    }

    void unreadablePreferencesStartInEnglish()
    {
        env->prefs->failReads = true;
        // With the system in Portuguese, a provider that merely skipped the stored choice would
        // come out as pt; English shows that the failed read decides.
        LocaleProvider::setSystemLanguageForTesting(QStringLiteral("pt"));
        LocaleProvider::instance().load();
        QCOMPARE(L10n::currentLanguage(), QStringLiteral("en"));
    }

    // ---- changes ------------------------------------------------------------------------------

    void changeStoresAndNotifiesOnlyWhenDifferent()
    {
        auto& provider = LocaleProvider::instance();
        // With Italian as the system language this settles on English, so the setLocale("en")
        // below is no change.
        provider.load();
        QSignalSpy changed(&provider, &LocaleProvider::changed);
        provider.setLocale(QStringLiteral("en"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(storedLanguage(), QString());

        provider.setLocale(QStringLiteral("pt"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(storedLanguage(), QStringLiteral("pt"));
        QCOMPARE(L10n::currentLanguage(), QStringLiteral("pt"));
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));

        // Emptied so that any further write would show up in storedLanguage().
        env->prefs->values.clear();
        provider.setLocale(QStringLiteral("pt"));
        // pt_BR is reduced to pt, the language already in force, so neither call may signal or
        // store.
        provider.setLocale(QStringLiteral("pt_BR"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(storedLanguage(), QString());

        // A choice that cannot be stored stays in force for the run.
        env->prefs->failWrites = true;
        provider.setLocale(QStringLiteral("es"));
        // The failed write must not hold back the signal or the new language.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(L10n::currentLanguage(), QStringLiteral("es"));
    }

    void openWidgetsShowTheNewLanguage()
    {
        QWidget window;
        auto* placeholder = new PlaceholderScreen(QStringLiteral("BookScreen"), QStringLiteral("/app/book"), &window);
        auto* notFound = new NotFoundScreen(QStringLiteral("/x"), &window);
        window.show();
        auto* note = placeholder->findChild<QLabel*>(QStringLiteral("placeholderNote"));
        auto* title = notFound->findChild<QLabel*>(QStringLiteral("notFoundTitle"));
        auto* back = notFound->findChild<QPushButton*>(QStringLiteral("notFoundBack"));
        QCOMPARE(note->text(), QStringLiteral("Coming soon"));

        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        // Widgets may learn of the change only when events are handled, so the first check
        // retries; the next two count on the same round having reached the other screen.
        QTRY_COMPARE(note->text(), QStringLiteral("Em breve"));
        QCOMPARE(title->text(), QStringLiteral("Página não encontrada"));
        QCOMPARE(back->text(), QStringLiteral("Voltar"));

        // The English table has no rows, so the widgets have to look their texts up again by key
        // to get back.
        LocaleProvider::instance().setLocale(QStringLiteral("en"));
        QTRY_COMPARE(note->text(), QStringLiteral("Coming soon"));
        QCOMPARE(title->text(), QStringLiteral("Page not found"));
    }

    void arabicLaysOutRightToLeft()
    {
        QWidget window;
        auto* placeholder = new PlaceholderScreen(QStringLiteral("BookScreen"), QStringLiteral("/app/book"), &window);
        window.show();
        QCOMPARE(placeholder->layoutDirection(), Qt::LeftToRight);
        LocaleProvider::instance().setLocale(QStringLiteral("ar"));
        // The application's direction is set within setLocale(); the widget's may follow with an
        // event, hence the retries.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE(placeholder->layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE(placeholder->findChild<QLabel*>(QStringLiteral("placeholderNote"))->text(), QStringLiteral("قريبًا"));
        LocaleProvider::instance().setLocale(QStringLiteral("fr"));
        QTRY_COMPARE(placeholder->layoutDirection(), Qt::LeftToRight);
    }

    void qtOwnTextsFollowTheLanguage()
    {
        // These texts come from the files Qt installs, not from the fake tables, so the test is
        // skipped where they are missing.
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        if (!QFile::exists(file)) QSKIP("Qt's German texts are not installed");
        LocaleProvider::instance().setLocale(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        LocaleProvider::instance().setLocale(QStringLiteral("en"));
        // Going back must take the German table out again, or its word would still be found.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // ---- theme --------------------------------------------------------------------------------

    void themeReachesTheApplication()
    {
        // The fade is an animation, so motion has to be on for isFading() to be true after the
        // toggle.
        Motion::setEnabled(true);
        // Declared before the window so that it outlives the applier, which is the window's child
        // and was given a reference to it.
        ThemeProvider theme;
        QWidget window;
        window.resize(400, 300);
        auto* applier = new ThemeApplier(theme, &window);
        applier->apply();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(qApp->styleSheet().contains(QLatin1String("#09090b")));

        theme.toggleTheme();
        // The new look is in place at once; the old one fades away above it.
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xF9, 0xFA, 0xFB));
        QVERIFY(applier->isFading());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("themeFade")));
        QTRY_VERIFY(!applier->isFading());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("#e5e7eb")));
        // The style sheet belongs to the application and would dress the widgets of later tests.
        qApp->setStyleSheet(QString());
    }

    // The start registers the Latin faces only; each script's face comes when the run meets it.
    void bundledFontsCoverEveryScript()
    {
        // Qt Test runs the tests in the order they are declared, so the Arabic test above may have
        // registered a face by now.
        BundledFonts::unloadScriptsForTesting();
        QStringList families = BundledFonts::load();
        for (const char* family : {"Inter", "Quicksand"}) QVERIFY2(families.contains(QString::fromLatin1(family)), family);
        QVERIFY(QFontDatabase::styles(QStringLiteral("Inter")).contains(QStringLiteral("Bold")));
        QVERIFY(QFont::substitutes(QStringLiteral("Inter")).contains(QStringLiteral("Noto Sans CJK SC"), Qt::CaseInsensitive));
        const QList<BundledFonts::Script> scripts{BundledFonts::Script::Arabic, BundledFonts::Script::Devanagari,
                                                  BundledFonts::Script::Tamil, BundledFonts::Script::Malayalam};
        for (const BundledFonts::Script script : scripts) {
            QVERIFY(!families.contains(BundledFonts::familyOf(script)));
            // The name is listed before the face is registered, so the face can be used as soon as
            // it is.
            QVERIFY(QFont::substitutes(QStringLiteral("Inter")).contains(BundledFonts::familyOf(script), Qt::CaseInsensitive));
        }
        for (const BundledFonts::Script script : scripts) QVERIFY(BundledFonts::loadScript(script));
        families = BundledFonts::load();
        for (const BundledFonts::Script script : scripts)
            QVERIFY2(families.contains(BundledFonts::familyOf(script)), qPrintable(BundledFonts::familyOf(script)));
        QVERIFY(BundledFonts::everyScriptLoaded());
    }

    // A bundled face whose very file the system's fonts hold already is not registered a second
    // time (its family still counts as loaded); under the same name with other bytes (another
    // version of the face) it is.
    void facesTheSystemHoldsAreNotRegisteredAgain_data()
    {
        QTest::addColumn<QString>("systemCopy");
        QTest::addColumn<bool>("registered");
        QTest::newRow("none in the system") << "none" << true;
        QTest::newRow("the same face") << "same" << false;
        QTest::newRow("another face of that name") << "other" << true;
    }

    void facesTheSystemHoldsAreNotRegisteredAgain()
    {
        QFETCH(QString, systemCopy);
        QFETCH(bool, registered);
        const QString file = QStringLiteral("NotoSansTamil-Regular.ttf");
        QFile bundled(QStringLiteral(":/fonts/") + file);
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        QByteArray bytes = bundled.readAll();
        QTemporaryDir system;
        QVERIFY(system.isValid());
        if (systemCopy != QLatin1String("none")) {
            // A byte of the table directory, where each table's checksum stands.
            if (systemCopy == QLatin1String("other")) bytes[100] = char(bytes.at(100) ^ 0x5a);
            // Declared inside the block so that it is closed, and its bytes written out, before
            // loadScript() looks.
            QFile copy(system.filePath(file));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(bytes), bytes.size());
        }
        // Loads the Latin faces, then drops the script faces, so that loadScript() decides anew
        // with the folders set next.
        BundledFonts::load();
        BundledFonts::unloadScriptsForTesting();
        const QStringList folders = BundledFonts::setSystemFoldersForTesting({system.path()});
        const bool loaded = BundledFonts::loadScript(BundledFonts::Script::Tamil);
        // The results are collected and the folders put back before the first check on them,
        // because a failed QVERIFY returns at once and would leave the temporary folder set for
        // later tests.
        const QStringList registeredFiles = BundledFonts::registeredFiles();
        const QStringList families = BundledFonts::load();
        BundledFonts::setSystemFoldersForTesting(folders);
        BundledFonts::unloadScriptsForTesting();
        QVERIFY(loaded);
        QCOMPARE(registeredFiles.contains(file), registered);
        // Holds for every row: the family counts as loaded even where the system's copy made
        // registering needless.
        QVERIFY(families.contains(QStringLiteral("Noto Sans Tamil")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Sans Tamil")));
    }

    // A system copy is read and checksummed once: while it keeps its size and time of change, the
    // checksum kept in the cache folder stands for it; a change of either has it read again.
    void systemChecksumsAreKeptWhileTheFileIsUnchanged()
    {
        const QString file = QStringLiteral("NotoSansTamil-Regular.ttf");
        QFile bundled(QStringLiteral(":/fonts/") + file);
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        const QByteArray bytes = bundled.readAll();
        QTemporaryDir system;
        QVERIFY(system.isValid());
        const QString copyPath = system.filePath(file);
        // setFileTime() needs an open file. A QVERIFY in here leaves only the lambda, though the
        // test still counts as failed.
        const auto writeCopy = [&](const QByteArray& data, const QDateTime& modified) {
            QFile copy(copyPath);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(data), data.size());
            QVERIFY(copy.setFileTime(modified, QFileDevice::FileModificationTime));
        };
        // True when the bundled file had to be registered, which means that the copy was judged to
        // differ. It unloads before and after, so each call decides afresh, but leaves the kept
        // checksums alone.
        const auto registeredFromResources = [&] {
            BundledFonts::unloadScriptsForTesting();
            const QStringList folders = BundledFonts::setSystemFoldersForTesting({system.path()});
            BundledFonts::loadScript(BundledFonts::Script::Tamil);
            const bool registered = BundledFonts::registeredFiles().contains(file);
            BundledFonts::setSystemFoldersForTesting(folders);
            BundledFonts::unloadScriptsForTesting();
            return registered;
        };
        BundledFonts::load();
        const QDateTime then = QDateTime::currentDateTime().addSecs(-3600);
        writeCopy(bytes, then);
        QVERIFY(!registeredFromResources());
        // The kept checksum is in the cache folder, for this path.
        QFile kept(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/system-font-sums.json"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains(copyPath.toUtf8()));
        // Other bytes of the same size, with the old time of change: not read again.
        QByteArray other = bytes;
        other[100] = char(other.at(100) ^ 0x5a);
        writeCopy(other, then);
        // The bytes do differ now, so a fresh reading would have registered the face; false shows
        // that the kept checksum answered.
        QVERIFY(!registeredFromResources());
        // Its time of change moves on: read again, and found to differ.
        writeCopy(other, then.addSecs(60));
        QVERIFY(registeredFromResources());
    }

    // Where a script is found: in texts, and in the bytes of a reply, where JSON may write a letter
    // as an escape. A letter may sit anywhere, also across the 8-byte steps of the scan.
    void scriptsAreFoundInTextsAndReplies_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("found");  // initials of the scripts, in the order of the enum
        QTest::newRow("plain ASCII") << QByteArray("{\"title\":\"Quarterly review\",\"note\":\"two\\nlines, a \\\\ and \\u00e9\"}") << "";
        QTest::newRow("Latin, Cyrillic, CJK") << QStringLiteral(u"Café Привет 会议").toUtf8() << "";
        QTest::newRow("Arabic") << QStringLiteral(u"{\"name\":\"اجتماع\"}").toUtf8() << "A";
        // U+FEFB lies in a block of its own, far from the main Arabic letters that start at
        // U+0600.
        QTest::newRow("Arabic presentation form") << QStringLiteral(u"\uFEFB").toUtf8() << "A";
        // The first letter takes bytes 13 to 15 and the last one 22 to 24, so that one crosses
        // from the third step of 8 into the fourth.
        QTest::newRow("Devanagari after 13 bytes") << QStringLiteral(u"0123456789abcबैठक").toUtf8() << "D";
        QTest::newRow("Tamil as a JSON escape") << QByteArray("{\"title\":\"\\u0b95\\u0bc2\"}") << "T";
        QTest::newRow("Malayalam as an upper-case escape") << QByteArray("[\"\\u0D2E\"]") << "M";
        QTest::newRow("every script") << QStringLiteral(u"ما हिन्दी தமிழ் മലയാളം").toUtf8() << "ADTM";
        // The Tamil letter has three bytes in UTF-8 and only two are left, which must not count
        // nor lead the scan past the end.
        QTest::newRow("a letter cut at the end") << QStringLiteral(u"abc").toUtf8() + QStringLiteral(u"த").toUtf8().left(2) << "";
        // Three of the four hex digits are no complete escape.
        QTest::newRow("an escape cut at the end") << QByteArray("\"\\u0b9") << "";
    }

    void scriptsAreFoundInTextsAndReplies()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, found);
        // "Noto Sans " has ten characters, so index 10 is the first letter of the script: A, D, T
        // or M.
        const auto initials = [](const QList<BundledFonts::Script>& scripts) {
            QString out;
            for (const BundledFonts::Script script : scripts) out += BundledFonts::familyOf(script).at(10);  // "Noto Sans X..."
            return out;
        };
        QCOMPARE(initials(BundledFonts::scriptsInUtf8(utf8)), found);
        // The same letters as a text (escapes stay escapes there).
        if (!utf8.contains("\\u")) QCOMPARE(initials(BundledFonts::scriptsIn(QString::fromUtf8(utf8))), found);
    }

    // The face of a script is registered before a page shows it: a language that needs it is
    // chosen, a reply of the backend brings a text in it, or the language menu names the languages.
    void scriptFacesArriveWithTheirScript_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("Arabic chosen") << "language" << QByteArray("ar") << QStringList{QStringLiteral("Noto Sans Arabic UI")};
        QTest::newRow("Malayalam chosen") << "language" << QByteArray("ml") << QStringList{QStringLiteral("Noto Sans Malayalam")};
        QTest::newRow("a reply in Devanagari")
            << "reply" << QStringLiteral(u"{\"title\":\"बैठक\"}").toUtf8() << QStringList{QStringLiteral("Noto Sans Devanagari")};
        QTest::newRow("a reply with Tamil escapes") << "reply" << QByteArray("{\"title\":\"\\u0b95\\u0bc2\"}")
                                                   << QStringList{QStringLiteral("Noto Sans Tamil")};
        // 600 × 1024 is 614,400 bytes of filler, so a scan that stops early would miss the word.
        QTest::newRow("a large reply, Arabic at its very end")
            << "reply" << QByteArray("{\"pad\":\"") + QByteArray(600 * 1024, 'x') + QStringLiteral(u"\",\"t\":\"اجتماع\"}").toUtf8()
            << QStringList{QStringLiteral("Noto Sans Arabic UI")};
        QTest::newRow("the language menu") << "menu" << QByteArray()
                                          << QStringList{QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Devanagari"),
                                                         QStringLiteral("Noto Sans Tamil"), QStringLiteral("Noto Sans Malayalam")};
    }

    void scriptFacesArriveWithTheirScript()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, families);
        BundledFonts::load();
        BundledFonts::unloadScriptsForTesting();
        // The faces must be absent at first, or the check at the end would prove nothing.
        for (const QString& family : families) QVERIFY(!BundledFonts::load().contains(family));

        if (how == QLatin1String("language")) {
            LocaleProvider::instance().setLocale(QString::fromLatin1(data));
        } else if (how == QLatin1String("reply")) {
            standin::StandInBackend backend;
            QVERIFY(backend.listen());
            ApiConfig::setBaseUrlForTesting(backend.origin().toString());
            backend.setOverride("GET", QStringLiteral("/api/probe"), {.status = 200, .body = data});
            bool answered = false;
            // The pointer is passed as a parameter and not captured: a parameter is copied into
            // the coroutine, while the lambda object and its captures are gone once this statement
            // ends, possibly before the reply arrives.
            fireAndForget([](bool* done) -> QCoro::Task<void> {
                co_await ApiService::instance().get(QStringLiteral("/api/probe"));
                *done = true;
            }(&answered), QStringLiteral("[Test] probe"));
            QTRY_VERIFY(answered);
        } else {
            QWidget window;
            window.resize(880, 620);
            auto* selector = new LanguageSelector(true, &window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            selector->openMenu();
            QTRY_VERIFY(window.findChild<QMenu*>(QStringLiteral("languageMenu")));
        }
        // Looked at once, without a retry, since the faces have to be there by the time the reply
        // or the menu is.
        const QStringList loaded = BundledFonts::load();
        for (const QString& family : families) QVERIFY2(loaded.contains(family), qPrintable(family));
        LocaleProvider::instance().resetForTesting();
    }

    // A heading or a text in another script stands in lines about as tall as in Latin: the face
    // that draws the script must not bring a much taller line with it.
    void everyScriptKeepsItsLinesClose_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Arabic") << QStringLiteral(u"ما اسم المستخدم الخاص بك");
        QTest::newRow("Devanagari") << QStringLiteral(u"आपका उपयोगकर्ता नाम क्या है");
        QTest::newRow("Tamil") << QStringLiteral(u"உங்கள் பயனர் பெயர் என்ன");
        QTest::newRow("Malayalam") << QStringLiteral(u"നിങ്ങളുടെ ഉപയോക്തൃനാമം എന്താണ്");
        QTest::newRow("Chinese") << QStringLiteral(u"您的公司用户名是什么");
    }

    void everyScriptKeepsItsLinesClose()
    {
        QFETCH(QString, text);
        // As a text arriving from the backend or a person would, the text brings its face along.
        BundledFonts::loadForText(text);
        QWidget page;
        for (const auto& [size, weight] : {std::pair{TypeSize::heading, QFont::DemiBold}, std::pair{TypeSize::body, QFont::Normal}}) {
            for (const bool display : {true, false}) {
                const QFont font = display ? ShellStyle::displayFont(&page, size, weight) : ShellStyle::font(&page, size, weight);
                auto lineHeight = [&](const QString& shown) {
                    QLabel label(shown, &page);
                    label.setWordWrap(true);
                    label.setFont(font);
                    // At a width of 2000 these short texts stay on one line, so the height is that
                    // of a single line.
                    return label.heightForWidth(2000);
                };
                const int latin = lineHeight(QStringLiteral("What is your corporate user"));
                const int other = lineHeight(text);
                // 40 percent more is allowed: a Latin line of 20 px lets the other be up to 28.
                // For a font set in points the message works out pixels at 96 dpi, such as 12 /
                // 0.75 = 16.
                QVERIFY2(other <= latin * 1.4, qPrintable(QStringLiteral("%1 px against %2 px (%3, %4 px)")
                                                              .arg(other).arg(latin)
                                                              .arg(display ? QStringLiteral("display") : QStringLiteral("body"))
                                                              .arg(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() / 0.75)));
            }
        }
    }
};

ORVO_TEST_MAIN(TestLanguageTheme)
#include "tst_language_theme.moc"
