// The account pages against the stand-in backend, through the running application: sign-in of
// each role, the sign-in failures, biometric sign-in, the pending page turning into home, the
// forced password change, the access request, and the profile sheet's operations.
#include "account/ui/change_password_page.h"
#include "account/ui/login_page.h"
#include "account/ui/pending_approval_page.h"
#include "account/ui/request_access_page.h"
#include "shell_fixture.h"
#include "cut_texts.h"
#include "core/http_client_factory.h"
#include "core/l10n/locale_provider.h"
#include "account/ui/account_field.h"
#include "ui/adaptive_panel.h"
#include "shell/ui/app_layout.h"
#include "shell/ui/router.h"
#include "ui/panel_route.h"
#include "account/profile_service.h"
#include "account/ui/profile_sheet.h"
#include "core/theme_provider.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/toggle_switch.h"
#include "core/motion.h"
#include "session/auth_provider.h"
#include "test_main.h"

#include <QJsonArray>
#include <algorithm>
#include <QImage>
#include <QJsonDocument>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScrollArea>
#include <QMoveEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvo;
using standin::Override;

class TestAccountFlows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellFixture> f;

    LoginScreen* openLogin()
    {
        f->router()->go(QStringLiteral("/login"));
        LoginScreen* login = nullptr;
        // QTRY_VERIFY returns from the function it stands in without a value, so it sits in a
        // lambda of its own. If the page never comes, the failure is recorded and openLogin()
        // returns null.
        [&] { QTRY_VERIFY((login = f->page<LoginScreen>())); }();
        return login;
    }

    // Replaces what a field holds by typing, as a person does: select all, erase, type.
    static void type(AccountField* field, const QString& text)
    {
        // Key events are used so that the field's own handling of typing (cleaning, limits, moving
        // the domain) runs on each character. An empty text just leaves the field erased.
        QLineEdit* edit = field->edit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    void typeCredentials(LoginScreen* login, const QString& user, const QString& password)
    {
        type(login->usernameField(), user);
        type(login->passwordField(), password);
    }

    // Opens the profile sheet with a click on the header's account chip.
    ProfileDrawer* openProfile()
    {
        QWidget* chip = f->find<QWidget>(QStringLiteral("accountChip"));
        if (!chip) return nullptr;
        QTest::mouseClick(chip, Qt::LeftButton);
        ProfileDrawer* profile = nullptr;
        // qWaitFor is used because this function has to return a value. The sheet is returned as
        // soon as it exists; with motion on it may still be sliding in, so a test that measures it
        // has to wait for its place.
        if (!QTest::qWaitFor([&] { return (profile = f->app->findChild<ProfileDrawer*>()) != nullptr; })) return nullptr;
        return profile;
    }

    // A click on a tool button found by its object name.
    bool clickTool(const QString& name)
    {
        auto* button = f->find<QToolButton>(name);
        // A missing or disabled button gives false, so the caller's QVERIFY fails at the click and
        // not at some later check.
        if (!button || !button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // Answers the confirmation dialog that is open now.
    bool confirm(bool yes)
    {
        // The click is tried again until it succeeds, which covers the time the dialog needs to
        // appear.
        return QTest::qWaitFor([&] { return f->click(yes ? QStringLiteral("confirmAccept") : QStringLiteral("confirmCancel")); });
    }

private slots:
    void init()
    {
        f = std::make_unique<test::ShellFixture>();
        // The interval is a static setting, so the 60 ms that one test asks for would carry over
        // without this. 0 stands for the normal interval, as pendingPageSignsOut() checks.
        PendingApprovalScreen::setRecheckIntervalForTesting(0);
    }
    void cleanup() { f.reset(); }

    // Each role has its own first page after sign-in: admin and manager share the dashboard, and
    // the kiosk leaves the "/app" routes.
    void signInLandsOnTheRolesHome_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("home");
        QTest::newRow("admin") << QStringLiteral("ADMIN") << QStringLiteral("/app/dashboard");
        QTest::newRow("manager") << QStringLiteral("MANAGER") << QStringLiteral("/app/dashboard");
        QTest::newRow("user") << QStringLiteral("USER") << QStringLiteral("/app/book");
        QTest::newRow("support") << QStringLiteral("SUPPORT") << QStringLiteral("/app/support");
        QTest::newRow("kiosk") << QStringLiteral("KIOSK") << QStringLiteral("/tv");
    }
    void signInLandsOnTheRolesHome()
    {
        QFETCH(QString, role);
        QFETCH(QString, home);
        f->addUser(QStringLiteral("first.last"), role);
        QVERIFY(f->start());
        // With no saved session, start-up ends on the intro.
        QCOMPARE(f->location(), QStringLiteral("/intro"));
        LoginScreen* login = openLogin();
        // Typed with capitals and blanks: cleaned as it is typed.
        typeCredentials(login, QStringLiteral(" First.Last"), QStringLiteral("Secret1!"));
        QCOMPARE(login->usernameField()->text(), QStringLiteral("first.last"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QTRY_COMPARE(f->location(), home);
        // The user name travels under the key "email", in the cleaned form that the field shows.
        const standin::Request* sent = f->backend->lastRequest("POST", QStringLiteral("/api/auth/login"));
        QCOMPARE(sent->jsonObject().value(QStringLiteral("email")).toString(), QStringLiteral("first.last"));
        // The kiosk's page is outside the shell, so no AppLayout is expected for it.
        if (role != QLatin1String("KIOSK")) QTRY_VERIFY(f->app->findChild<AppLayout*>());
    }

    // A full address typed as the user name: the name stops at the "@", the domain moves to the
    // box at the field's end as it is typed, Backspace takes it back, and only the name is sent.
    void userNameStopsAtTheAt()
    {
        f->addUser(QStringLiteral("joao.user"), QStringLiteral("USER"));
        QVERIFY(f->start());
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("Joao.User@orvo.example"), QStringLiteral("Secret1!"));
        AccountField* user = login->usernameField();
        QCOMPARE(user->text(), QStringLiteral("joao.user"));
        QCOMPARE(user->typedDomain(), QStringLiteral("orvo.example"));
        QCOMPARE(f->find<QLabel>(QStringLiteral("corporateSuffix"))->text(), QStringLiteral("@orvo.example"));
        user->edit()->setFocus();
        // The key presses go to the name's own edit but shorten the domain in the box:
        // "orvo.example" less three characters is "orvo.exam", and the name stays whole.
        for (int i = 0; i < 3; ++i) QTest::keyClick(user->edit(), Qt::Key_Backspace);
        QCOMPARE(user->typedDomain(), QStringLiteral("orvo.exam"));
        QCOMPARE(user->text(), QStringLiteral("joao.user"));
        // The name stops at 64 characters and says so under the field; below it nothing is said.
        auto* limit = user->findChild<QLabel*>(QStringLiteral("fieldLimit"));
        QVERIFY(limit && !limit->isVisible());
        // 70 characters are typed and 64 stay; the rest is dropped and the notice under the field
        // comes up.
        type(user, QString(70, QLatin1Char('n')));
        QCOMPARE(user->text(), QString(64, QLatin1Char('n')));
        QVERIFY(limit->isVisible());
        QCOMPARE(limit->text(), QStringLiteral("At most 64 characters"));
        type(user, QStringLiteral("joao.user"));
        QVERIFY(!limit->isVisible());
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QTRY_VERIFY(f->location().startsWith(QStringLiteral("/app")));
        // The earlier domain must not come back in the request: it carries the bare name.
        const standin::Request* sent = f->backend->lastRequest("POST", QStringLiteral("/api/auth/login"));
        QCOMPARE(sent->jsonObject().value(QStringLiteral("email")).toString(), QStringLiteral("joao.user"));
    }

    // The field's end mirrors right to left: the "@…" box joins the field on the field's end side,
    // square where they meet and round outside, and the eye leaves the password its room on
    // whichever side it stands, short or long.
    void fieldEndFollowsTheDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("password");
        QTest::newRow("left to right, short") << Qt::LeftToRight << QStringLiteral("x");
        QTest::newRow("left to right, long") << Qt::LeftToRight << QString(60, QLatin1Char('x'));
        QTest::newRow("right to left, short") << Qt::RightToLeft << QStringLiteral("x");
        QTest::newRow("right to left, long") << Qt::RightToLeft << QString(60, QLatin1Char('x'));
        QTest::newRow("right to left, Arabic") << Qt::RightToLeft << QStringLiteral("كلمة سر");
    }
    void fieldEndFollowsTheDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, password);
        // The two fields stand in a bare host widget without the application, so the direction can
        // be set on the host and reaches both by inheritance.
        QWidget host;
        host.setLayoutDirection(direction);
        auto* column = new QVBoxLayout(&host);
        auto* user = new AccountField(AccountField::Kind::CorporateUser, &host);
        auto* secret = new AccountField(AccountField::Kind::Password, &host);
        column->addWidget(user);
        column->addWidget(secret);
        host.resize(320, 140);
        host.show();
        // Positions and the rendered box are read below, and these are settled once the window has
        // been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const bool rtl = direction == Qt::RightToLeft;

        auto* box = user->findChild<QLabel*>(QStringLiteral("corporateSuffix"));
        QVERIFY(box);
        // Both sides are booleans: the box lies left of the edit's centre exactly when the
        // direction is right to left.
        QCOMPARE(box->geometry().center().x() < user->edit()->geometry().center().x(), rtl);
        const QImage look = box->grab().toImage();
        const QColor border = ThemeProvider::darkTheme().inputBorder;
        // Two top corners of the box are sampled. Left to right, the box meets the field at x = 0
        // and its outer corner is at width - 1; right to left they change places.
        const QPoint joint(rtl ? look.width() - 1 : 0, 0), outside(rtl ? 0 : look.width() - 1, 0);
        // A square corner has the border's colour in its very last pixel. A rounded one leaves
        // that pixel partly transparent or in another colour, which the next check looks for.
        QCOMPARE(look.pixelColor(joint).rgb(), border.rgb());
        QVERIFY(look.pixelColor(outside).alpha() < 255 || look.pixelColor(outside).rgb() != border.rgb());

        QLineEdit* edit = secret->edit();
        edit->setFocus();
        edit->insert(password);
        QToolButton* eye = secret->eyeButton();
        // The caret's rectangle as the edit reports it to input methods, in the edit's own
        // coordinates.
        auto caret = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        QCOMPARE(eye->geometry().center().x() < edit->width() / 2, rtl);
        // After the insert the caret stands behind the last character. With 60 characters the text
        // is wider than the field and scrolls, so this is where text would run under the eye.
        QVERIFY2(!eye->geometry().intersects(caret()),
                 qPrintable(QStringLiteral("eye %1..%2, caret at %3").arg(eye->x()).arg(eye->geometry().right()).arg(caret().x())));
        // The other end of the text is tried too, since in one of the two directions the eye
        // stands on the side where the text begins.
        edit->setCursorPosition(0);
        QVERIFY(!eye->geometry().intersects(caret()));
    }

    // What the stand-in answers as the backend does: a request still waiting is refused with the
    // pending notice on the sign-in page; a refused one signs in to the pending-approval page,
    // which shows the refusal and its reason.
    void signInByAccessStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("heading");
        QTest::newRow("waiting") << QStringLiteral("PENDING") << QStringLiteral("/login") << QStringLiteral("Pending Approval");
        QTest::newRow("refused") << QStringLiteral("REJECTED") << QStringLiteral("/pending-approval") << QStringLiteral("Not approved.");
    }
    void signInByAccessStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, location);
        QFETCH(QString, heading);
        const QString id = f->addUser(QStringLiteral("rita.request"), QStringLiteral("USER"), {}, status);
        // The reason is set in both rows, though only the refused one shows it. user() gives
        // access to the backend's own record, so the change holds for the sign-in that follows.
        f->backend->auth().user(id)->accessRejectionReason = QStringLiteral("Please ask your manager first.");
        QVERIFY(f->start());
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("rita.request"), QStringLiteral("Secret1!"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QTRY_COMPARE(f->location(), location);
        // The notice on the sign-in page and the pending-approval page use the same object name
        // for their heading, so one check serves both rows.
        QTRY_COMPARE(f->find<QLabel>(QStringLiteral("pendingHeading"))->text(), heading);
        if (status == QLatin1String("REJECTED"))
            QCOMPARE(f->find<QLabel>(QStringLiteral("pendingReasonText"))->text(), QStringLiteral("Please ask your manager first."));
    }

    // The pages an account meets before the shell, in the longest languages at the smallest
    // window: their texts have room, wrap, or end in an ellipsis.
    void accountPagesCutNoText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("mustChange");
        QTest::addColumn<QString>("location");
        // Four languages with three account states each make 12 rows. The state decides which page
        // the sign-in ends on, and so which page is measured.
        for (const char* code : {"de", "ru", "ta", "ml"}) {
            const QByteArray lang(code);
            QTest::newRow(lang + " waiting") << QString::fromLatin1(code) << QStringLiteral("PENDING") << false << QStringLiteral("/login");
            QTest::newRow(lang + " refused") << QString::fromLatin1(code) << QStringLiteral("REJECTED") << false << QStringLiteral("/pending-approval");
            QTest::newRow(lang + " new password") << QString::fromLatin1(code) << QStringLiteral("APPROVED") << true << QStringLiteral("/change-password");
        }
    }
    void accountPagesCutNoText()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        QFETCH(bool, mustChange);
        QFETCH(QString, location);
        // Without motion the page stands in its final place and size when it is measured.
        Motion::setEnabled(false);
        const QString id = f->addUser(QStringLiteral("rita.request"), QStringLiteral("USER"), {}, status, mustChange);
        f->backend->auth().user(id)->accessRejectionReason = QStringLiteral("Please ask your manager first.");
        f->biometrics->supported = false;
        // Set before start(), so the application is built in this language from its first page.
        LocaleProvider::instance().setLocale(language);
        QVERIFY(f->start({880, 620}));
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("rita.request"), QStringLiteral("Secret1!"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QTRY_COMPARE(f->location(), location);
        // Texts are measured once no request is running any more and the events already queued,
        // such as layout changes, have been handled.
        QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
        QCoreApplication::processEvents();
        const QStringList cut = test::cutTexts(f->app.get());
        // The list of cut texts is the failure message, one to a line, so a failing row shows
        // which ones need room.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The back arrow points to where the page came from in either reading direction, also when
    // the language changes while the page is open.
    void accessRequestBackArrowFollowsTheDirection()
    {
        QVERIFY(f->start());
        f->router()->go(QStringLiteral("/request-access"));
        QTRY_VERIFY(f->page<RequestAccessScreen>());
        auto* back = f->find<QPushButton>(QStringLiteral("requestBack"));
        // The icon is drawn afresh at 18 pixels on each call, the same size as the reference
        // below, so the two images can be compared pixel by pixel.
        const auto shown = [back] { return back->icon().pixmap(QSize(18, 18)).toImage(); };
        // The back arrow as the current reading direction draws it.
        const auto backArrow = [] {
            return MaterialIcon::pixmap(QStringLiteral("arrow_back"), ThemeProvider::darkTheme().textSoft, 18).toImage();
        };
        const QImage leftToRight = shown();
        QCOMPARE(leftToRight, backArrow());
        LocaleProvider::instance().setLocale(QStringLiteral("ar"));
        QTRY_COMPARE(shown(), backArrow());
        // Without this the test would also pass if the arrow were never mirrored, since the button
        // and the reference would then agree all the same.
        QVERIFY(shown() != leftToRight);
        LocaleProvider::instance().setLocale(QStringLiteral("en"));
        // The way back is checked too: the button must follow a change to left to right as it did
        // the one to right to left.
        QTRY_COMPARE(shown(), leftToRight);
    }

    // In a short window the access request's column scrolls instead of squeezing: every field
    // keeps its height, its error text sits under it, and the preview line is in the success colour.
    void accessRequestFitsAShortWindow()
    {
        // 620 pixels is less than the form needs, above all once the error texts have been added
        // to it.
        QVERIFY(f->start(QSize(880, 620)));
        f->router()->go(QStringLiteral("/request-access"));
        QTRY_VERIFY(f->page<RequestAccessScreen>());
        auto* user = f->find<AccountField>(QStringLiteral("requestUser"));
        type(user, QStringLiteral("someone"));
        // Only the user name is filled in, so submitting brings up errors elsewhere in the form,
        // and their lines add to its height.
        QVERIFY(f->click(QStringLiteral("requestSubmit")));
        QTRY_VERIFY(f->find<AccountField>(QStringLiteral("requestPassword"))->error().has_value());
        for (const char* name : {"requestUser", "requestName", "requestPassword", "requestConfirm"}) {
            auto* field = f->find<AccountField>(QString::fromLatin1(name));
            // The layout takes up the new error lines a little later, so the height is waited for.
            // The field's name is the message, to tell which of the four was squeezed.
            QTRY_VERIFY2(field->height() >= field->minimumSizeHint().height(), name);
            QVERIFY2(field->edit()->height() >= field->edit()->minimumHeight(), name);
            // Only a label that is showing is measured; a field without an error has no position
            // to check.
            if (auto* error = field->findChild<QLabel*>(QStringLiteral("fieldError")); error && error->isVisible())
                QVERIFY2(error->geometry().top() >= field->edit()->geometry().bottom(), name);
        }
        auto* preview = f->find<QLabel>(QStringLiteral("requestPreview"));
        QCOMPARE(preview->text(), QStringLiteral("Requesting access as someone"));
        // The colour is read from the label's palette, so it must be the theme's success colour
        // itself and not a near one.
        QCOMPARE(preview->palette().color(QPalette::WindowText), ThemeProvider::darkTheme().success);
    }

    void signInFailures_data()
    {
        QTest::addColumn<int>("status");  // 0: no override
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("held");  // the answer never comes: the client gives up
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");  // prefix of the error toast; empty: none
        QTest::addColumn<QString>("pendingHeading");  // the notice's heading; empty: no notice
        QTest::newRow("wrong password") << 0 << QByteArray() << false << QStringLiteral("Wrong123!") << QStringLiteral("Unauthorized")
                                        << QString();
        QTest::newRow("pending") << 401 << QByteArray(R"({"error":"Your account is pending approval"})") << false
                                 << QStringLiteral("Secret1!") << QString() << QStringLiteral("Pending Approval");
        QTest::newRow("just created") << 401 << QByteArray(R"({"error":"Account created, pending approval by a manager"})") << false
                                      << QStringLiteral("Secret1!") << QString() << QStringLiteral("Account Created!");
        // "Pending Approval" with a capital P, sent with 400, is shown as an ordinary error, while
        // the two 401 answers above, with "pending approval" in small letters, turn into the
        // notice.
        QTest::newRow("capital P is an error") << 400 << QByteArray(R"({"error":"Pending Approval required"})") << false
                                               << QStringLiteral("Secret1!") << QStringLiteral("Pending Approval required")
                                               << QString();
        // The answer is held back, so its body never arrives. The 200 still matters: a status
        // other than 0 is what makes the test install the override.
        QTest::newRow("time-out") << 200 << QByteArray("{}") << true << QStringLiteral("Secret1!")
                                  << QStringLiteral("The server took too long to answer. Try again.") << QString();
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"error":"Database unavailable"})") << false
                                            << QStringLiteral("Secret1!") << QStringLiteral("Database unavailable") << QString();
        // The body is not JSON, so there is no message to take from it and the toast gives the
        // status code in a general sentence.
        QTest::newRow("500 without JSON") << 500 << QByteArray("<html>") << false << QStringLiteral("Secret1!")
                                          << QStringLiteral("Server error (500). Please try again.") << QString();
    }
    void signInFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, held);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(QString, pendingHeading);
        f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        QVERIFY(f->start());
        // The client's limit is cut to 300 ms so that the held row ends quickly. It has to be set
        // before the sign-in is sent.
        if (held) ApiService::setTimeoutForTesting(300);
        if (status) f->backend->overrideNext("POST", QStringLiteral("/api/auth/login"), Override{.status = status, .body = body, .hold = held});
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("first.last"), password);
        QVERIFY(f->click(QStringLiteral("loginButton")));
        // The button's work goes on after the click returns; the checks below need the answer to
        // have been dealt with.
        QTRY_VERIFY(!login->busy());
        QCOMPARE(f->location(), QStringLiteral("/login"));
        QCOMPARE(login->passwordField()->text(), password);  // kept for another try
        if (!toast.isEmpty()) {
            QTRY_VERIFY(!f->toasts().isEmpty());
            // Only the beginning is compared, so a toast may say more after the expected words.
            QVERIFY2(f->toasts().first().startsWith(toast), qPrintable(f->toasts().first()));
        }
        // The notice and the toast exclude each other: a row that names a heading has no toast,
        // and the other rows must not show the notice.
        QCOMPARE(login->pendingShown(), !pendingHeading.isEmpty());
        if (!pendingHeading.isEmpty()) {
            QCOMPARE(f->find<QLabel>(QStringLiteral("pendingHeading"))->text(), pendingHeading);
            // Above a heading of its own, the eyebrow says what the notice is; it never repeats it.
            const QString eyebrow = f->find<QLabel>(QStringLiteral("pendingEyebrow"))->text();
            // For "Account Created!" the eyebrow says that approval is pending. For the heading
            // "Pending Approval" that would say the same thing twice, so it says "SIGN IN".
            QVERIFY2(eyebrow.contains(pendingHeading == QLatin1String("Account Created!") ? QStringLiteral("PENDING APPROVAL")
                                                                                       : QStringLiteral("SIGN IN")),
                     qPrintable(eyebrow));
            QVERIFY(f->toasts().isEmpty());
            QVERIFY(f->click(QStringLiteral("backToLogin")));
            QVERIFY(!login->pendingShown());
            QCOMPARE(login->usernameField()->text(), QStringLiteral("first.last"));
            // Leaving the notice clears the password: what is typed next is the whole password.
            QCOMPARE(login->passwordField()->text(), QString());
            // Typed without selecting and erasing first: anything left in the field would end up
            // in front of the new password and fail the next check.
            QTest::keyClicks(login->passwordField()->edit(), QStringLiteral("Other123!"));
            QCOMPARE(login->passwordField()->text(), QStringLiteral("Other123!"));
        }
    }

    void signInFormValidation()
    {
        QVERIFY(f->start());
        LoginScreen* login = openLogin();
        // Each value is one character short: 2 of 3 for the name and 7 of 8 for the password. Both
        // errors must show after one click, with no wait, because the form decides them itself.
        typeCredentials(login, QStringLiteral("ab"), QStringLiteral("1234567"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QCOMPARE(login->usernameField()->error().value_or(QString()), QStringLiteral("At least 3 characters"));
        QCOMPARE(login->passwordField()->error().value_or(QString()), QStringLiteral("Password must be at least 8 characters"));
        // A form with errors must not reach the backend.
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/login")), 0);
    }

    void brandPanelFrom980()
    {
        // One pixel below the limit the panel is absent. Widening the open window by that pixel
        // must bring it in without opening the page again.
        QVERIFY(f->start({979, 700}));
        LoginScreen* login = openLogin();
        QVERIFY(!login->brandPanelShown());
        f->app->resize(980, 700);
        QTRY_VERIFY(login->brandPanelShown());
    }

    // Headings and the brand's texts in the rounded display face, the rest in the body face.
    void displayFaceForHeadingsAndBrand()
    {
        QVERIFY(f->start({1280, 820}));
        LoginScreen* login = openLogin();
        QTRY_VERIFY(login->brandPanelShown());
        const auto face = [login](const char* name) {
            auto* w = login->findChild<QWidget*>(QString::fromLatin1(name));
            return w ? QFontInfo(w->font()).family() : QStringLiteral("<none>");
        };
        QCOMPARE(face("loginHeading"), QString::fromLatin1(ThemeProvider::kDisplayFamily));
        QCOMPARE(face("brandName"), QString::fromLatin1(ThemeProvider::kDisplayFamily));
        QCOMPARE(face("loginButton"), QString::fromLatin1(ThemeProvider::kBodyFamily));
        // The checks above compare the widgets with the constants; this one ties the constant
        // itself to the expected family.
        QCOMPARE(QString::fromLatin1(ThemeProvider::kDisplayFamily), QStringLiteral("Quicksand"));
        // The style layer's two faces: the display face for headings at any size, the body face for the rest.
        QCOMPARE(QFontInfo(ShellStyle::displayFont(login, TypeSize::heading)).family(), QStringLiteral("Quicksand"));
        QCOMPARE(QFontInfo(ShellStyle::displayFont(login, TypeSize::title)).family(), QStringLiteral("Quicksand"));
        QCOMPARE(QFontInfo(ShellStyle::font(login, TypeSize::title)).family(), QStringLiteral("Inter"));
    }

    void biometricOfferAfterPasswordSignIn()
    {
        f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        QVERIFY(f->start());
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("first.last"), QStringLiteral("Secret1!"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        // The offer comes up after the password sign-in, and its dialog has to be answered before
        // the route is checked.
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        // Storing goes on after the page has changed, so the name is waited for. The password is
        // then read without a wait and must be there by that time.
        QTRY_COMPARE(f->env->secure->items.value(QStringLiteral("biometric_nickname")), QStringLiteral("first.last"));
        QCOMPARE(f->env->secure->items.value(QStringLiteral("biometric_password")), QStringLiteral("Secret1!"));
    }

    void biometricOfferFailsToStore()
    {
        // No secret service: the offer is accepted, but the page says biometric sign-in is not on.
        f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        QVERIFY(f->start());
        // Set after start(), so start-up itself runs with a store that works, and the failure
        // meets the storing of the credentials.
        f->env->secure->failWith = QStringLiteral("libsecret: keyring unavailable");
        f->env->secure->unavailable = true;
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("first.last"), QStringLiteral("Secret1!"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Could not turn on biometric sign-in.")));
        // The preference must not be set when the secrets could not be stored; otherwise the next
        // sign-in page would prompt with nothing to sign in with.
        QVERIFY(!f->env->prefs->values.contains(QStringLiteral("biometric_enabled")));
    }

    void biometricSignIn_data()
    {
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<bool>("staleCookie");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("stillEnabled");
        // In both rows the saved cookie is unknown to the backend, so the stored name and password
        // decide. They work here and are out of date in the next row.
        QTest::newRow("stale cookie, credentials work") << QStringLiteral("Secret1!") << true << QStringLiteral("/app/book") << QString()
                                                        << true;
        QTest::newRow("credentials rejected") << QStringLiteral("Old1234!") << true << QStringLiteral("/login")
                                              << QStringLiteral("Saved sign-in expired. Enter your password once more.") << false;
    }
    void biometricSignIn()
    {
        QFETCH(QString, storedPassword);
        QFETCH(bool, staleCookie);
        QFETCH(QString, location);
        QFETCH(QString, toast);
        QFETCH(bool, stillEnabled);
        f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        // Biometric sign-in rests on two places: the switch is in the preferences, the name and
        // password in the secure store. All are filled before start().
        f->env->prefs->values.insert(QStringLiteral("biometric_enabled"), true);
        f->env->secure->items.insert(QStringLiteral("biometric_nickname"), QStringLiteral("first.last"));
        f->env->secure->items.insert(QStringLiteral("biometric_password"), storedPassword);
        if (staleCookie) f->env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=expired"));
        QVERIFY(f->start());
        // Biometric unlock on: the start check is skipped and the sign-in page prompts by itself.
        QCOMPARE(f->backend->countRequests("GET", QStringLiteral("/api/auth/me")), 0);
        // Opening the page is enough: it prompts by itself and signs in with the stored
        // credentials, without a click.
        openLogin();
        QTRY_COMPARE(f->location(), location);
        // One prompt, also when the credentials are refused: a failure must not lead to another
        // prompt by itself.
        QCOMPARE(f->biometrics->prompts, 1);
        if (!toast.isEmpty()) QTRY_VERIFY(f->toasts().contains(toast));
        // Refused credentials turn the feature off in the stored state, and the next check sees
        // the same on the open page.
        QCOMPARE(test::await(BiometricService::instance().isEnabled()), stillEnabled);
        if (!stillEnabled) QVERIFY(!f->page<LoginScreen>()->biometricEnabled());
    }

    // A prompt that opens by itself keeps quiet when it is cancelled, unavailable or failed, since
    // the person did not ask for it; a lock-out is told even then. After a tap on the button, all
    // but a cancel are explained.
    void biometricPromptOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("toast");
        using O = platform::Biometrics::Outcome;
        QTest::newRow("auto cancelled") << int(O::Cancelled) << true << QString();
        QTest::newRow("auto unavailable") << int(O::NotEnrolled) << true << QString();
        QTest::newRow("auto failed") << int(O::Failed) << true << QString();
        QTest::newRow("auto locked") << int(O::LockedOut) << true << QStringLiteral("Too many attempts. Sign in with your password.");
        QTest::newRow("tap cancelled") << int(O::Cancelled) << false << QString();
        QTest::newRow("tap unavailable") << int(O::NotEnrolled) << false << QStringLiteral("No biometrics enrolled on this device.");
        QTest::newRow("tap failed") << int(O::Failed) << false << QStringLiteral("Could not read your fingerprint. Try again.");
    }
    void biometricPromptOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(bool, automatic);
        QFETCH(QString, toast);
        f->env->prefs->values.insert(QStringLiteral("biometric_enabled"), true);
        f->env->secure->items.insert(QStringLiteral("biometric_nickname"), QStringLiteral("first.last"));
        f->env->secure->items.insert(QStringLiteral("biometric_password"), QStringLiteral("Secret1!"));
        f->biometrics->outcome = platform::Biometrics::Outcome(outcome);
        // Holds back the page's own prompt once, so that in the tap rows the click is what opens
        // the first one.
        if (!automatic) BiometricService::instance().suppressNextAutoPrompt();
        QVERIFY(f->start());
        LoginScreen* login = openLogin();
        QTRY_VERIFY(login->biometricEnabled());
        // In the automatic rows the page has prompted by now; in the others the count is still 0
        // before the button is pressed.
        QTRY_COMPARE(f->biometrics->prompts, automatic ? 1 : 0);
        QVERIFY(f->find(QStringLiteral("biometricButton"))->isVisible());
        if (!automatic) QVERIFY(f->click(QStringLiteral("biometricButton")));
        QTRY_VERIFY(!login->busy());
        // The outcome's toast is shown before the page stops being busy.
        QCOMPARE(f->toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        // None of these outcomes signs anyone in, so the page stays for a sign-in by password.
        QCOMPARE(f->location(), QStringLiteral("/login"));
    }

    void pendingPageTurnsIntoHome()
    {
        const QString id = f->addUser(QStringLiteral("new.person"), QStringLiteral("USER"), {}, QStringLiteral("PENDING"));
        // A saved session takes start-up past the intro and the sign-in page, straight to the page
        // that fits the account's state.
        f->storeSessionOf(id);
        // Has to be set before the page is created, since the page's timer takes its interval from
        // it.
        PendingApprovalScreen::setRecheckIntervalForTesting(60);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/pending-approval"));
        auto* pending = f->page<PendingApprovalScreen>();
        QVERIFY(pending);
        QCOMPARE(pending->recheckTimer()->interval(), 60);
        QCOMPARE(f->find<QLabel>(QStringLiteral("pendingHeading"))->text(), QStringLiteral("Waiting for approval."));
        // The checks already made are the baseline. Two more must follow, which shows that the
        // timer goes on after its first run.
        const qsizetype checksAtOpen = f->backend->countRequests("GET", QStringLiteral("/api/auth/me"));
        // The timer re-checks; still waiting, nothing changes.
        QTRY_VERIFY(f->backend->countRequests("GET", QStringLiteral("/api/auth/me")) >= checksAtOpen + 2);
        QCOMPARE(f->location(), QStringLiteral("/pending-approval"));
        // "Check again" while waiting says so.
        pending->recheckTimer()->stop();
        QTRY_VERIFY(!pending->refreshing());
        QVERIFY(f->click(QStringLiteral("pendingPrimary")));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("No decision yet.")));
        // The backend denies: the page turns to its denied form with the reason.
        f->backend->auth().user(id)->accessStatus = QStringLiteral("REJECTED");
        f->backend->auth().user(id)->accessRejectionReason = QStringLiteral("Unknown team");
        pending->recheckTimer()->start();
        QTRY_COMPARE(f->find<QLabel>(QStringLiteral("pendingHeading"))->text(), QStringLiteral("Not approved."));
        QCOMPARE(f->find<QLabel>(QStringLiteral("pendingReasonText"))->text(), QStringLiteral("Unknown team"));
        // Sent again, then approved: the redirect takes the user home.
        QTRY_VERIFY(f->find(QStringLiteral("pendingPrimary"))->isEnabled());
        // The same button has a second job on the denied form: there it sends the request again,
        // where before it checked for a decision. It is waited for first because it can be
        // disabled while a check runs.
        QVERIFY(f->click(QStringLiteral("pendingPrimary")));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Request sent again.")));
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/me/request-again")), 1);
        // No click follows: the timer, running since it was started again above, finds the
        // approval and the route changes by itself.
        f->backend->auth().user(id)->accessStatus = QStringLiteral("APPROVED");
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
    }

    void pendingPageSignsOut()
    {
        const QString id = f->addUser(QStringLiteral("new.person"), QStringLiteral("USER"), {}, QStringLiteral("PENDING"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/pending-approval"));
        // Nothing is re-checked for 20 seconds after the page opens.
        QCOMPARE(f->page<PendingApprovalScreen>()->recheckTimer()->interval(), PendingApprovalScreen::kRecheckMs);
        QVERIFY(f->click(QStringLiteral("pendingSignOut")));
        // Signing out here leads to the intro, while the log-out on the change-password page leads
        // to the sign-in page.
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
    }

    void forcedPasswordChange()
    {
        // The last argument marks the account as having to change its password, which sends the
        // sign-in to the change-password page instead of the dashboard.
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"), {}, QStringLiteral("APPROVED"), true);
        f->env->prefs->values.insert(QStringLiteral("biometric_enabled"), true);
        QVERIFY(f->start());
        // Uses up any suppression still pending, so the page behaves as on an ordinary visit. A
        // prompt that then opens is answered with a cancel, which leaves the sign-in to the typed
        // password.
        BiometricService::instance().consumeAutoPromptSuppression();
        f->biometrics->outcome = platform::Biometrics::Outcome::Cancelled;
        LoginScreen* login = openLogin();
        typeCredentials(login, QStringLiteral("first.last"), QStringLiteral("Secret1!"));
        QVERIFY(f->click(QStringLiteral("loginButton")));
        QTRY_COMPARE(f->location(), QStringLiteral("/change-password"));
        // Not offered biometric unlock, nothing stored.
        QVERIFY(!f->find(QStringLiteral("confirmAccept")));
        QVERIFY(!f->env->secure->items.contains(QStringLiteral("biometric_nickname")));
        // Held on the page.
        f->router()->go(QStringLiteral("/app/users"));
        QTRY_COMPARE(f->location(), QStringLiteral("/change-password"));
        auto* page = f->page<ChangePasswordScreen>();
        QVERIFY(page);
        using S = ChangePasswordScreen::RowState;
        // Before anything is typed the five rules are neutral, neither met nor unmet, so an empty
        // field does not look like a failed one.
        QCOMPARE(page->checklistState(), QList<S>(5, S::Neutral));
        QTest::keyClicks(page->newPasswordField()->edit(), QStringLiteral("abc"));
        // "abc" meets the third rule alone: it has small letters, but is too short and has no
        // capital, digit or symbol.
        QCOMPARE(page->checklistState(), (QList<S>{S::Unmet, S::Unmet, S::Met, S::Unmet, S::Unmet}));
        // An underscore is no special character.
        type(page->newPasswordField(), QStringLiteral("Abcdef1_"));
        type(page->confirmField(), QStringLiteral("Abcdef1_"));
        // "Abcdef1_" has 8 characters, both cases and a digit, and both fields agree, so the
        // underscore alone decides the refusal.
        QVERIFY(f->click(QStringLiteral("setPasswordButton")));
        QCOMPARE(page->newPasswordField()->error().value_or(QString()), QStringLiteral("Password does not meet all requirements"));
        type(page->newPasswordField(), QStringLiteral("Abcdef1!"));
        // Now the password meets every rule and the two differ in their last character, so the
        // error moves to the second field.
        type(page->confirmField(), QStringLiteral("Abcdef1?"));
        QVERIFY(f->click(QStringLiteral("setPasswordButton")));
        QCOMPARE(page->confirmField()->error().value_or(QString()), QStringLiteral("Passwords do not match"));
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/me/set-password")), 0);
        // A refused request keeps the user here with the backend's text.
        f->backend->overrideNext("POST", QStringLiteral("/api/auth/me/set-password"),
                                 Override{.status = 400, .body = QByteArray(R"({"error":"Password reused"})")});
        type(page->confirmField(), QStringLiteral("Abcdef1!"));
        QVERIFY(f->click(QStringLiteral("setPasswordButton")));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Password reused")));
        QCOMPARE(f->location(), QStringLiteral("/change-password"));
        // The page must have finished with the refused request before the button is pressed again.
        QTRY_VERIFY(!page->busy());
        QVERIFY(f->click(QStringLiteral("setPasswordButton")));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        // Unlike the change in the profile sheet, this request carries the new password alone,
        // without the current one.
        QCOMPARE(f->backend->lastRequest("POST", QStringLiteral("/api/auth/me/set-password"))->jsonObject(),
                 (QJsonObject{{QStringLiteral("newPassword"), QStringLiteral("Abcdef1!")}}));
        QVERIFY(!f->backend->auth().user(id)->mustChangePassword);
        QVERIFY(f->toasts().contains(QStringLiteral("Password set successfully")));
    }

    void changePasswordLogOutGoesToSignIn()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"), {}, QStringLiteral("APPROVED"), true);
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/change-password"));
        QVERIFY(f->click(QStringLiteral("changePasswordLogOut")));
        // The way out of a forced change is the sign-in page, not the intro.
        QTRY_COMPARE(f->location(), QStringLiteral("/login"));
    }

    void accessRequest()
    {
        QVERIFY(f->start());
        f->router()->go(QStringLiteral("/request-access"));
        RequestAccessScreen* page = nullptr;
        QTRY_VERIFY((page = f->page<RequestAccessScreen>()));
        auto* user = f->find<AccountField>(QStringLiteral("requestUser"));
        // Typed without erasing first, as the form has just been opened. The preview shows the
        // cleaned name, in small letters.
        QTest::keyClicks(user->edit(), QStringLiteral("New.Person"));
        QCOMPARE(f->find<QLabel>(QStringLiteral("requestPreview"))->text(), QStringLiteral("Requesting access as new.person"));
        type(f->find<AccountField>(QStringLiteral("requestName")), QStringLiteral("   "));
        // The password fails on one rule only: it has a symbol, but "^" is not in the list that
        // the error text names. The empty confirmation gets its own error in the same submission.
        type(f->find<AccountField>(QStringLiteral("requestPassword")), QStringLiteral("Abcdef1^"));
        type(f->find<AccountField>(QStringLiteral("requestConfirm")), QString());
        QVERIFY(f->click(QStringLiteral("requestSubmit")));
        QCOMPARE(f->find<AccountField>(QStringLiteral("requestPassword"))->error().value_or(QString()),
                 QStringLiteral("Add a symbol (@ $ ! % * ? & #)"));
        QCOMPARE(f->find<AccountField>(QStringLiteral("requestConfirm"))->error().value_or(QString()),
                 QStringLiteral("Passwords do not match"));
        // The eye shows both password fields.
        QVERIFY(page->passwordsHidden());
        QTest::mouseClick(f->find<AccountField>(QStringLiteral("requestPassword"))->eyeButton(), Qt::LeftButton);
        QVERIFY(!page->passwordsHidden());
        QVERIFY(!f->find<AccountField>(QStringLiteral("requestConfirm"))->isHidden());

        // "#" is in the list of symbols, so the form now passes its own checks and the request
        // goes out.
        type(f->find<AccountField>(QStringLiteral("requestPassword")), QStringLiteral("Abcdef1#"));
        type(f->find<AccountField>(QStringLiteral("requestConfirm")), QStringLiteral("Abcdef1#"));
        // A refusal shows the error box and keeps the values; the next submission removes the box.
        f->backend->overrideNext("POST", QStringLiteral("/api/auth/request-access"),
                                 Override{.status = 409, .body = QByteArray(R"({"error":"A user with this username already exists"})")});
        QVERIFY(f->click(QStringLiteral("requestSubmit")));
        QTRY_VERIFY(page->errorText().has_value());
        QCOMPARE(user->text(), QStringLiteral("new.person"));
        QVERIFY(f->click(QStringLiteral("requestSubmit")));
        // Checked without waiting: the box goes when the new request is sent, not when its answer
        // arrives.
        QVERIFY(!page->errorText().has_value());
        QTRY_VERIFY(page->sent());
        const standin::Request* sent = f->backend->lastRequest("POST", QStringLiteral("/api/auth/request-access"));
        // Compared as raw bytes, so the order of the keys counts, and the name, typed as blanks,
        // must not appear at all.
        QCOMPARE(sent->body, QByteArray("{\"username\":\"new.person\",\"password\":\"Abcdef1#\"}"));
        QVERIFY(f->find<QLabel>(QStringLiteral("requestSentText"))->text().contains(QStringLiteral("new.person")));
        QVERIFY(f->click(QStringLiteral("requestBackToSignIn")));
        QTRY_COMPARE(f->location(), QStringLiteral("/login"));
    }

    // In a short window the person has scrolled down to the button: once sent, the confirmation
    // shows from its heading, and the page is no taller than the confirmation.
    void accessRequestSentShowsFromTheTop()
    {
        QVERIFY(f->start(QSize(880, 620)));
        f->router()->go(QStringLiteral("/request-access"));
        RequestAccessScreen* page = nullptr;
        QTRY_VERIFY((page = f->page<RequestAccessScreen>()));
        type(f->find<AccountField>(QStringLiteral("requestUser")), QStringLiteral("nina.new"));
        type(f->find<AccountField>(QStringLiteral("requestPassword")), QStringLiteral("Abcdef1#"));
        type(f->find<AccountField>(QStringLiteral("requestConfirm")), QStringLiteral("Abcdef1#"));
        auto* area = page->findChild<QScrollArea*>();
        // The scroll range is known once the layout has run. It must be above 0, or there would be
        // nothing to scroll and the test would show nothing.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(f->click(QStringLiteral("requestSubmit")));
        QTRY_VERIFY(page->sent());
        // The confirmation is shorter than the form, so the range has to shrink to 0 and the old
        // position at the bottom has to go with it.
        QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        auto* text = f->find<QLabel>(QStringLiteral("requestSentText"));
        // The text's top left corner is mapped into the visible area, so a confirmation scrolled
        // out of view fails.
        QVERIFY(area->viewport()->rect().contains(text->mapTo(area->viewport(), QPoint(0, 0))));
    }

    // ---- profile sheet --------------------------------------------------------------------------

    void profileNameAndAvatar()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        ProfileDrawer* profile = openProfile();
        QVERIFY(profile);
        QVERIFY(profile->accountOpen());  // 1280 x 820
        QVERIFY(!profile->securityOpen());

        // Blanks count as an empty name, and the sheet refuses it without asking the backend.
        type(profile->nameField(), QStringLiteral("   "));
        QVERIFY(f->click(QStringLiteral("profileSave")));
        QCOMPARE(profile->nameField()->error().value_or(QString()), QStringLiteral("Name cannot be empty"));
        QCOMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/auth/me/profile")), 0);
        type(profile->nameField(), QStringLiteral("  Firstname Lastname "));
        QVERIFY(f->click(QStringLiteral("profileSave")));
        // The chip holds the backend's trimmed name, 18 characters, cut to the first 15 and three
        // dots.
        QTRY_COMPARE(f->app->findChild<QLabel*>(QStringLiteral("chipName"))->text(), QStringLiteral("Firstname Lastn..."));
        QCOMPARE(f->backend->lastRequest("PATCH", QStringLiteral("/api/auth/me/profile"))->jsonObject().value(QStringLiteral("name")),
                 QJsonValue(QStringLiteral("Firstname Lastname")));
        // Saving trims what is sent and leaves the typed text in the field alone, blanks included.
        QCOMPARE(profile->nameField()->text(), QStringLiteral("  Firstname Lastname "));

        // Too large: refused before anything is sent, size with one decimal.
        QTemporaryFile big(QDir::tempPath() + QStringLiteral("/bigXXXXXX.png"));
        QVERIFY(big.open());
        // One byte over the limit, the smallest file that must be refused; with one decimal its
        // size still reads 10.0 MB.
        big.write(QByteArray(ProfileService::kMaxAvatarBytes + 1, 'x'));
        big.close();
        f->picker->answer = {big.fileName()};
        QVERIFY(clickTool(QStringLiteral("profileCamera")));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Image must be less than 10MB (10.0 MB)")));
        QCOMPARE(f->picker->calls, 1);
        QVERIFY(!profile->uploading());
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/upload/avatar")), 0);

        // A reply without "url" is a failure: the avatar stays and no success is claimed.
        f->backend->overrideNext("POST", QStringLiteral("/api/upload/avatar"), Override{.status = 200, .body = QByteArray("{}")});
        QTemporaryFile image(QDir::tempPath() + QStringLiteral("/avatarXXXXXX.png"));
        QVERIFY(image.open());
        image.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="));
        // Closing writes the bytes out, so the upload reads a whole file. The object itself has to
        // live until the last upload, because the file is deleted with it.
        image.close();
        f->picker->answer = {image.fileName()};
        QVERIFY(clickTool(QStringLiteral("profileCamera")));
        // The temporary file's name is made up at run time, so the expected toast takes it from
        // the file.
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Failed to upload ") + QFileInfo(image.fileName()).fileName()));
        QVERIFY(!profile->uploading());
        QVERIFY(!f->toasts().contains(QStringLiteral("Avatar updated successfully!")));
        QVERIFY(!f->app->auth().user()->avatarUrl.has_value());

        // A real reply sets the avatar.
        QVERIFY(clickTool(QStringLiteral("profileCamera")));
        QTRY_VERIFY2(f->toasts().contains(QStringLiteral("Avatar updated successfully!")), qPrintable(f->toasts().join(QLatin1Char('|'))));
        QVERIFY(f->app->auth().user()->avatarUrl.has_value());
        // The failed upload and the good one: the file that was too large never left the
        // application.
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/upload/avatar")), 2);
        QVERIFY(!profile->uploading());
    }

    // A long name and e-mail are cut with an ellipsis (whole in their tooltips) so that the sheet
    // keeps its width: Save stays on screen, on a wide window and on a phone's.
    void profileCutsLongNamesAndEmails_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("side sheet") << QSize(1280, 820);
        QTest::newRow("bottom sheet") << QSize(420, 820);
    }
    void profileCutsLongNamesAndEmails()
    {
        QFETCH(QSize, window);
        // 12 characters and 68 more make a name of 80, which the next line confirms, so the test
        // keeps its meaning if the text is edited.
        const QString name = QStringLiteral("Maximiliana ") + QString(68, QLatin1Char('w'));
        QCOMPARE(name.size(), 80);
        const QString email = QString(60, QLatin1Char('m')) + QStringLiteral("@a-very-long-department.orvo.example");
        // Goes to the backend directly, to give the account an e-mail and a name of its own
        // choice.
        const QString id = f->backend->addUser(standin::StandInUser{.email = email, .name = name, .password = QStringLiteral("Secret1!"),
                                                                    .role = QStringLiteral("USER"), .roles = {QStringLiteral("USER")}})
                               .value(QStringLiteral("id"))
                               .toString();
        f->storeSessionOf(id);
        QVERIFY(f->start(window));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        ProfileDrawer* profile = openProfile();
        QVERIFY(profile);
        PanelRoute* route = PanelRoute::of(profile);
        QVERIFY(route);
        // With motion the sheet slides in from the window's edge; it stands in place once the whole
        // of it is inside the window.
        QTRY_VERIFY(route->rect().contains(route->surface()->geometry()));
        // The account section may start closed, and the header opens it, so that Save is there to
        // be measured.
        if (!profile->accountOpen()) QTest::mouseClick(f->find<QWidget>(QStringLiteral("profileAccountHeader")), Qt::LeftButton);
        auto* save = f->find(QStringLiteral("profileSave"));
        QVERIFY(save);
        // The section opens by growing, so Save counts as there once it has a height.
        QTRY_VERIFY(save->isVisible() && save->height() > 0);
        const QRect sheet = route->surface()->geometry();
        const QRect saveArea(save->mapTo(f->app.get(), QPoint(0, 0)), save->size());
        // Save must lie inside the sheet on both sides and inside the window. A name that pushed
        // the sheet wider would move it past the right edge.
        QVERIFY2(saveArea.left() >= sheet.left() && saveArea.right() <= sheet.right() && saveArea.right() < window.width(),
                 qPrintable(QStringLiteral("save %1..%2, sheet %3..%4").arg(saveArea.left()).arg(saveArea.right()).arg(sheet.left()).arg(sheet.right())));
        for (const auto& [object, full] : {std::pair{QStringLiteral("profileName"), name}, std::pair{QStringLiteral("profileEmail"), email},
                                           std::pair{QStringLiteral("profileEmailValue"), email}}) {
            auto* label = f->find<QLabel>(object);
            QVERIFY2(label, qPrintable(object));
            // The ellipsis is the single character U+2026. Without it the label must be the
            // beginning of the full text, which shows that the text was cut at its end and not in
            // the middle.
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(object + QStringLiteral(": ") + label->text()));
            QVERIFY(full.startsWith(label->text().chopped(1)));
            QCOMPARE(label->toolTip(), full);
            const QRect area(label->mapTo(f->app.get(), QPoint(0, 0)), label->size());
            QVERIFY2(area.right() <= sheet.right(), qPrintable(object));
        }
    }

    // The rows follow the order in which the sheet checks: current password, new one present, its
    // length, the comparison, the kinds of characters. The first rule that fails gives the toast
    // and marks its field. An empty field name means that the sheet's own checks pass and the
    // backend answers.
    void profilePasswordChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("field");  // which field shows the error
        QTest::addColumn<QString>("toast");
        QTest::newRow("no current") << QString() << QStringLiteral("Abcdef1!") << QStringLiteral("Abcdef1!")
                                    << QStringLiteral("profileCurrentPassword") << QStringLiteral("Please enter your current password");
        QTest::newRow("no new") << QStringLiteral("Secret1!") << QStringLiteral("  ") << QString() << QStringLiteral("profileNewPassword")
                                << QStringLiteral("Please enter a new password");
        // Two rules fail at once: 7 characters, and a confirmation that differs. The length has to
        // be the one reported.
        QTest::newRow("seven, before comparing") << QStringLiteral("Secret1!") << QStringLiteral("Abc1!de") << QStringLiteral("zzz")
                                                 << QStringLiteral("profileNewPassword")
                                                 << QStringLiteral("New password must be at least 8 characters");
        QTest::newRow("mismatch") << QStringLiteral("Secret1!") << QStringLiteral("Abcdef1!") << QStringLiteral("Abcdef1?")
                                  << QStringLiteral("profileConfirmPassword") << QStringLiteral("Passwords do not match");
        QTest::newRow("hyphen only") << QStringLiteral("Secret1!") << QStringLiteral("Abcdef1-") << QStringLiteral("Abcdef1-")
                                     << QStringLiteral("profileNewPassword")
                                     << QStringLiteral("Password must contain at least one uppercase letter, one lowercase letter, one "
                                                       "number, and one special character");
        QTest::newRow("wrong current: backend's answer") << QStringLiteral("Wrong1!x") << QStringLiteral("Abcdef1!")
                                                         << QStringLiteral("Abcdef1!") << QString()
                                                         << QStringLiteral("Current password is incorrect");
        // The current and the new password are trimmed before they are compared and sent, so "
        // Abcdef1! " agrees with the confirmation "Abcdef1!".
        QTest::newRow("blanks around") << QStringLiteral(" Secret1! ") << QStringLiteral(" Abcdef1! ") << QStringLiteral("Abcdef1!")
                                       << QString() << QStringLiteral("Password changed successfully!");
    }
    void profilePasswordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirmation);
        QFETCH(QString, field);
        QFETCH(QString, toast);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        ProfileDrawer* profile = openProfile();
        QTest::mouseClick(f->find<QWidget>(QStringLiteral("profileSecurityHeader")), Qt::LeftButton);
        QVERIFY(profile->securityOpen());
        type(profile->currentPasswordField(), current);
        type(profile->newPasswordField(), next);
        type(profile->confirmPasswordField(), confirmation);
        QVERIFY(f->click(QStringLiteral("profileChangePassword")));
        QTRY_VERIFY(f->toasts().contains(toast));
        QTRY_VERIFY(!profile->changing());
        // Checks all three fields, so an error on the right field together with one on another
        // fails as well. An empty name matches none of them: the backend's answer is shown in the
        // toast alone.
        for (AccountField* fieldWidget : {profile->currentPasswordField(), profile->newPasswordField(), profile->confirmPasswordField()})
            QCOMPARE(fieldWidget->error().has_value(), fieldWidget->objectName() == field);
        // A row with no marked field got through the sheet's checks, so exactly one request is
        // expected for it, and none for the others.
        const bool sent = field.isEmpty();
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/me/change-password")), sent ? 1 : 0);
        if (toast == QLatin1String("Password changed successfully!")) {
            QCOMPARE(f->backend->lastRequest("POST", QStringLiteral("/api/auth/me/change-password"))->jsonObject(),
                     (QJsonObject{{QStringLiteral("currentPassword"), QStringLiteral("Secret1!")},
                                  {QStringLiteral("newPassword"), QStringLiteral("Abcdef1!")}}));
            QVERIFY(profile->newPasswordField()->text().isEmpty());
            // Success empties the form and closes its section.
            QVERIFY(!profile->securityOpen());
        }
    }

    void roleSwitchRebuildsTheShell()
    {
        // Two roles are needed for the sheet to offer a choice; the first argument after the name
        // is the active one.
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"), {QStringLiteral("USER"), QStringLiteral("MANAGER")});
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        // A QPointer turns null when its widget is deleted, which is how the test sees that the
        // old shell is gone and not merely hidden.
        QPointer<AppLayout> before = f->app->findChild<AppLayout*>();
        // Collapsing the sidebar marks the old shell. The new one must come up with the sidebar
        // open, so the state was not carried over.
        QVERIFY(clickTool(QStringLiteral("collapseToggle")));
        QVERIFY(before->sidebarCollapsed());
        ProfileDrawer* profile = openProfile();
        QCOMPARE(profile->roleSegments().size(), 2);
        QTest::mouseClick(profile->roleSegments().first(), Qt::LeftButton);  // the active role: nothing
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/switch-role")), 0);
        QTest::mouseClick(profile->roleSegments().last(), Qt::LeftButton);
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        QTRY_VERIFY(!before);
        auto* after = f->app->findChild<AppLayout*>();
        QVERIFY(after);
        QVERIFY(!after->sidebarCollapsed());
        QVERIFY(f->toasts().contains(QStringLiteral("Switched to Manager role")));
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());
    }

    void signOutReturnsToTheIntro()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        ProfileDrawer* profile = openProfile();
        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        // A cancelled question changes nothing: the route stays and the sheet remains open for the
        // second try.
        QVERIFY(confirm(false));
        QCOMPARE(f->location(), QStringLiteral("/app/dashboard"));
        // The first confirmation has gone (with motion on it plays its exit first).
        QTRY_VERIFY(f->app->findChildren<QPushButton*>(QStringLiteral("confirmAccept")).isEmpty());
        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        // The backend is told once the user is signed out.
        QTRY_COMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/logout")), 1);
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());
        Q_UNUSED(profile);
    }

    // What a sign-out would end before it is done (a service says so) is in the question, before
    // the person confirms; with nothing under way the question is the plain one.
    void signOutSaysWhatItWouldEnd()
    {
        bool underWay = true;
        AuthProvider::SessionServices services;
        // The service reads the local flag by reference, so changing the flag later changes what
        // the next question says.
        services.underWay = [&underWay] { return underWay ? QStringList{QStringLiteral("A message is still being sent.")} : QStringList(); };
        AuthProvider::addSessionServices(services);
        // The services are registered for the whole process. The guard clears them however the
        // test ends, also when a check returns early, and it runs before underWay goes out of
        // scope, so nothing is left that refers to it.
        const auto clear = qScopeGuard([] { AuthProvider::clearSessionServices(); });
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        // Gives the text of the open question, or an empty text if none appears in time, which
        // then fails the comparison.
        const auto question = [this] {
            QLabel* text = nullptr;
            if (!QTest::qWaitFor([&] { return (text = f->app->findChild<QLabel*>(QStringLiteral("confirmText"))) != nullptr; })) return QString();
            return text ? text->text() : QString();
        };
        QVERIFY(openProfile());
        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        QCOMPARE(question(), QStringLiteral("Are you sure you want to sign out?\n\nA message is still being sent."));
        QVERIFY(confirm(false));
        // The first dialog has to be gone, or question() could find its label and return the old
        // text.
        QTRY_VERIFY(f->app->findChildren<QLabel*>(QStringLiteral("confirmText")).isEmpty());
        underWay = false;
        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        QCOMPARE(question(), QStringLiteral("Are you sure you want to sign out?"));
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
    }

    // With motion on, the profile sheet slides out before sign-out changes the page: the intro
    // shows once the sheet has left the screen, and nothing of the sheet or its panel stays.
    void signOutSlidesTheSheetOutFirst()
    {
        // Motion is switched on here because the slide itself is under test; without it the sheet
        // would leave in one step.
        Motion::setEnabled(true);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        ProfileDrawer* profile = openProfile();
        QVERIFY(profile);
        QPointer<PanelRoute> sheet(PanelRoute::of(profile));
        QVERIFY(sheet);
        // In place: slid in against the window's right edge.
        QTRY_COMPARE(sheet->surface()->x(), f->app->width() - sheet->surface()->width());
        const int inPlace = sheet->surface()->x();

        // Records the x of each move of the sheet. The filter returns false, so the events still
        // reach the sheet and its movement is not disturbed.
        struct MoveLog : QObject {
            QList<int> xs;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Move) xs << static_cast<QMoveEvent*>(event)->pos().x();
                return false;
            }
        } moves;
        sheet->surface()->installEventFilter(&moves);
        bool sheetOnScreenAtIntro = true;
        int movesBeforeIntro = -1;
        // With moves as the context object the connection ends when it is destroyed, so the lambda
        // cannot run after the locals it refers to are gone.
        connect(f->router(), &Router::locationChanged, &moves, [&](const QString& location) {
            // Only the first arrival at the intro counts; the -1 shows that none has been seen
            // yet.
            if (!location.startsWith(QLatin1String("/intro")) || movesBeforeIntro >= 0) return;
            // Taken at the very moment the route changes. The flag starts as true, so the check
            // below also fails if the intro is never reported.
            sheetOnScreenAtIntro = sheet && sheet->isVisible();
            movesBeforeIntro = int(moves.xs.size());
        });

        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        QVERIFY(!sheetOnScreenAtIntro);
        // It slid: it was seen between its place and the window's edge on its way out.
        QVERIFY(movesBeforeIntro > 0);
        // At least one recorded x before the intro lies strictly between the sheet's place and the
        // window's edge. A sheet that jumped straight out would have none.
        QVERIFY(std::any_of(moves.xs.cbegin(), moves.xs.cbegin() + movesBeforeIntro,
                            [&](int x) { return x > inPlace && x < f->app->width(); }));
        // The number of moves is the same as when the intro came up, so the sheet did not go on
        // moving over it.
        QCOMPARE(int(moves.xs.size()), movesBeforeIntro);
        // Nothing is left over: no sheet, no panel, no barrier.
        QTRY_VERIFY(!sheet);
        QVERIFY(!f->app->findChild<ProfileDrawer*>());
        QVERIFY(f->app->findChildren<PanelRoute*>().isEmpty());
        QTRY_COMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/logout")), 1);
    }

    // The profile sheet's reduced-motion switch stores the preference the whole application reads:
    // once on, a panel opens and closes at once; off again, it slides.
    void reduceMotionSwitch()
    {
        Motion::setEnabled(true);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        QVERIFY(openProfile());
        auto* toggle = f->find<ToggleSwitch>(QStringLiteral("profileReduceMotion"));
        QVERIFY(toggle && !toggle->isChecked());
        QVERIFY(Motion::enabled());

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        // The choice must be in the stored preferences as well as in effect, so that it outlasts
        // this run.
        QCOMPARE(f->env->prefs->values.value(QStringLiteral("reduceMotion")), QVariant(true));
        QVERIFY(!Motion::enabled());
        // Closing is over at once, and so is opening the sheet again.
        QPointer<PanelRoute> sheet(PanelRoute::topOf(f->app.get()));
        QVERIFY(clickTool(QStringLiteral("profileClose")));
        // Checked right after the click, without waiting: with reduced motion the panel is already
        // deleted or hidden. The deletion of the sheet itself may come later.
        QVERIFY(!sheet || !sheet->isVisible());
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());
        // openProfile() would wait for the sheet. Here it has to be there when the click returns,
        // so the chip is clicked directly.
        QTest::mouseClick(f->find<QWidget>(QStringLiteral("accountChip")), Qt::LeftButton);
        PanelRoute* reopened = PanelRoute::topOf(f->app.get());
        QVERIFY(reopened && reopened->findChild<ProfileDrawer*>());
        // The panel already stands at its final geometry; with a slide it would still be on its
        // way.
        QCOMPARE(reopened->surface()->geometry(), reopened->surfaceGeometry());
        // The sheet shows the stored choice; the row's text turns it off again.
        toggle = reopened->findChild<ToggleSwitch*>(QStringLiteral("profileReduceMotion"));
        QVERIFY(toggle && toggle->isChecked());
        QWidget* row = reopened->findChild<QWidget*>(QStringLiteral("profileReduceMotionRow"));
        // The middle of the row is clicked, beside the switch, to show that the whole row works as
        // its target.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        QVERIFY(!toggle->isChecked());
        QCOMPARE(f->env->prefs->values.value(QStringLiteral("reduceMotion")), QVariant(false));
        QVERIFY(Motion::enabled());
        QVERIFY(clickTool(QStringLiteral("profileClose")));
        // With motion on again, the panel is still visible straight after the click because it is
        // sliding out, and it goes once that is over.
        QVERIFY(reopened->isVisible());
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());
    }

    // The store cannot delete the saved cookie (a locked keyring): the user is signed out all the
    // same, and told that the session is still saved instead of nothing.
    void signOutSaysWhenTheCookieStays()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        f->env->secure->failWith = QStringLiteral("secure storage: the keyring is locked and was not unlocked");
        // The failure is limited to the cookie's key, and it is set after start(), which had to
        // read the saved session from the same store.
        f->env->secure->failingKeys = {QStringLiteral("session_cookie")};
        openProfile();
        QVERIFY(f->click(QStringLiteral("profileSignOut")));
        QVERIFY(confirm(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        // The person gets a sentence that says what to do; the store's own error text is not what
        // is shown.
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Could not use the system keyring. Unlock it and try again.")));
        // The cookie is still in the store, so the warning tells the truth.
        QVERIFY(f->env->secure->items.contains(QStringLiteral("session_cookie")));
    }

    void deleteAccount()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        openProfile();
        QVERIFY(f->click(QStringLiteral("profileDelete")));
        AccountField* word = nullptr;
        // The double brackets keep the assignment inside the macro as one expression; the field is
        // waited for because the dialog opens after the click.
        QTRY_VERIFY((word = f->find<AccountField>(QStringLiteral("deleteConfirmField"))));
        QPushButton* yes = f->find(QStringLiteral("deleteConfirm"));
        QVERIFY(!yes->isEnabled());
        // The word has to match as a whole: "DELETED" begins with it and is still refused. Small
        // letters and blanks around it are accepted, as the next value shows.
        type(word, QStringLiteral("DELETED"));
        QVERIFY(!yes->isEnabled());
        type(word, QStringLiteral("  delete "));
        QVERIFY(yes->isEnabled());
        // Not closed by a click outside.
        QTest::mouseClick(PanelRoute::topOf(f->app.get()), Qt::LeftButton, {}, QPoint(3, 3));
        // The click lands near the panel's corner, away from the dialog, and must not start
        // closing it.
        QVERIFY(!PanelRoute::topOf(f->app.get())->isClosing());
        // A failure keeps the dialog open with a short sentence under the field.
        f->backend->overrideNext("DELETE", QStringLiteral("/api/auth/me"), Override{.status = 500, .body = QByteArray("{}")});
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(word->error().has_value());
        QCOMPARE(f->location(), QStringLiteral("/app/book"));
        // The button comes back after the failure, with the word still in the field, so the second
        // click needs no typing. The override was for one request, and this one really deletes.
        QTRY_VERIFY(yes->isEnabled());
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        // The lookup by id finds nothing any more: the account is gone from the backend, and not
        // just signed out.
        QVERIFY(!f->backend->auth().user(id));
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Your account has been deleted.")));
    }
};

// Real windows and widgets are shown here, so the main with a graphical application is used,
// unlike the endpoint tests, which run without one.
ORVO_TEST_MAIN(TestAccountFlows)
#include "tst_account_flows.moc"
