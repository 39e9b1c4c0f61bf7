#include "linux_secure_storage.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroDBus>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>
#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace orvo::host {

using platform::PlatformException;
using platform::SecureStorageUnavailable;

namespace {

using Attributes = QMap<QString, QString>;

const QString kServiceName = QStringLiteral("orvo-desk");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kSecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kNoObject = QStringLiteral("/");

// The stores QtKeychain may use on this desktop: the Secret Service, or KWallet's own service.
const QStringList kStores{kSecrets, QStringLiteral("org.kde.kwalletd6"), QStringLiteral("org.kde.kwalletd5")};

int msLeft(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, std::numeric_limits<int>::max()));
}

// How QtKeychain files an item (its libsecret schema): the key as "user", the service as "server".
Attributes attributesOf(const QString& key)
{
    return {{QStringLiteral("user"), key}, {QStringLiteral("server"), kServiceName}};
}

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

// A call whose reply comes before the deadline or fails with "no reply".
QCoro::Task<QDBusMessage> call(QDBusMessage message, QDeadlineTimer deadline)
{
    co_return co_await bus().asyncCall(message, msLeft(deadline));
}

// The messages are built outside the coroutines: GCC 12 cannot keep an initializer list or a
// literal's array in a coroutine frame.
QDBusMessage secretsCall(const QString& path, const QString& interface, const QString& method, const QVariantList& args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(kSecrets, path, interface, method);
    m.setArguments(args);
    return m;
}

QDBusMessage hasOwnerCall(const QString& name)
{
    QDBusMessage m = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("NameHasOwner"));
    m << name;
    return m;
}

QDBusMessage searchCall(const QString& key)
{
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributesOf(key))});
}

QDBusMessage defaultAliasCall()
{
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("ReadAlias"), {QStringLiteral("default")});
}

QDBusMessage lockedPropertyCall(const QDBusObjectPath& collection)
{
    return secretsCall(collection.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                       {kCollectionInterface, QStringLiteral("Locked")});
}

QDBusMessage unlockCall(const QList<QDBusObjectPath>& objects)
{
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)});
}

QDBusMessage promptCall(const QDBusObjectPath& prompt)
{
    return secretsCall(prompt.path(), kPromptInterface, QStringLiteral("Prompt"), {QString()});  // no parent window
}

enum class Step { search, findDefault, readLock, unlock, prompt };

// A failed call to a Secret Service that is there: the service failed, it is not missing.
void throwIfError(const QDBusMessage& reply, Step step)
{
    if (reply.type() != QDBusMessage::ErrorMessage) return;
    static const char* const names[] = {"searching the keyring", "finding the default keyring", "reading the keyring's lock",
                                        "unlocking the keyring", "showing the unlock prompt"};
    throw PlatformException(QStringLiteral("secure storage: %1 failed: %2 (%3)")
                                .arg(QLatin1String(names[int(step)]), reply.errorMessage(), reply.errorName()));
}

QCoro::Task<bool> hasOwner(QString name, QDeadlineTimer deadline)
{
    const QDBusMessage reply = co_await call(hasOwnerCall(name), deadline);
    co_return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

// Whether a secret store is on the session bus now (a library call may have started one on demand).
QCoro::Task<bool> storeOnBus(QDeadlineTimer deadline)
{
    if (!bus().isConnected()) co_return false;
    for (const QString& name : kStores)
        if (co_await hasOwner(name, deadline)) co_return true;
    co_return false;
}

// The Secret Service runs now. (It is not started here: where QtKeychain uses it, libsecret starts
// it on demand, and the checks after each operation see it then.)
QCoro::Task<bool> secretServiceRunning(QDeadlineTimer deadline)
{
    co_return bus().isConnected() && co_await hasOwner(kSecrets, deadline);
}

struct Search {
    QList<QDBusObjectPath> unlocked;
    QList<QDBusObjectPath> locked;
};

QCoro::Task<Search> searchItems(QString key, QDeadlineTimer deadline)
{
    const QDBusMessage reply = co_await call(searchCall(key), deadline);
    throwIfError(reply, Step::search);
    co_return Search{qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)),
                     qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1))};
}

// The collection new items go to, when it is locked.
QCoro::Task<std::optional<QDBusObjectPath>> lockedDefaultCollection(QDeadlineTimer deadline)
{
    const QDBusMessage alias = co_await call(defaultAliasCall(), deadline);
    throwIfError(alias, Step::findDefault);
    const QDBusObjectPath collection = qdbus_cast<QDBusObjectPath>(alias.arguments().value(0));
    if (collection.path().isEmpty() || collection.path() == kNoObject) co_return std::nullopt;
    const QDBusMessage locked = co_await call(lockedPropertyCall(collection), deadline);
    throwIfError(locked, Step::readLock);
    if (!qdbus_cast<QDBusVariant>(locked.arguments().value(0)).variant().toBool()) co_return std::nullopt;
    co_return collection;
}

}  // namespace

// Receives the end of one unlock prompt.
class UnlockPrompt : public QObject {
    Q_OBJECT
public:
    bool ended = false;
    bool dismissed = true;

signals:
    void completed();

public slots:
    void onCompleted(bool wasDismissed, const QDBusVariant&)
    {
        ended = true;
        dismissed = wasDismissed;
        emit completed();
    }
};

namespace {

// Shows the Secret Service's unlock prompt and waits for its answer until the deadline. Refused
// or unanswered, the keyring stays locked: a failure. An unanswered prompt is left open (a person
// may still unlock the keyring with it, and the next operation then succeeds): dismissing it while
// the daemon still waits for its prompter makes gnome-keyring 42 abort.
QCoro::Task<void> answerPrompt(QDBusObjectPath prompt, QDeadlineTimer deadline)
{
    UnlockPrompt answer;
    const QString completed = QStringLiteral("Completed");
    bus().connect(kSecrets, prompt.path(), kPromptInterface, completed, &answer, SLOT(onCompleted(bool,QDBusVariant)));
    const auto stopListening = qScopeGuard([&] {
        bus().disconnect(kSecrets, prompt.path(), kPromptInterface, completed, &answer, SLOT(onCompleted(bool,QDBusVariant)));
    });
    const QDBusMessage shown = co_await call(promptCall(prompt), deadline);
    throwIfError(shown, Step::prompt);
    if (!answer.ended) co_await qCoro(&answer, &UnlockPrompt::completed, std::chrono::milliseconds(msLeft(deadline)));
    if (!answer.ended)
        throw PlatformException(QStringLiteral("secure storage: the keyring is locked and its unlock prompt was not answered in time"));
    if (answer.dismissed)
        throw PlatformException(QStringLiteral("secure storage: the keyring is locked and was not unlocked"));
}

// Unlocks what an operation on `key` needs: the items filed under it and, for a write, the
// collection new items go to. Nothing to do where the Secret Service does not run.
QCoro::Task<void> unlockFor(QString key, bool writing, QDeadlineTimer deadline)
{
    if (!co_await secretServiceRunning(deadline)) co_return;
    QList<QDBusObjectPath> locked = (co_await searchItems(key, deadline)).locked;
    if (writing)
        if (const std::optional<QDBusObjectPath> collection = co_await lockedDefaultCollection(deadline)) locked.append(*collection);
    if (locked.isEmpty()) co_return;
    const QDBusMessage reply = co_await call(unlockCall(locked), deadline);
    throwIfError(reply, Step::unlock);
    const QDBusObjectPath prompt = qdbus_cast<QDBusObjectPath>(reply.arguments().value(1));
    if (prompt.path() != kNoObject) co_await answerPrompt(prompt, deadline);
}

}  // namespace

struct LinuxSecureStorage::JobOutcome {
    bool ended = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;
};

LinuxSecureStorage::LinuxSecureStorage(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    qDBusRegisterMetaType<Attributes>();
}

// Runs a QtKeychain job until it ends or the deadline passes. A job that outlives the wait is left
// to QtKeychain, which still holds it, and deletes itself once it ends.
QCoro::Task<LinuxSecureStorage::JobOutcome> LinuxSecureStorage::run(QKeychain::Job* job, QDeadlineTimer deadline)
{
    job->setAutoDelete(true);
    job->start();
    const auto ended = co_await qCoro(job, &QKeychain::Job::finished, std::chrono::milliseconds(msLeft(deadline)));
    JobOutcome outcome;
    if (!ended) co_return outcome;
    outcome.ended = true;
    outcome.error = job->error();
    outcome.errorText = job->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job)) outcome.text = read->textData();
    co_return outcome;
}

void LinuxSecureStorage::fail(const JobOutcome& outcome, bool storeOnBus) const
{
    if (!outcome.ended)
        throw PlatformException(QStringLiteral("secure storage: the keyring did not answer within %1 s")
                                    .arg(double(timeout_.count()) / 1000.0));
    // Only a store that is not there at all is "unavailable"; a store that is there and fails
    // (refused, locked, D-Bus error) is a failure of its own.
    if (outcome.error == QKeychain::NoBackendAvailable || (outcome.error == QKeychain::OtherError && !storeOnBus))
        throw SecureStorageUnavailable(QStringLiteral("keyring unavailable: ") + outcome.errorText);
    throw PlatformException(QStringLiteral("secure storage: ") + outcome.errorText);
}

QCoro::Task<std::optional<QString>> LinuxSecureStorage::read(QString key)
{
    const QDeadlineTimer deadline(timeout_);
    co_await unlockFor(key, false, deadline);
    auto* job = new QKeychain::ReadPasswordJob(kServiceName);
    job->setKey(key);
    const JobOutcome outcome = co_await run(job, deadline);
    if (outcome.ended && outcome.error == QKeychain::NoError) co_return outcome.text;
    if (outcome.ended && outcome.error == QKeychain::EntryNotFound) {
        // A keyring locked again meanwhile answers "not found" too: only an item that is not there
        // at all is missing.
        if (co_await secretServiceRunning(deadline) && !(co_await searchItems(key, deadline)).locked.isEmpty())
            throw PlatformException(QStringLiteral("secure storage: the keyring is locked"));
        co_return std::nullopt;
    }
    fail(outcome, co_await storeOnBus(deadline));
}

QCoro::Task<void> LinuxSecureStorage::write(QString key, QString value)
{
    const QDeadlineTimer deadline(timeout_);
    co_await unlockFor(key, true, deadline);
    auto* job = new QKeychain::WritePasswordJob(kServiceName);
    job->setKey(key);
    job->setTextData(value);
    const JobOutcome outcome = co_await run(job, deadline);
    if (outcome.ended && outcome.error == QKeychain::NoError) co_return;
    fail(outcome, co_await storeOnBus(deadline));
}

QCoro::Task<void> LinuxSecureStorage::remove(QString key)
{
    const QDeadlineTimer deadline(timeout_);
    co_await unlockFor(key, false, deadline);
    auto* job = new QKeychain::DeletePasswordJob(kServiceName);
    job->setKey(key);
    const JobOutcome outcome = co_await run(job, deadline);
    if (!outcome.ended || (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound))
        fail(outcome, co_await storeOnBus(deadline));
    // A delete that skipped an item (locked again meanwhile) has not deleted it.
    if (co_await secretServiceRunning(deadline)) {
        const Search left = co_await searchItems(key, deadline);
        if (!left.unlocked.isEmpty() || !left.locked.isEmpty())
            throw PlatformException(QStringLiteral("secure storage: the item is still in the keyring after deleting it"));
    }
}

}  // namespace orvo::host

#include "linux_secure_storage.moc"
