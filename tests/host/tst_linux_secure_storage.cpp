// The secure-storage plug-in against a real Secret Service: gnome-keyring's daemon, started by the
// test on a private session bus that starts nothing on demand (private_session_bus.conf), so no
// password prompter exists unless the test plays one. Unlocked, values go to the keyring and come
// back; locked, with no prompter or with one that never answers, every operation fails within its
// time limit and nothing is overwritten or claimed deleted. With no service on the bus the plug-in
// reports "unavailable"; a service that refuses every call is a failure (TokenStorage then keeps
// a saved session for the run only and says so once). A key with nothing stored loads neither the cipher's module nor
// libsecret; values stored through QtKeychain (earlier versions) are read, and QtKeychain reads
// what the plug-in stores; the secret's session is the encrypted one unless the service offers
// only "plain". Run as on a Plasma desktop (tst_linux_secure_storage_kwallet), a KWallet service
// beside the Secret Service is left alone; KWallet alone keeps the values through QtKeychain's
// module, what earlier versions kept there included, a KWallet that fails is a failure, and a job
// left waiting on one ends with the program.
#include "keychain/keychain_store.h"
#include "keyring/secret_cipher.h"
#include "plugins/linux_secure_storage.h"

#include "platform/plugin_registry.h"
#include "session/token_storage.h"
#include "session/auth_provider.h"
#include "core/api_config.h"
#include "core/api_service.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>
#include <QTimer>
#include <QTest>
#include <dlfcn.h>
#include <qt6keychain/keychain.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kSecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QString kService = QStringLiteral("org.freedesktop.Secret.Service");
const QString kPrompter = QStringLiteral("org.gnome.keyring.SystemPrompter");
const QString kKey = QStringLiteral("session_cookie");
const QString kWallet = QStringLiteral("org.kde.kwalletd5");
const QString kWalletPath = QStringLiteral("/modules/kwalletd5");
const QString kWalletEntry = QStringLiteral("orvo-desk/session_cookie");  // folder and key, as QtKeychain files it

// The tests of a desktop whose store is KWallet run in a process of their own, set up as Plasma's
// (QtKeychain chooses its store once per process).
bool asOnPlasma() { return qEnvironmentVariableIsSet("ORVO_TEST_KWALLET"); }

QDBusConnection bus() { return QDBusConnection::sessionBus(); }
bool onBus(const QString& name) { return bus().interface()->isServiceRegistered(name); }

QDBusMessage callSecrets(const QString& path, const QString& interface, const QString& method, const QVariantList& args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(kSecrets, path, interface, method);
    m.setArguments(args);
    return bus().call(m);
}

// Runs `task` to its end; a task still running after `limit` ends the test run: the operation
// hangs, which is the fault.
template <typename Task>
auto within(Task&& task, std::chrono::milliseconds limit)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("a secure-storage operation did not end in time"); });
    watchdog.start(limit);
    return test::await(std::forward<Task>(task));
}

// libsecret (under QtKeychain, which the compatibility test uses) keeps its connection to the
// service and the secret session it opened for the whole process; each test starts its own
// daemon, so that is dropped in between, where libsecret is loaded at all.
void forgetLibsecretConnection()
{
    void* libsecret = dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!libsecret) return;
    using Disconnect = void (*)();
    if (auto disconnect = reinterpret_cast<Disconnect>(dlsym(libsecret, "secret_service_disconnect"))) disconnect();
    dlclose(libsecret);
}

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toUtf8());
}

// QtKeychain as earlier versions of the client used it: what it stores under kKey, and storing.
std::optional<QString> keychainRead()
{
    QKeychain::ReadPasswordJob job(QStringLiteral("orvo-desk"));
    job.setAutoDelete(false);
    job.setKey(kKey);
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    if (!finished.wait(20000)) qFatal("QtKeychain did not end a read");
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    if (job.error() != QKeychain::NoError) qFatal("QtKeychain failed a read: %s", qPrintable(job.errorString()));
    return job.textData();
}

bool keychainWrite(const QString& value)
{
    QKeychain::WritePasswordJob job(QStringLiteral("orvo-desk"));
    job.setAutoDelete(false);
    job.setKey(kKey);
    job.setTextData(value);
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    return finished.wait(20000) && job.error() == QKeychain::NoError;
}

// How an operation ended: "ok", "unavailable" (no store on the bus) or "failed" (a store that is
// there failed).
QString outcome(const std::function<void()>& operation)
{
    try {
        operation();
        return QStringLiteral("ok");
    } catch (const platform::SecureStorageUnavailable&) {
        return QStringLiteral("unavailable");
    } catch (const platform::PlatformException&) {
        return QStringLiteral("failed");
    }
}

// gnome-keyring's daemon with a fresh home, its login keyring created and unlocked with kPassword.
class KeyringDaemon {
public:
    static constexpr const char* kPassword = "keyring-password";

    ~KeyringDaemon()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }

    bool start()
    {
        const QDir root(home_.path());
        for (const char* dir : {"data", "config", "run"}) root.mkpath(QLatin1String(dir));
        QFile::setPermissions(root.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(ORVO_KEYRING_DAEMON),
                       {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
        if (!process_.waitForStarted(10000)) return false;
        process_.write(kPassword);
        process_.closeWriteChannel();
        return QTest::qWaitFor([] { return onBus(kSecrets); }, 10000);
    }

    QDBusObjectPath collection() const
    {
        const QDBusMessage reply = callSecrets(kSecretsPath, kService, QStringLiteral("ReadAlias"), {QStringLiteral("default")});
        return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0));
    }

    bool isLocked() const
    {
        const QDBusMessage reply = callSecrets(collection().path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"),
                                               {QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")});
        return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant().toBool();
    }

    bool lock() const
    {
        callSecrets(kSecretsPath, kService, QStringLiteral("Lock"), {QVariant::fromValue(QList<QDBusObjectPath>{collection()})});
        return isLocked();
    }

    // Unlocks with the password, as a person answering the prompt would.
    bool unlock() const
    {
        const QDBusMessage session = callSecrets(kSecretsPath, kService, QStringLiteral("OpenSession"),
                                                 {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
        QDBusArgument secret;
        secret.beginStructure();
        secret << qdbus_cast<QDBusObjectPath>(session.arguments().value(1)) << QByteArray() << QByteArray(kPassword)
               << QStringLiteral("text/plain");
        secret.endStructure();
        callSecrets(kSecretsPath, QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
                    QStringLiteral("UnlockWithMasterPassword"),
                    {QVariant::fromValue(collection()), QVariant::fromValue(secret)});
        return !isLocked();
    }

    // The items the plug-in filed under `key`, locked or not.
    int items(const QString& key) const
    {
        const QMap<QString, QString> attributes{{QStringLiteral("user"), key}, {QStringLiteral("server"), QStringLiteral("orvo-desk")}};
        const QDBusMessage reply = callSecrets(kSecretsPath, kService, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
        return int(qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)).size() +
                   qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1)).size());
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

// A service on its own connection to the bus that handles every call to it through `answer`.
class FakeService : public QDBusVirtualObject {
public:
    FakeService(const QString& name, const QString& path, std::function<void(const QDBusMessage&, const QDBusConnection&)> answer)
        : connectionName_(QStringLiteral("fake ") + name), path_(path), answer_(std::move(answer))
    {
        QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
        connection.registerVirtualObject(path, this, QDBusConnection::SubPath);
        registered_ = connection.registerService(name);
    }
    // A call that came in just before (a session's closing, sent as an operation ends) is dropped
    // while its connection is still there: dropped after, it would use the connection's freed state.
    ~FakeService() override
    {
        QDBusConnection(connectionName_).unregisterObject(path_, QDBusConnection::UnregisterTree);
        QCoreApplication::removePostedEvents(this);
        QDBusConnection::disconnectFromBus(connectionName_);
    }

    bool registered() const { return registered_; }
    QStringList calls;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls << message.member();
        answer_(message, connection);
        return true;
    }

private:
    QString connectionName_;
    QString path_;
    std::function<void(const QDBusMessage&, const QDBusConnection&)> answer_;
    bool registered_ = false;
};

// KWallet's own service, answering the calls QtKeychain makes: one wallet, its passwords by
// "folder/key" in `entries`.
std::unique_ptr<FakeService> fakeWallet(QMap<QString, QString>& entries)
{
    return std::make_unique<FakeService>(kWallet, kWalletPath, [&entries](const QDBusMessage& m, const QDBusConnection& c) {
        const QVariantList args = m.arguments();
        const QString entry = args.value(1).toString() + QLatin1Char('/') + args.value(2).toString();
        const QString member = m.member();
        QDBusMessage reply = m.createReply();
        if (member == QLatin1String("networkWallet")) {
            reply << QStringLiteral("kdewallet");
        } else if (member == QLatin1String("open")) {
            reply << 1;
        } else if (member == QLatin1String("entryType")) {
            reply << (entries.contains(entry) ? 1 : 0);  // a password, or nothing
        } else if (member == QLatin1String("readPassword")) {
            reply << entries.value(entry);
        } else if (member == QLatin1String("writePassword")) {
            entries.insert(entry, args.value(3).toString());
            reply << 0;
        } else if (member == QLatin1String("removeEntry")) {
            entries.remove(entry);
            reply << 0;
        } else {
            reply = m.createErrorReply(QDBusError::UnknownMethod, member);
        }
        c.send(reply);
    });
}

// The names of the process's threads as the system lists them.
QByteArrayList threadNames()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    QByteArrayList names;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly)) names << name.readAll().trimmed();
    }
    return names;
}

// The program's own shape, run as a child process by the tests of the end of the program: the
// registry is made before the application and keeps the plug-in until the static objects go. The
// plug-in reads once, waiting ORVO_TEST_STORAGE_PATIENCE_MS (5 s unless set) for the store. Once the
// application has gone, prints the names of the threads still running.
int runWithThePluginInTheRegistry(int argc, char** argv)
{
    auto& registry = platform::PluginRegistry::instance();
    {
        QCoreApplication app(argc, argv);
        const int patience = qEnvironmentVariableIntValue("ORVO_TEST_STORAGE_PATIENCE_MS");
        auto storage = std::make_shared<host::LinuxSecureStorage>(patience > 0 ? std::chrono::milliseconds(patience) : 5s);
        registry.add(storage);
        try {
            within(storage->read(kKey), 20s);
        } catch (const std::exception&) {
            // no keyring on this bus, or one that did not answer: the operation ran on the
            // keyring's thread all the same
        }
    }
    // A joined thread's system thread may still be finishing (its thread-local objects go after
    // the join returns): it is given a few seconds to leave the list.
    QByteArrayList names;
    QDeadlineTimer patience(5s);
    do {
        if (!names.isEmpty()) QThread::msleep(10);
        names = threadNames();
    } while ((names.contains("keyring") || names.contains("orvo keychain")) && !patience.hasExpired());
    QTextStream out(stdout);
    for (const QByteArray& name : std::as_const(names)) out << "thread " << name << '\n';
    return 0;
}

}  // namespace

class TestLinuxSecureStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<KeyringDaemon> daemon;
    std::unique_ptr<FakeService> fake;
    std::shared_ptr<host::LinuxSecureStorage> plugin;

    // The real plug-in, in place of the fake the environment registers.
    void usePlugin(std::chrono::milliseconds timeout)
    {
        plugin = std::make_shared<host::LinuxSecureStorage>(timeout);
        platform::PluginRegistry::instance().add(plugin);
    }

    // Runs the program's shape (runWithThePluginInTheRegistry) with the plug-in waiting `patience`
    // and freed memory filled, so that a read of it fails there and then: `output` lists the threads
    // it still ran once its application had gone. (The test's fakes go on answering meanwhile.)
    void threadsLeftAtTheEnd(std::chrono::milliseconds patience, QByteArray& output)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVO_TEST_PLUGIN_IN_REGISTRY"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ORVO_TEST_STORAGE_PATIENCE_MS"), QString::number(patience.count()));
        environment.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
        child.setProcessEnvironment(environment);
        QSignalSpy ended(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(ended.wait(60000));
        output = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAllStandardError().constData());
        QVERIFY2(output.contains("thread "), output.constData());
    }

    std::optional<QString> read(std::chrono::milliseconds limit = 20s) { return within(plugin->read(kKey), limit); }
    void write(const QString& value, std::chrono::milliseconds limit = 20s) { within(plugin->write(kKey, value), limit); }
    void remove(std::chrono::milliseconds limit = 20s) { within(plugin->remove(kKey), limit); }

private slots:
    void initTestCase()
    {
        QVERIFY2(bus().isConnected(), "no session bus: run under dbus-run-session with private_session_bus.conf");
        QVERIFY2(!bus().interface()->activatableServiceNames().value().contains(kSecrets),
                 "the bus must not start a keyring on demand: run with private_session_bus.conf");
        qDBusRegisterMetaType<QMap<QString, QString>>();
    }
    void init() { env = std::make_unique<test::TestEnvironment>(); }
    void cleanup()
    {
        plugin.reset();
        fake.reset();
        daemon.reset();
        forgetLibsecretConnection();
        QTRY_VERIFY(!onBus(kSecrets));
        QTRY_VERIFY(!onBus(kPrompter));
        env.reset();
    }

    // Nothing stored (a signed-out start): the search answers, and neither the cipher's module nor
    // libsecret is loaded. (First: the compatibility test loads both for the rest of the run.)
    void nothingStoredLoadsNothing()
    {
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        QCOMPARE(read(), std::nullopt);
        remove();
        QVERIFY(!mapped(QLatin1String(host::SecretCiphers::kModule)));
        QVERIFY(!mapped(QStringLiteral("libsecret")));
        QVERIFY(!mapped(QStringLiteral("libgio")));
        write(QStringLiteral("a=1"));
        QVERIFY(mapped(QLatin1String(host::SecretCiphers::kModule)));
        QVERIFY(!mapped(QStringLiteral("libsecret")));
    }

    // No Secret Service at all: every operation says "unavailable", and TokenStorage keeps the
    // value in memory for the run.
    void noServiceIsUnavailable()
    {
        usePlugin(30s);
        QCOMPARE(outcome([&] { read(); }), QStringLiteral("unavailable"));
        QCOMPARE(outcome([&] { write(QStringLiteral("a=1")); }), QStringLiteral("unavailable"));
        QCOMPARE(outcome([&] { remove(); }), QStringLiteral("unavailable"));
        auto& storage = TokenStorage::instance();
        within(storage.saveSessionCookie(QStringLiteral("a=1")), 20s);
        QCOMPARE(within(storage.readSessionCookie(), 20s), std::optional<QString>(QStringLiteral("a=1")));
    }

    // At exit the keyring's thread is joined and its context freed while the application goes, and
    // the plug-in, which the registry keeps until the static objects go, then ends without touching
    // what went before it (the program aborted at exit with a corrupted heap). Freed memory is
    // filled in the child, so that a read of it fails there and then.
    void endsItsThreadWithTheApplication()
    {
        if (asOnPlasma()) QSKIP("run by tst_linux_secure_storage");
        QByteArray output;
        threadsLeftAtTheEnd(5s, output);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(!output.contains("thread keyring"), output.constData());
    }

    // The program ends while a KWallet that never answers keeps a job of QtKeychain waiting (the
    // read has failed for its caller): the job is ended with the application, and its thread with
    // it, so that the error every waiting call gets as the program's bus connection closes reaches
    // no job after the application has gone (it would build its fallback store's settings then).
    void endsWaitingWalletJobsWithTheApplication()
    {
        if (!asOnPlasma()) QSKIP("run by tst_linux_secure_storage_kwallet");
        fake = std::make_unique<FakeService>(kWallet, kWalletPath, [](const QDBusMessage& m, const QDBusConnection& c) {
            if (m.member() == QLatin1String("networkWallet")) c.send(m.createReply(QStringLiteral("kdewallet")));
        });
        QVERIFY(fake->registered());
        QByteArray output;
        threadsLeftAtTheEnd(1500ms, output);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(!output.contains("thread orvo keychain"), output.constData());
        QVERIFY2(!output.contains("thread keyring"), output.constData());
        QVERIFY(fake->calls.contains(QStringLiteral("open")));  // the job was left waiting for the wallet
    }

    // A service that is there but refuses every call is a failure for the caller, never a reason
    // to keep the value in memory.
    void refusingServiceIsAFailure()
    {
        fake = std::make_unique<FakeService>(kSecrets, QStringLiteral("/"), [](const QDBusMessage& m, const QDBusConnection& c) {
            c.send(m.createErrorReply(QDBusError::AccessDenied, QStringLiteral("refused by the test")));
        });
        QVERIFY(fake->registered());
        usePlugin(30s);
        QCOMPARE(outcome([&] { read(); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { write(QStringLiteral("a=1")); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { remove(); }), QStringLiteral("failed"));
        // For the session: a read or a deletion it refuses is a failure for the caller; a value
        // saved is the run's, said once not to be remembered.
        auto& storage = TokenStorage::instance();
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, within(storage.readSessionCookie(), 20s));
        QSignalSpy told(&storage, &TokenStorage::notRemembered);
        within(storage.saveSessionCookie(QStringLiteral("a=1")), 20s);
        QCOMPARE(told.size(), 1);
        QCOMPARE(within(storage.readSessionCookie(), 20s), std::optional<QString>(QStringLiteral("a=1")));
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, within(storage.deleteSessionCookie(), 20s));
        QVERIFY(!fake->calls.isEmpty());
    }

    // Unlocked: values live in the keyring, one item per key, and a delete removes it.
    void unlockedKeyringKeepsValues()
    {
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        QCOMPARE(read(), std::nullopt);
        write(QStringLiteral("auth_session=first"));
        write(QStringLiteral("auth_session=second ✓"));
        QCOMPARE(daemon->items(kKey), 1);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=second ✓")));
        remove();
        QCOMPARE(daemon->items(kKey), 0);
        QCOMPARE(read(), std::nullopt);
        remove();  // a missing item is not an error
    }

    // The keyring's thread runs while operations come: a run that read once at its start (signed
    // out, nothing stored) keeps none, and an operation after that starts it again.
    void threadRunsOnlyWhileOperationsCome()
    {
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        QVERIFY(!threadNames().contains("keyring"));
        QCOMPARE(read(), std::nullopt);
        QTRY_VERIFY(!threadNames().contains("keyring"));
        write(QStringLiteral("auth_session=kept"));
        QTRY_VERIFY(!threadNames().contains("keyring"));
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=kept")));
        // Issued together: both are served, and the thread ends after the last.
        auto first = plugin->read(kKey);
        auto second = plugin->read(kKey);
        QCOMPARE(within(std::move(first), 20s), std::optional<QString>(QStringLiteral("auth_session=kept")));
        QCOMPARE(within(std::move(second), 20s), std::optional<QString>(QStringLiteral("auth_session=kept")));
        QTRY_VERIFY(!threadNames().contains("keyring"));
        remove();
        QCOMPARE(read(), std::nullopt);
        QTRY_VERIFY(!threadNames().contains("keyring"));
    }

    // An operation's chain of calls (search, session, secret) goes on while the window's thread is
    // busy (a start paints its first frames while the stored session is read): by the time that
    // thread handles its events again, the value is there, with no call left to make.
    void readGoesOnWhileTheWindowsThreadIsBusy()
    {
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        write(QStringLiteral("auth_session=kept"));
        QCoreApplication::sendPostedEvents();  // the write's turn ends
        auto reading = plugin->read(kKey);
        QThread::msleep(1500);
        QCoreApplication::sendPostedEvents();
        QVERIFY(reading.isReady());
        QCOMPARE(within(std::move(reading), 1s), std::optional<QString>(QStringLiteral("auth_session=kept")));
    }

    // Operations on a key are applied in the order they were issued, whatever each waits for on
    // its way (the cipher's module and key pair are made on worker threads; a delete needs no
    // session at all): the last one issued wins.
    void operationsApplyInOrder()
    {
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        auto writing = plugin->write(kKey, QStringLiteral("auth_session=first"));
        auto removing = plugin->remove(kKey);
        within(std::move(writing), 20s);
        within(std::move(removing), 20s);
        QCOMPARE(daemon->items(kKey), 0);

        auto first = plugin->write(kKey, QStringLiteral("auth_session=first"));
        auto second = plugin->write(kKey, QStringLiteral("auth_session=second"));
        auto third = plugin->write(kKey, QStringLiteral("auth_session=third"));
        within(std::move(first), 20s);
        within(std::move(second), 20s);
        within(std::move(third), 20s);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=third")));
    }

    // Both ways between the plug-in and QtKeychain over the same daemon: what one stores the other
    // reads, a write replaces the other's item instead of adding one, and a delete is seen by both.
    // The values cover an AES block's edge (16 bytes), several blocks and text beyond Latin-1.
    void storesAsQtKeychainDoes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("short") << QStringLiteral("a=1");
        QTest::newRow("one block") << QStringLiteral("auth_session=012");
        QTest::newRow("non-ASCII") << QStringLiteral("auth_session=olá ✓ 会话");
        QTest::newRow("long") << QStringLiteral("auth_session=") + QString(4000, QLatin1Char('x'));
    }

    void storesAsQtKeychainDoes()
    {
        QFETCH(QString, value);
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        QVERIFY(keychainWrite(value));
        QCOMPARE(read(), std::optional<QString>(value));

        write(value + QStringLiteral(";new"));
        QCOMPARE(daemon->items(kKey), 1);
        QCOMPARE(keychainRead(), std::optional<QString>(value + QStringLiteral(";new")));
        QVERIFY(keychainWrite(value));
        QCOMPARE(daemon->items(kKey), 1);
        QCOMPARE(read(), std::optional<QString>(value));

        remove();
        QCOMPARE(keychainRead(), std::nullopt);
    }

    // The secret's session: the encrypted algorithm first; "plain" only where the service says it
    // does not support that one, never after another failure.
    void sessionFallsBackToPlainOnlyWhenUnsupported_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("algorithms");
        const QString encrypted = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");
        QTest::newRow("not supported") << QStringLiteral("org.freedesktop.DBus.Error.NotSupported") << QStringLiteral("ok")
                                       << QStringList{encrypted, QStringLiteral("plain")};
        QTest::newRow("refused") << QStringLiteral("org.freedesktop.DBus.Error.AccessDenied") << QStringLiteral("failed")
                                 << QStringList{encrypted};
    }

    void sessionFallsBackToPlainOnlyWhenUnsupported()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, expected);
        QFETCH(QStringList, algorithms);
        // A service with one unlocked item under the key that refuses the encrypted session.
        QStringList asked;
        const QDBusObjectPath item(QStringLiteral("/org/freedesktop/secrets/collection/login/1"));
        const QDBusObjectPath session(QStringLiteral("/org/freedesktop/secrets/session/1"));
        fake = std::make_unique<FakeService>(kSecrets, QStringLiteral("/"), [&](const QDBusMessage& m, const QDBusConnection& c) {
            QDBusMessage reply = m.createReply();
            if (m.member() == QLatin1String("SearchItems")) {
                reply << QVariant::fromValue(QList<QDBusObjectPath>{item}) << QVariant::fromValue(QList<QDBusObjectPath>{});
            } else if (m.member() == QLatin1String("OpenSession")) {
                asked << m.arguments().value(0).toString();
                if (asked.last() != QLatin1String("plain")) reply = m.createErrorReply(refusal, QStringLiteral("refused by the test"));
                else reply << QVariant::fromValue(QDBusVariant(QString())) << QVariant::fromValue(session);
            } else if (m.member() == QLatin1String("GetSecret")) {
                QDBusArgument secret;
                secret.beginStructure();
                secret << session << QByteArray() << QByteArray("a=1") << QStringLiteral("text/plain");
                secret.endStructure();
                reply << QVariant::fromValue(secret);
            }
            c.send(reply);
        });
        QVERIFY(fake->registered());
        usePlugin(30s);
        std::optional<QString> value;
        QCOMPARE(outcome([&] { value = read(); }), expected);
        QCOMPARE(asked, algorithms);
        if (expected == QLatin1String("ok")) QCOMPARE(value, std::optional<QString>(QStringLiteral("a=1")));
    }

    // Locked, and the unlock prompt gets no answer (no prompter on the bus, or one that never
    // replies): a read is not "not found", a write does not happen, a delete does not claim
    // success, each within the time limit. After unlocking, the first value is still there.
    void lockedKeyringFails_data()
    {
        QTest::addColumn<bool>("silentPrompter");
        QTest::newRow("no prompter") << false;
        QTest::newRow("prompter never answers") << true;
    }

    void lockedKeyringFails()
    {
        QFETCH(bool, silentPrompter);
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        if (silentPrompter) {
            fake = std::make_unique<FakeService>(kPrompter, QStringLiteral("/"), [](const QDBusMessage&, const QDBusConnection&) {});
            QVERIFY(fake->registered());
        }
        usePlugin(30s);
        write(QStringLiteral("auth_session=kept"));
        QVERIFY(daemon->lock());

        // A plug-in that waits 1.5 s for the prompt; the watchdog only tells an end from a hang.
        usePlugin(1500ms);
        QCOMPARE(outcome([&] { read(10s); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { write(QStringLiteral("auth_session=other"), 10s); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { remove(10s); }), QStringLiteral("failed"));
        // What sign-out relies on: the cookie's deletion fails for the caller.
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, within(TokenStorage::instance().deleteSessionCookie(), 10s));
        if (silentPrompter) QVERIFY(!fake->calls.isEmpty());  // the prompt was asked for, and left unanswered

        QVERIFY(daemon->unlock());
        usePlugin(30s);
        QCOMPARE(daemon->items(kKey), 1);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=kept")));
        remove();
        QCOMPARE(daemon->items(kKey), 0);
    }

    // The first sign-in on a machine whose keyring has no default collection yet: the service asks
    // for the new keyring's password through its prompt, and the person dismisses it. The session
    // is the run's all the same, the caller hears of it once, and the prompt is not shown again
    // for the token (nor for anything else in the run).
    void dismissedFirstKeyringPromptKeepsTheRun()
    {
        if (asOnPlasma()) QSKIP("run by tst_linux_secure_storage");
        const QString prompt = QStringLiteral("/org/freedesktop/secrets/prompt/p1");
        fake = std::make_unique<FakeService>(kSecrets, QStringLiteral("/"), [prompt](const QDBusMessage& m, const QDBusConnection& c) {
            QDBusMessage reply = m.createReply();
            const QString member = m.member();
            if (member == QLatin1String("SearchItems")) {
                reply << QVariant::fromValue(QList<QDBusObjectPath>{}) << QVariant::fromValue(QList<QDBusObjectPath>{});
            } else if (member == QLatin1String("ReadAlias")) {
                reply << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));  // no default keyring
            } else if (member == QLatin1String("CreateCollection")) {
                reply << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) << QVariant::fromValue(QDBusObjectPath(prompt));
            } else if (member == QLatin1String("Prompt")) {
                c.send(reply);
                QDBusMessage dismissed = QDBusMessage::createSignal(prompt, QStringLiteral("org.freedesktop.Secret.Prompt"),
                                                                    QStringLiteral("Completed"));
                dismissed << true << QVariant::fromValue(QDBusVariant(QString()));
                c.send(dismissed);
                return;
            } else {
                reply = m.createErrorReply(QDBusError::UnknownMethod, member);
            }
            c.send(reply);
        });
        QVERIFY(fake->registered());
        usePlugin(30s);
        auto& storage = TokenStorage::instance();
        QSignalSpy told(&storage, &TokenStorage::notRemembered);
        within(storage.saveSessionCookie(QStringLiteral("auth_session=run")), 1s);
        within(storage.saveToken(QStringLiteral("run")), 1s);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
        QVERIFY(storage.keptForThisRunOnly());
        QCOMPARE(within(storage.readSessionCookie(), 1s), std::optional<QString>(QStringLiteral("auth_session=run")));
        QCOMPARE(within(storage.readToken(), 1s), std::optional<QString>(QStringLiteral("run")));
        QCOMPARE(fake->calls.count(QStringLiteral("Prompt")), 1);
        QCOMPARE(told.size(), 1);
    }

    // A start with the session in a locked keyring and nobody to answer its unlock prompt: the
    // window stops waiting long before the keyring gives up, a sign-in is not held by it and is
    // the run's (told once), and the stored session is left where it is.
    void lockedKeyringAtStartDoesNotHoldTheWindow()
    {
        if (asOnPlasma()) QSKIP("run by tst_linux_secure_storage");
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        write(QStringLiteral("auth_session=earlier"));
        QVERIFY(daemon->lock());
        usePlugin(3s);  // how long the keyring's answer is waited for
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        backend.addUser(standin::StandInUser{.email = QStringLiteral("lobby"), .name = QStringLiteral("Lobby"),
                                             .password = QStringLiteral("pw"), .role = QStringLiteral("KIOSK")});
        AuthProvider::setKeyringPatienceForTesting(200);
        const auto restore = qScopeGuard([] { AuthProvider::setKeyringPatienceForTesting(0); });
        QSignalSpy told(&TokenStorage::instance(), &TokenStorage::notRemembered);
        QElapsedTimer waited;
        waited.start();
        AuthProvider auth;
        QTRY_VERIFY_WITH_TIMEOUT(!auth.isLoading(), 2000);
        QVERIFY2(waited.elapsed() < 2000, "the window waited for the keyring");
        QVERIFY(!auth.isSignedIn());
        within(auth.login(QStringLiteral("lobby"), QStringLiteral("pw")), 2s);
        QVERIFY(auth.isSignedIn());
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
        QVERIFY(auth.isSignedIn());
        QVERIFY(!ApiService::instance().sessionCookie().isEmpty());
        QCOMPARE(backend.countRequests("GET", QStringLiteral("/api/auth/me")), qsizetype(0));
        QVERIFY(daemon->unlock());
        QCOMPARE(daemon->items(kKey), 1);
        usePlugin(30s);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=earlier")));
    }

    // KWallet beside a Secret Service: the Secret Service keeps the values; KWallet is not asked
    // and QtKeychain's module is not loaded. (First of its run: the next tests load the module.)
    void secretServiceBesideWallet()
    {
        if (!asOnPlasma()) QSKIP("run by tst_linux_secure_storage_kwallet");
        QMap<QString, QString> entries;
        fake = fakeWallet(entries);
        QVERIFY(fake->registered());
        daemon = std::make_unique<KeyringDaemon>();
        QVERIFY(daemon->start());
        usePlugin(30s);
        write(QStringLiteral("auth_session=1"));
        QCOMPARE(daemon->items(kKey), 1);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=1")));
        remove();
        QCOMPARE(daemon->items(kKey), 0);
        QCOMPARE(fake->calls, QStringList());
        QVERIFY(entries.isEmpty());
        QVERIFY(!mapped(QLatin1String(host::KeychainStore::kModule)));
    }

    // KWallet alone: what an earlier version kept there is read, and values are written to and
    // deleted from the same folder and key, through QtKeychain's module (libsecret stays unloaded).
    void walletAloneKeepsValues()
    {
        if (!asOnPlasma()) QSKIP("run by tst_linux_secure_storage_kwallet");
        QMap<QString, QString> entries{{kWalletEntry, QStringLiteral("auth_session=earlier")}};
        fake = fakeWallet(entries);
        QVERIFY(fake->registered());
        usePlugin(30s);
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=earlier")));
        QVERIFY(mapped(QLatin1String(host::KeychainStore::kModule)));
        write(QStringLiteral("auth_session=new ✓"));
        QCOMPARE(entries, (QMap<QString, QString>{{kWalletEntry, QStringLiteral("auth_session=new ✓")}}));
        QCOMPARE(read(), std::optional<QString>(QStringLiteral("auth_session=new ✓")));
        remove();
        QVERIFY(entries.isEmpty());
        QCOMPARE(read(), std::nullopt);
        remove();  // a missing item is not an error
        QVERIFY(!mapped(QStringLiteral("libsecret")));
    }

    // A KWallet that refuses its wallet, or never answers once found: every operation fails,
    // never "unavailable" and never past its limit, and TokenStorage does not keep the value in
    // memory instead.
    void failingWalletIsAFailure_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("refuses") << false;
        QTest::newRow("never answers") << true;
    }

    void failingWalletIsAFailure()
    {
        if (!asOnPlasma()) QSKIP("run by tst_linux_secure_storage_kwallet");
        QFETCH(bool, silent);
        fake = std::make_unique<FakeService>(kWallet, kWalletPath, [silent](const QDBusMessage& m, const QDBusConnection& c) {
            if (m.member() == QLatin1String("networkWallet")) c.send(m.createReply(QStringLiteral("kdewallet")));
            else if (!silent) c.send(m.createErrorReply(QDBusError::AccessDenied, QStringLiteral("refused by the test")));
        });
        QVERIFY(fake->registered());
        // A plug-in that waits 1.5 s; the watchdog only tells an end from a hang.
        usePlugin(1500ms);
        QCOMPARE(outcome([&] { read(10s); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { write(QStringLiteral("a=1"), 10s); }), QStringLiteral("failed"));
        QCOMPARE(outcome([&] { remove(10s); }), QStringLiteral("failed"));
        // The session's deletion is a failure for the caller; a save is the run's, said once.
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, within(TokenStorage::instance().deleteSessionCookie(), 10s));
        QSignalSpy told(&TokenStorage::instance(), &TokenStorage::notRemembered);
        within(TokenStorage::instance().saveSessionCookie(QStringLiteral("a=1")), 10s);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
        QVERIFY(fake->calls.contains(QStringLiteral("open")));
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("ORVO_TEST_PLUGIN_IN_REGISTRY")) return runWithThePluginInTheRegistry(argc, argv);
    QCoreApplication app(argc, argv);
    TestLinuxSecureStorage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_linux_secure_storage.moc"
