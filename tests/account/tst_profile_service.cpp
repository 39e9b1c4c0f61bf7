// The profile sheet's rules and requests without the sheet: which form values are refused and how,
// what each request sends, and what a reply changes in the login state (a reply that lacks what the
// change needs is a failure and changes nothing).
#include "account/profile_service.h"
#include "await.h"
#include "endpoint_fixture.h"
#include "session/auth_provider.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using Field = ProfileService::PasswordField;

// Runs ProfileService against the fixture's backend and reads the effect back from the login
// state. Each test starts with ana signed in through a fresh fixture and with an AuthProvider that
// has finished loading that session. The form rules are static and need no request. The request
// tests compare the body the backend recorded, then the user held by the provider. Replies can be
// replaced to force a failure, or held back to arrive after a sign-out.
class TestProfileService : public QObject {
    Q_OBJECT

    std::unique_ptr<EndpointFixture> f;
    std::unique_ptr<AuthProvider> auth;

    // Builds a new service for each call from the current fixture and provider, so it may be used
    // only between init() and cleanup(). In await(service().saveName(...)) the temporary lives
    // until the whole expression ends, which covers the awaited work.
    ProfileService service() { return ProfileService(f->api(), auth.get()); }

private slots:
    void init()
    {
        f = std::make_unique<EndpointFixture>();
        AuthProvider::clearSessionServices();  // the notification hub is not under test here
        f->signIn(f->addUser(QStringLiteral("ana"), {QStringLiteral("USER")}));
        // Made only after the sign-in, because no test logs ana in through the provider: it has to
        // find the session already there.
        auth = std::make_unique<AuthProvider>();
        // Loading ends through the event loop, so this waits for it; the signed-in check below
        // would be premature without the wait.
        QTRY_VERIFY(!auth->isLoading());
        QVERIFY(auth->isSignedIn());
    }
    void cleanup()
    {
        // Released in the reverse of the order init() created them.
        auth.reset();
        f.reset();
    }

    // ---- rules ----------------------------------------------------------------------------------

    void passwordForm_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirmation");
        // Held as an int rather than a Field so that -1 can mean no refusal at all.
        QTest::addColumn<int>("field");  // -1: accepted
        QTest::addColumn<QString>("underField");
        // Two blanks count as no current password. The other two values would pass, so only this
        // field can cause the refusal.
        QTest::newRow("no current") << "  " << "Newer#456" << "Newer#456" << int(Field::current)
                                    << "Please enter your current password";
        // An empty new password is reported as missing, not as too short.
        QTest::newRow("no new") << "Old#1234" << "" << "" << int(Field::next) << "Please enter a new password";
        // Nine characters as typed, but seven once the outer blanks go, so the length is measured
        // after trimming.
        QTest::newRow("seven after trimming") << "Old#1234" << " Ab#1234 " << "Ab#1234" << int(Field::next)
                                              << "New password must be at least 8 characters";
        // Both values satisfy the other rules and differ in the last digit; the message goes under
        // the confirmation, not the new password.
        QTest::newRow("mismatch") << "Old#1234" << "Newer#456" << "Newer#457" << int(Field::confirmation)
                                  << "Passwords do not match";
        QTest::newRow("no symbol") << "Old#1234" << "Newer4567" << "Newer4567" << int(Field::next)
                                   << "Must include uppercase, lowercase, number, and special character";
        // The caret is a symbol, yet it does not count as one here: only a fixed set of special
        // characters satisfies the rule.
        QTest::newRow("a symbol outside the eight") << "Old#1234" << "Newer^456" << "Newer^456" << int(Field::next)
                                                    << "Must include uppercase, lowercase, number, and special character";
        // The blanks sit on opposite sides, so the two values are equal only if both are trimmed
        // before they are compared.
        QTest::newRow("accepted, blanks around ignored") << "Old#1234" << " Newer#456" << "Newer#456 " << -1 << "";
    }
    void passwordForm()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirmation);
        QFETCH(int, field);
        QFETCH(QString, underField);
        const auto refusal = ProfileService::passwordChangeRefusal(current, next, confirmation);
        QCOMPARE(refusal.has_value(), field >= 0);
        // An accepted form has no refusal to look into, so the comparisons below must not be
        // reached.
        if (!refusal) return;
        QCOMPARE(int(refusal->field), field);
        QCOMPARE(refusal->underField, underField);
        QVERIFY(!refusal->toast.isEmpty());
    }

    void nameAvatarAndDeletionWord()
    {
        QCOMPARE(ProfileService::nameError(QStringLiteral(" \t")), std::optional<QString>(QStringLiteral("Name cannot be empty")));
        QCOMPARE(ProfileService::nameError(QStringLiteral(" Ana ")), std::nullopt);
        QCOMPARE(ProfileService::avatarError(ProfileService::kMaxAvatarBytes), std::nullopt);
        // The limit itself is allowed and one byte more is refused, although the rounded size in
        // the message still reads 10.0 MB.
        QCOMPARE(ProfileService::avatarError(ProfileService::kMaxAvatarBytes + 1),
                 std::optional<QString>(QStringLiteral("Image must be less than 10MB (10.0 MB)")));
        QVERIFY(ProfileService::confirmsDeletion(QStringLiteral(" delete ")));
        // The whole trimmed text must be the word; starting with it is not enough.
        QVERIFY(!ProfileService::confirmsDeletion(QStringLiteral("DELETE IT")));
    }

    // ---- requests -------------------------------------------------------------------------------

    void savedNameBecomesTheUsersName()
    {
        await(service().saveName(QStringLiteral("  Ana Maria ")));
        QCOMPARE(f->backend().lastRequest("PATCH", QStringLiteral("/api/auth/me/profile"))->body, QByteArray(R"({"name":"Ana Maria"})"));
        QCOMPARE(auth->user()->name, QStringLiteral("Ana Maria"));
    }

    void replyWithoutWhatTheChangeNeedsIsAFailure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("avatar");
        QTest::newRow("name, reply without user") << QStringLiteral("/api/auth/me/profile") << false;
        QTest::newRow("avatar, reply without url") << QStringLiteral("/api/upload/avatar") << true;
    }
    void replyWithoutWhatTheChangeNeedsIsAFailure()
    {
        QFETCH(QString, path);
        QFETCH(bool, avatar);
        // A copy, so that the comparison after the call is with the state from before it.
        const User before = *auth->user();
        // The status is 200, so the failure can come only from what the body lacks.
        f->backend().overrideNext(avatar ? "POST" : "PATCH", path, {.status = 200, .body = QByteArray("{}")});
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        if (avatar)
            QVERIFY_THROWS_EXCEPTION(std::exception, await(service().uploadAvatar("png", QStringLiteral("me.png"))));
        else
            QVERIFY_THROWS_EXCEPTION(std::exception, await(service().saveName(QStringLiteral("Other"))));
        QCOMPARE(*auth->user(), before);
        QCOMPARE(changed.size(), 0);
    }

    void uploadedPictureBecomesTheAvatar()
    {
        // Makes sure that an address found after the upload was put there by the upload.
        QVERIFY(!auth->user()->avatarUrl);
        const QString name = auth->user()->name;
        await(service().uploadAvatar("png", QStringLiteral("me.png")));
        QVERIFY(auth->user()->avatarUrl && !auth->user()->avatarUrl->isEmpty());
        QCOMPARE(auth->user()->name, name);  // the rest of the user stays
    }

    // A change answered after the user signed out (and another signed in) belongs to a session that
    // is gone: it signs nobody back in and does not touch the user who is signed in now.
    void changeAnsweredAfterSignOutChangesNothing_data()
    {
        QTest::addColumn<bool>("avatar");
        QTest::addColumn<bool>("nextSignIn");
        QTest::newRow("name, signed out") << false << false;
        QTest::newRow("name, someone else signed in") << false << true;
        QTest::newRow("avatar, signed out") << true << false;
        QTest::newRow("avatar, someone else signed in") << true << true;
    }
    void changeAnsweredAfterSignOutChangesNothing()
    {
        QFETCH(bool, avatar);
        QFETCH(bool, nextSignIn);
        f->addUser(QStringLiteral("bruno"), {QStringLiteral("MANAGER")});
        // A held request reaches the backend, but its reply waits for releaseHeld().
        if (avatar)
            f->backend().overrideNext("POST", QStringLiteral("/api/upload/avatar"), {.hold = true});
        else
            f->backend().overrideNext("PATCH", QStringLiteral("/api/auth/me/profile"), {.hold = true});
        // A named service, unlike in the other tests, because the task runs on past the statement
        // that starts it.
        ProfileService profile = service();
        QCoro::Task<void> change = avatar ? profile.uploadAvatar("png", QStringLiteral("me.png"))
                                          : profile.saveName(QStringLiteral("Ana Maria"));
        // The request must have arrived before the sign-out; otherwise the change might be sent
        // under the next session or not at all.
        QTRY_COMPARE(f->backend().heldCount(), qsizetype(1));
        await(auth->logout());
        if (nextSignIn) await(auth->login(QStringLiteral("bruno"), QStringLiteral("Secret#123")));
        const std::optional<User> now = auth->user();
        // Created after the logout and login, so their own signals are not counted.
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        f->backend().releaseHeld();
        try {
            // The late change may end normally or with an exception; both are accepted, since only
            // the login state matters here.
            await(std::move(change));
        } catch (const std::exception&) {
        }
        QCOMPARE(auth->user(), now);
        QCOMPARE(changed.size(), 0);
    }

    void passwordChangeSendsTrimmedValues()
    {
        // The reply is fixed, so the result does not depend on the password the backend holds for
        // ana.
        f->backend().overrideNext("POST", QStringLiteral("/api/auth/me/change-password"), {.status = 200, .body = QByteArray("{}")});
        await(service().changePassword(QStringLiteral(" Old#1234 "), QStringLiteral("Newer#456 ")));
        QCOMPARE(f->backend().lastRequest("POST", QStringLiteral("/api/auth/me/change-password"))->body,
                 QByteArray(R"({"currentPassword":"Old#1234","newPassword":"Newer#456"})"));
    }
};

ORVO_TEST_GUILESS_MAIN(TestProfileService)
#include "tst_profile_service.moc"
