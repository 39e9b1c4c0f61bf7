// Rules of the shell and account that need no screen: the gap-free grid columns, corporate user
// names, the three password rules, biometric unlock over its plug-in, and the addresses the
// drawer service writes and restores.
#include "await.h"
#include "platform/plugin_registry.h"
#include "session/biometric_service.h"
#include "shell/drawer_service.h"
#include "shell_fakes.h"
#include "test_environment.h"
#include "session/corporate_user.h"
#include "account/password_rules.h"
#include "test_main.h"

#include <QTest>
#include <QCoro/QCoroSignal>

using namespace orvo;
using BiometricsAnswer = platform::Biometrics::Outcome;

// Runs data-driven and single-case tests against static rule functions and against two
// process-wide services, biometric unlock and the drawers. The pure rules go through tables, where
// a _data slot fills rows and its partner fetches one row and compares. The service tests await
// coroutine tasks against fakes: a biometrics plug-in registered anew for each run, and a drawer
// host that lives on the test's own stack. Because both services are singletons, the set-up and
// tear-down around each run reset them, and the tests rely on that clean start. The metatype
// declarations let these types serve as table columns.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(BiometricsAnswer)
Q_DECLARE_METATYPE(BiometricOutcome)
Q_DECLARE_METATYPE(DrawerType)

namespace {

// A drawer host that records what the service does with the location and keeps each drawer open
// until the test closes it.
class FakeDrawerHost : public QObject, public DrawerService::Host {
    Q_OBJECT
public:
    // Both the page the service reads before opening a drawer and the result of its last
    // navigation, so a test can check the address by looking here.
    QString location = QStringLiteral("/app/my-bookings");
    // Records the kind of navigation as well as the target, so a test can tell an address replaced
    // in place from a real move to another page.
    QStringList log;
    // Ids of the drawers still showing, oldest first; the last one is the top drawer and the one
    // that closes next.
    QList<int> open;
    // Ids count up from 0 and are not reused within one host, so a close signal can match only one
    // drawer.
    int nextId = 0;
    bool failShow = false;

    QString currentLocation(QObject*) override { return location; }
    void replaceLocation(QObject*, const QString& l) override
    {
        log << QStringLiteral("replace ") + l;
        location = l;
    }
    void goTo(QObject*, const QString& l) override
    {
        log << QStringLiteral("go ") + l;
        location = l;
    }
    // The drawer's lifetime is this coroutine: it registers an id, sleeps until that id is closed,
    // then returns the id as the drawer's result. The part before the first co_await runs as soon
    // as it is called, because QCoro tasks start eagerly, so the id is already in the open list
    // when the caller gets the task back.
    QCoro::Task<std::optional<QVariant>> show(QObject*, DrawerType, DrawerParams) override
    {
        // Thrown before an id is taken, so a failed show leaves no entry in the open list. The
        // exception is held in the task and surfaces where the task is awaited.
        if (failShow) throw std::runtime_error("panel failed");
        const int id = nextId++;
        open.append(id);
        // Each waiting drawer hears each close signal, so the id has to be compared. With drawers
        // 0 and 1 open, closing 1 also wakes 0, which sees 1 != 0 and goes back to waiting.
        while (co_await qCoro(this, &FakeDrawerHost::closeRequested) != id) {
        }
        open.removeAll(id);
        co_return std::optional<QVariant>(QVariant(id));
    }
    // Only asks the top drawer to close. The id leaves the open list when the waiting show call
    // resumes, and false means that no drawer was open.
    bool popPanelOf(QObject*) override
    {
        if (open.isEmpty()) return false;
        emit closeRequested(open.last());
        return true;
    }

signals:
    void closeRequested(int id);
};

// Builds a one-entry parameter set, which is all the drawers in these tests need.
DrawerParams params(const char* key, const char* value)
{
    return DrawerParams{{QString::fromLatin1(key), QString::fromLatin1(value)}};
}

}  // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// test and around each row of a table. A slot whose name ends in _data only supplies rows for the
// slot with the same name without the suffix, so the two must be renamed together.
class TestAccountRules : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    // Shared with the plug-in registry, so a test can change the fake's answers after it has been
    // registered.
    std::shared_ptr<test::FakeBiometrics> biometrics;
    // The one instance for the whole process, not a copy: state left by one test would reach the
    // next without the reset in init.
    BiometricService& service = BiometricService::instance();

private slots:
    void init()
    {
        // The new environment supplies empty preference and secure stores, so it comes first; the
        // biometrics fake is then added beside them.
        env = std::make_unique<test::TestEnvironment>();
        biometrics = std::make_shared<test::FakeBiometrics>();
        platform::PluginRegistry::instance().add(biometrics);
        service.resetForTesting();
        DrawerService::instance().resetForTesting();
    }
    void cleanup()
    {
        // The host is a local of the test function and is already destroyed when this runs, so the
        // singleton must let go of its pointer. Cleanup also runs after a failed check, which
        // leaves the test function early, so the detaching belongs here and not at the end of each
        // test.
        DrawerService::instance().setHost(nullptr);
        env.reset();
    }

    // ---- grid columns ---------------------------------------------------------------------------

    // ---- corporate user names -------------------------------------------------------------------

    void corporateUserCleaning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("case and blanks") << QStringLiteral("  First.Last  ") << QStringLiteral("first.last");
        QTest::newRow("pasted address") << QStringLiteral("First.Last@Company.example") << QStringLiteral("first.last");
        // The accented letter, the blank, the apostrophe and the plus are dropped, not replaced,
        // so the remaining pieces close up into one word.
        QTest::newRow("foreign characters") << QStringLiteral("jos\u00e9 o'neil+x") << QStringLiteral("josoneilx");
        // The cut is at the first at sign, so neither "b" nor "c" survives.
        QTest::newRow("second at sign") << QStringLiteral("a@b@c") << QStringLiteral("a");
        QTest::newRow("allowed symbols") << QStringLiteral("a_b-c.d") << QStringLiteral("a_b-c.d");
    }
    void corporateUserCleaning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QCOMPARE(CorporateUser::sanitize(typed), cleaned);
    }

    void corporateUserValidation_data()
    {
        // An optional column keeps a value that was never given apart from one that is given but
        // cleans to nothing; both must end in the same message.
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("error");
        const QString required = QStringLiteral("Username is required");
        const QString shape = QStringLiteral("Letters, numbers, dots, hyphen and underscore only");
        QTest::newRow("missing") << std::optional<QString>() << required;
        // Validation works on the cleaned name: cutting "@x" at the at sign leaves nothing, so it
        // counts as missing and not as too short.
        QTest::newRow("empty after cleaning") << std::optional<QString>(QStringLiteral("@x")) << required;
        QTest::newRow("two characters") << std::optional<QString>(QStringLiteral("ab")) << QStringLiteral("At least 3 characters");
        // Dots and hyphens are accepted inside a name but not at these ends, although the shared
        // message speaks only of which characters are allowed.
        QTest::newRow("ends with a dot") << std::optional<QString>(QStringLiteral("abc.")) << shape;
        QTest::newRow("begins with a hyphen") << std::optional<QString>(QStringLiteral("-abc")) << shape;
        QTest::newRow("a_b") << std::optional<QString>(QStringLiteral("a_b")) << QString();
        QTest::newRow("x9 is too short") << std::optional<QString>(QStringLiteral("x9")) << QStringLiteral("At least 3 characters");
        QTest::newRow("valid") << std::optional<QString>(QStringLiteral("first.last")) << QString();
    }
    void corporateUserValidation()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, error);
        // No error is mapped to an empty string, so rows with an empty error column are the
        // accepted names.
        QCOMPARE(CorporateUser::validate(value).value_or(QString()), error);
    }

    void corporateUserLengthCutComesFirst()
    {
        // The 65th character is not accepted, and the cut happens before the cut at the at sign.
        const QString longName(70, QLatin1Char('a'));
        QCOMPARE(CorporateUser::filterEdit(longName).size(), 64);
        // This is 62 letters plus 16 more characters, 78 in all. Cutting to 64 leaves the letters
        // and "@c", and the cut at the at sign then leaves the 62 letters.
        const QString pasted = QString(62, QLatin1Char('b')) + QStringLiteral("@company.example");
        QCOMPARE(CorporateUser::filterEdit(pasted), QString(62, QLatin1Char('b')));
        // Shape and length are separate checks: this two-character name has a valid shape, yet
        // full validation turns it away as too short.
        QVERIFY(CorporateUser::hasValidShape(QStringLiteral("x9")));
    }

    // ---- password rules -------------------------------------------------------------------------

    void passwordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("profileStrong");
        QTest::addColumn<QString>("accessError");
        // One character per rule in the order given, 1 for met. "10111" means long enough, no
        // capital, and the other three present.
        QTest::addColumn<QString>("checklist");  // length, upper, lower, digit, special
        QTest::newRow("empty") << QString() << false << QStringLiteral("Choose a password") << QStringLiteral("00000");
        QTest::newRow("abc") << QStringLiteral("abc") << false << QStringLiteral("At least 8 characters") << QStringLiteral("00100");
        // The profile rule asks for the kinds of characters but not for eight of them, so seven
        // characters are strong there while the access request still refuses them for length.
        QTest::newRow("seven all kinds") << QStringLiteral("Ab1!xyz") << true << QStringLiteral("At least 8 characters")
                                         << QStringLiteral("01111");
        QTest::newRow("no capital") << QStringLiteral("abcdef1!") << false << QStringLiteral("Add an uppercase letter")
                                    << QStringLiteral("10111");
        QTest::newRow("no small letter") << QStringLiteral("ABCDEF1!") << false << QStringLiteral("Add a lowercase letter")
                                         << QStringLiteral("11011");
        QTest::newRow("no digit") << QStringLiteral("Abcdefg!") << false << QStringLiteral("Add a number") << QStringLiteral("11101");
        // A hyphen is in neither symbol set, so the checklist also marks the last place 0.
        QTest::newRow("hyphen is no symbol") << QStringLiteral("Abcdef1-") << false
                                             << QStringLiteral("Add a symbol (@ $ ! % * ? & #)") << QStringLiteral("11110");
        // The checklist accepts a wider set of symbols than the other two rules. The caret ticks
        // its last box, yet the password is not strong and the access request still asks for a
        // symbol.
        QTest::newRow("caret: wide set only") << QStringLiteral("Abcdef1^") << false
                                              << QStringLiteral("Add a symbol (@ $ ! % * ? & #)") << QStringLiteral("11111");
        QTest::newRow("underscore: no set") << QStringLiteral("Abcdef1_") << false
                                            << QStringLiteral("Add a symbol (@ $ ! % * ? & #)") << QStringLiteral("11110");
        QTest::newRow("accented letters count as neither") << QStringLiteral("\u00c9\u00e91234!x") << false
                                                           << QStringLiteral("Add an uppercase letter") << QStringLiteral("10111");
        QTest::newRow("all kinds") << QStringLiteral("Abcdef1!") << true << QString() << QStringLiteral("11111");
        QTest::newRow("quote in wide set") << QStringLiteral("Abcdef1\"") << false
                                           << QStringLiteral("Add a symbol (@ $ ! % * ? & #)") << QStringLiteral("11111");
    }
    void passwordRules()
    {
        QFETCH(QString, password);
        QFETCH(bool, profileStrong);
        QFETCH(QString, accessError);
        QFETCH(QString, checklist);
        // The same password goes through all three rules in one run, so a row also records where
        // they disagree.
        QCOMPARE(PasswordRules::isStrong(password), profileStrong);
        QCOMPARE(PasswordRules::accessRequestError(password).value_or(QString()), accessError);
        const PasswordRules::Checklist c = PasswordRules::checklist(password);
        QString got;
        for (bool b : {c.length, c.upper, c.lower, c.digit, c.special}) got += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, checklist);
    }

    // ---- biometric unlock -----------------------------------------------------------------------

    void biometricOutcomes_data()
    {
        QTest::addColumn<BiometricsAnswer>("answer");
        // When a code is given, the plug-in call fails with it and the answer column is only a
        // filler. That is why those rows say Success but expect something else.
        QTest::addColumn<QString>("code");  // a failure code instead of an answer
        QTest::addColumn<BiometricOutcome>("expected");
        QTest::newRow("yes") << BiometricsAnswer::Success << QString() << BiometricOutcome::success;
        QTest::newRow("dismissed") << BiometricsAnswer::Cancelled << QString() << BiometricOutcome::cancelled;
        QTest::newRow("not available") << BiometricsAnswer::NotAvailable << QString() << BiometricOutcome::unavailable;
        QTest::newRow("not enrolled") << BiometricsAnswer::NotEnrolled << QString() << BiometricOutcome::unavailable;
        QTest::newRow("no passcode") << BiometricsAnswer::PasscodeNotSet << QString() << BiometricOutcome::unavailable;
        QTest::newRow("locked") << BiometricsAnswer::LockedOut << QString() << BiometricOutcome::lockedOut;
        QTest::newRow("locked for good") << BiometricsAnswer::PermanentlyLockedOut << QString() << BiometricOutcome::lockedOut;
        QTest::newRow("not read") << BiometricsAnswer::Failed << QString() << BiometricOutcome::failed;
        QTest::newRow("other") << BiometricsAnswer::OtherError << QString() << BiometricOutcome::failed;
        QTest::newRow("code NotEnrolled") << BiometricsAnswer::Success << QStringLiteral("NotEnrolled") << BiometricOutcome::unavailable;
        QTest::newRow("code PasscodeNotSet") << BiometricsAnswer::Success << QStringLiteral("PasscodeNotSet") << BiometricOutcome::unavailable;
        QTest::newRow("code LockedOut") << BiometricsAnswer::Success << QStringLiteral("PermanentlyLockedOut") << BiometricOutcome::lockedOut;
        // A code reported by the plug-in can also mean that a prompt is already running, which is
        // a different route to inProgress from the service's own check for an open prompt.
        QTest::newRow("code in progress") << BiometricsAnswer::Success << QStringLiteral("Auth_In_Progress") << BiometricOutcome::inProgress;
        QTest::newRow("code unknown") << BiometricsAnswer::Success << QStringLiteral("Weird") << BiometricOutcome::failed;
    }
    void biometricOutcomes()
    {
        QFETCH(BiometricsAnswer, answer);
        QFETCH(QString, code);
        QFETCH(BiometricOutcome, expected);
        biometrics->outcome = answer;
        // The fake's failure code is left untouched for an empty cell, so those rows take the
        // normal answer path.
        if (!code.isEmpty()) biometrics->failureCode = code;
        QCOMPARE(test::await(service.authenticate()), expected);
        // The open flag has to be cleared on each path, failures included; if it stayed set, later
        // calls would be answered as in progress.
        QVERIFY(!service.isPromptOpen());
    }

    void biometricSecondPromptAnswersInProgress()
    {
        // Keeps the first prompt unanswered until release is called, so that a second request can
        // arrive in the meantime.
        biometrics->holdPrompt = true;
        auto first = service.authenticate();
        // The flag is already set before the first task is awaited, which is what lets the service
        // turn away a second caller at once.
        QVERIFY(service.isPromptOpen());
        QCOMPARE(test::await(service.authenticate()), BiometricOutcome::inProgress);
        // The second call was answered by the service itself and never reached the plug-in.
        QCOMPARE(biometrics->prompts, 1);
        biometrics->release();
        // The refused second call must not disturb the first, which still gets its own answer.
        // Tasks can only be moved, hence the std::move.
        QCOMPARE(test::await(std::move(first)), BiometricOutcome::success);
        QVERIFY(!service.isPromptOpen());
    }

    void biometricAvailability()
    {
        QVERIFY(test::await(service.isAvailable()));
        biometrics->canCheckAnswer = false;
        QVERIFY(!test::await(service.isAvailable()));
        // Put back to true first, so that the failing availability call alone accounts for the
        // next false.
        biometrics->canCheckAnswer = true;
        biometrics->failAvailability = true;
        QVERIFY(!test::await(service.isAvailable()));
        // This desktop without a plug-in: not available, and a prompt answers unavailable.
        platform::PluginRegistry::instance().clear();
        // Clearing the registry removed the storage plug-ins too. They go back in so that
        // biometrics is the only plug-in absent.
        platform::PluginRegistry::instance().add(env->secure);
        platform::PluginRegistry::instance().add(env->prefs);
        QVERIFY(!test::await(service.isAvailable()));
        QCOMPARE(test::await(service.authenticate()), BiometricOutcome::unavailable);
    }

    void biometricEnableStoresOnlyInSecureStorage()
    {
        QVERIFY(test::await(service.enable(QStringLiteral("first.last"), QStringLiteral("Secret1!"))));
        // The preference is only an on/off switch; the name and password are looked up in the
        // secure store below.
        QCOMPARE(env->prefs->values.value(QStringLiteral("biometric_enabled")), QVariant(true));
        QCOMPARE(env->secure->items.value(QStringLiteral("biometric_nickname")), QStringLiteral("first.last"));
        QCOMPARE(env->secure->items.value(QStringLiteral("biometric_password")), QStringLiteral("Secret1!"));
        QCOMPARE(env->prefs->values.size(), 1);  // nothing but the switch in the plain preferences
        QVERIFY(test::await(service.isEnabled()));
        const auto credentials = test::await(service.getStoredCredentials());
        QVERIFY(credentials);
        QCOMPARE(credentials->nickname, QStringLiteral("first.last"));

        // While the feature is on, a changed password replaces the stored one, so the next unlock
        // does not use an outdated password.
        test::await(service.updateStoredPassword(QStringLiteral("Newer1!x")));
        QCOMPARE(env->secure->items.value(QStringLiteral("biometric_password")), QStringLiteral("Newer1!x"));

        test::await(service.disable());
        // Switching off removes the switch and both secrets, so no credentials stay behind for a
        // feature that is no longer in use.
        QVERIFY(env->prefs->values.isEmpty());
        QVERIFY(env->secure->items.isEmpty());
        QVERIFY(!test::await(service.isEnabled()));
    }

    void biometricEnableReportsAFailedStore()
    {
        // The secure store refuses writes: enable says so, and nothing is left switched on.
        env->secure->failWith = QStringLiteral("keyring unavailable");
        QVERIFY(!test::await(service.enable(QStringLiteral("first.last"), QStringLiteral("Secret1!"))));
        // The switch must not outlive a failed write, or the app would offer an unlock with no
        // credentials behind it.
        QVERIFY(!env->prefs->values.contains(QStringLiteral("biometric_enabled")));
        QVERIFY(!test::await(service.isEnabled()));
        QVERIFY(!test::await(service.getStoredCredentials()));
    }

    void biometricPartialCredentials()
    {
        // Sets up a half-finished state directly in the stores: switch on, name present, password
        // absent.
        env->prefs->values.insert(QStringLiteral("biometric_enabled"), true);
        env->secure->items.insert(QStringLiteral("biometric_nickname"), QStringLiteral("first.last"));
        // The name and password count only as a pair, so a name alone gives no credentials at all.
        QVERIFY(!test::await(service.getStoredCredentials()));
        // The switch by itself is not enough for the feature to count as enabled.
        QVERIFY(!test::await(service.isEnabled()));
        // Off: a password change stores nothing.
        test::await(service.updateStoredPassword(QStringLiteral("Newer1!x")));
        QVERIFY(!env->secure->items.contains(QStringLiteral("biometric_password")));
    }

    void biometricSkipsOneAutomaticPromptAfterSignOut()
    {
        // The suppression is a one-time token: absent at first, set once, and used up by the first
        // read, so the reads give false, true, false.
        QVERIFY(!service.consumeAutoPromptSuppression());
        QVERIFY(service.suppressNextAutoPrompt());
        QVERIFY(service.consumeAutoPromptSuppression());
        QVERIFY(!service.consumeAutoPromptSuppression());
    }

    // ---- drawer addresses -----------------------------------------------------------------------

    void drawerAddresses_data()
    {
        QTest::addColumn<DrawerType>("type");
        QTest::addColumn<DrawerParams>("params");
        // An empty cell stands for no known route and is turned into an empty optional before the
        // calls.
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("address");  // "" for none
        QTest::addColumn<QString>("returnTo");  // "" for staying
        QTest::newRow("booking") << DrawerType::bookingDetails << params("bookingId", "7") << QStringLiteral("/app/my-bookings")
                                 << QStringLiteral("/app/my-bookings?bookingId=7") << QStringLiteral("/app/my-bookings");
        // Without an id there is nothing to put in the address, but the way back is still the page
        // the user came from.
        QTest::newRow("booking without id") << DrawerType::bookingDetails << DrawerParams{} << QStringLiteral("/app/pending")
                                            << QString() << QStringLiteral("/app/pending");
        // With no route there is no page to hang the query on, so no address is written, and
        // closing falls back to the home.
        QTest::newRow("booking without route") << DrawerType::bookingDetails << params("bookingId", "7") << QString() << QString()
                                               << QStringLiteral("/app");
        QTest::newRow("room booking") << DrawerType::roomBookingDetails << params("roomBookingId", "r1")
                                      << QStringLiteral("/app/pending") << QStringLiteral("/app/pending?roomBookingId=r1")
                                      << QStringLiteral("/app/pending");
        // Unlike a booking drawer, this one has no home fallback: with no route, closing gives no
        // target and the user stays put.
        QTest::newRow("room booking without route stays") << DrawerType::roomBookingDetails << params("roomBookingId", "r1")
                                                          << QString() << QString() << QString();
        QTest::newRow("inbox") << DrawerType::notifications << DrawerParams{} << QStringLiteral("/app/book")
                               << QStringLiteral("/app/notifications") << QStringLiteral("/app/book");
        // A ticket has a path of its own instead of a query on the current page, so it gets an
        // address even without a previous route, and closing leads to the support list.
        QTest::newRow("ticket") << DrawerType::ticket << params("ticketId", "t9") << QString() << QStringLiteral("/app/support/t9")
                                << QStringLiteral("/app/support");
        QTest::newRow("new booking") << DrawerType::createBooking << DrawerParams{} << QStringLiteral("/app/book") << QString()
                                     << QStringLiteral("/app/book");
        // From a drawer's own address the way back is the home, not a booking flow.
        QTest::newRow("from a drawer address") << DrawerType::bookingDetails << params("bookingId", "7")
                                               << QStringLiteral("/app/booking/7")
                                               << QStringLiteral("/app/booking/7?bookingId=7") << QStringLiteral("/app");
    }
    void drawerAddresses()
    {
        QFETCH(DrawerType, type);
        QFETCH(DrawerParams, params);
        QFETCH(QString, previous);
        QFETCH(QString, address);
        QFETCH(QString, returnTo);
        // Turns the table's empty string into "no route", which the service treats differently
        // from a real path.
        const std::optional<QString> prev = previous.isEmpty() ? std::nullopt : std::optional<QString>(previous);
        // Opening and closing are worked out separately from the same type and previous route, so
        // one row covers both directions.
        QCOMPARE(DrawerService::buildUrlForDrawer(type, params, prev).value_or(QString()), address);
        QCOMPARE(DrawerService::baseRouteAfterClose(type, prev).value_or(QString()), returnTo);
    }

    void drawerWritesAndRestoresTheAddress()
    {
        // Declared before the tasks that use it, so it is destroyed after them; the service keeps
        // only a plain pointer to it.
        FakeDrawerHost host;
        QObject context;
        DrawerService& drawers = DrawerService::instance();
        drawers.setHost(&host);
        // The task is kept and not awaited, because it finishes only when the drawer closes.
        // Awaiting it here would never return.
        auto booking = drawers.openDrawer(&context, DrawerType::bookingDetails, params("bookingId", "7"));
        // The address is already written when openDrawer hands back its task, so no waiting is
        // needed before this check.
        QCOMPARE(host.location, QStringLiteral("/app/my-bookings?bookingId=7"));
        QCOMPARE(drawers.openDrawers().size(), 1);

        // The page reacting to its new query gets no second drawer.
        QVERIFY(!test::await(drawers.openDrawer(&context, DrawerType::bookingDetails, params("bookingId", "7"))));
        // The refused request returned an empty result without calling show, so the host still has
        // a single drawer.
        QCOMPARE(host.open.size(), 1);

        // A room booking drawer on top, then closed: the booking drawer is still open and known,
        // and its address comes back.
        auto room = drawers.openDrawer(&context, DrawerType::roomBookingDetails, params("roomBookingId", "r1"));
        // The new query takes the place of the bookingId query and is not added to it; the address
        // names only the top drawer.
        QCOMPARE(host.location, QStringLiteral("/app/my-bookings?roomBookingId=r1"));
        drawers.closeDrawer(&context);
        // Waiting for the closed drawer's task lets the service finish its clean-up, including
        // putting the address back, before the checks below.
        QVERIFY(test::await(std::move(room)));
        QCOMPARE(host.location, QStringLiteral("/app/my-bookings?bookingId=7"));
        QCOMPARE(drawers.openDrawers().size(), 1);
        QCOMPARE(drawers.newest()->type, DrawerType::bookingDetails);
        // The duplicate check must still know the booking drawer after another one closed above
        // it, or the restored address would open it a second time.
        QVERIFY(!test::await(drawers.openDrawer(&context, DrawerType::bookingDetails, params("bookingId", "7"))));

        drawers.closeDrawer(&context);
        QCOMPARE(test::await(std::move(booking)).value_or(QVariant()).toInt(), 0);
        QCOMPARE(host.location, QStringLiteral("/app/my-bookings"));
        QVERIFY(drawers.openDrawers().isEmpty());
        // Three replacements and one move: addresses change in place while drawers open or uncover
        // one another, and only closing the last drawer goes to the base page.
        QCOMPARE(host.log, (QStringList{QStringLiteral("replace /app/my-bookings?bookingId=7"),
                                        QStringLiteral("replace /app/my-bookings?roomBookingId=r1"),
                                        QStringLiteral("replace /app/my-bookings?bookingId=7"),
                                        QStringLiteral("go /app/my-bookings")}));
    }

    void drawerWithoutAddressDoesNotNavigate()
    {
        FakeDrawerHost host;
        host.location = QStringLiteral("/app/book");
        QObject context;
        DrawerService::instance().setHost(&host);
        // The last argument turns off address handling for this drawer.
        auto inbox = DrawerService::instance().openDrawer(&context, DrawerType::notifications, {}, false);
        // The route is remembered even when no address is written.
        QCOMPARE(DrawerService::instance().newest()->previousRoute, QStringLiteral("/app/book"));
        DrawerService::instance().closeDrawer(&context);
        test::await(std::move(inbox));
        // An empty log covers both directions: neither opening nor closing touched the location.
        QVERIFY(host.log.isEmpty());
    }

    void drawerThatFailsToShowIsForgotten()
    {
        FakeDrawerHost host;
        host.failShow = true;
        QObject context;
        DrawerService::instance().setHost(&host);
        // The host's exception must pass through the service's task to the caller and not be
        // swallowed on the way.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(DrawerService::instance().openDrawer(
                                                         &context, DrawerType::ticket, params("ticketId", "t1"))));
        // A failed drawer must leave the service's list too; a leftover entry would count as open
        // although nothing is on screen.
        QVERIFY(DrawerService::instance().openDrawers().isEmpty());
    }
};

// The moc include that follows has to stay: both QObject classes are defined in this source file,
// so their generated code, including the body of the closeRequested signal, is compiled in from
// there.
ORVO_TEST_GUILESS_MAIN(TestAccountRules)
#include "tst_account_rules.moc"
