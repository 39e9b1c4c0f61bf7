#include "linux_secure_storage.h"

#include "keychain/keychain_store.h"
#include "keyring/secret_cipher.h"
#include "platform/module_loader.h"
#include "platform/worker_pool.h"

#include <QCoro/QCoroDBus>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QMap>
#include <QPromise>
#include <QScopeGuard>
#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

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
const QString kDefaultCollectionPath = QStringLiteral("/org/freedesktop/secrets/aliases/default");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kSessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kNoObject = QStringLiteral("/");
// KWallet's own services, which QtKeychain reaches where no Secret Service is on the bus.
const QString kWallet6 = QStringLiteral("org.kde.kwalletd6");
const QString kWallet5 = QStringLiteral("org.kde.kwalletd5");

// The session algorithms, the encrypted one first; "plain" only where the service offers nothing else.
const QString kEncryptedSession = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");
const QString kPlainSession = QStringLiteral("plain");

int msLeft(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, std::numeric_limits<int>::max()));
}

// How items are filed (the libsecret schema "org.qt.keychain", which QtKeychain used and still
// reads): found by the key as "user" and the service as "server"; written with the value's kind
// and the schema's name as well.
Attributes searchAttributes(const QString& key)
{
    return {{QStringLiteral("user"), key}, {QStringLiteral("server"), kServiceName}};
}

Attributes itemAttributes(const QString& key)
{
    Attributes attributes = searchAttributes(key);
    attributes.insert(QStringLiteral("type"), QStringLiteral("plaintext"));
    attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return attributes;
}

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

// A call whose reply comes before the deadline or fails with "no reply".
QCoro::Task<QDBusMessage> call(QDBusMessage message, QDeadlineTimer deadline)
{
    co_return co_await bus().asyncCall(message, msLeft(deadline));
}

}  // namespace

// A secret as the Secret Service carries it: (oayays), the session, the cipher's parameters (the
// IV), the value and its content type.
struct SecretValue {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SecretValue& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SecretValue& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

}  // namespace orvo::host

Q_DECLARE_METATYPE(orvo::host::SecretValue)

namespace orvo::host {

namespace {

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
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(searchAttributes(key))});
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

QDBusMessage openSessionCall(const QString& algorithm, const QVariant& input)
{
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("OpenSession"), {algorithm, QVariant::fromValue(QDBusVariant(input))});
}

QDBusMessage closeSessionCall(const QDBusObjectPath& session)
{
    return secretsCall(session.path(), kSessionInterface, QStringLiteral("Close"), {});
}

QDBusMessage getSecretCall(const QDBusObjectPath& item, const QDBusObjectPath& session)
{
    return secretsCall(item.path(), kItemInterface, QStringLiteral("GetSecret"), {QVariant::fromValue(session)});
}

QDBusMessage createDefaultCollectionCall()
{
    const QVariantMap properties{{kCollectionInterface + QStringLiteral(".Label"), QStringLiteral("Default keyring")}};
    return secretsCall(kSecretsPath, kServiceInterface, QStringLiteral("CreateCollection"), {properties, QStringLiteral("default")});
}

QDBusMessage createItemCall(const QString& key, const SecretValue& secret)
{
    const QVariantMap properties{{kItemInterface + QStringLiteral(".Label"), kServiceName},
                                 {kItemInterface + QStringLiteral(".Attributes"), QVariant::fromValue(itemAttributes(key))}};
    return secretsCall(kDefaultCollectionPath, kCollectionInterface, QStringLiteral("CreateItem"),
                       {properties, QVariant::fromValue(secret), true});  // replaces the item filed under the key
}

QDBusMessage deleteCall(const QDBusObjectPath& item)
{
    return secretsCall(item.path(), kItemInterface, QStringLiteral("Delete"), {});
}

enum class Step { search, findDefault, readLock, unlock, prompt, openSession, getSecret, createKeyring, createItem, deleteItem };

bool timedOut(const QDBusMessage& reply)
{
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout || type == QDBusError::TimedOut;
}

// A failed call to a Secret Service that is there: the service failed, it is not missing.
void throwIfError(const QDBusMessage& reply, Step step)
{
    if (reply.type() != QDBusMessage::ErrorMessage) return;
    static const char* const names[] = {"searching the keyring", "finding the default keyring", "reading the keyring's lock",
                                        "unlocking the keyring", "showing the unlock prompt", "opening a session with the keyring",
                                        "reading the secret", "creating the default keyring", "storing the secret",
                                        "deleting the secret"};
    if (timedOut(reply))
        throw PlatformException(QStringLiteral("secure storage: the keyring did not answer in time (%1)").arg(QLatin1String(names[int(step)])));
    throw PlatformException(QStringLiteral("secure storage: %1 failed: %2 (%3)")
                                .arg(QLatin1String(names[int(step)]), reply.errorMessage(), reply.errorName()));
}

QDBusMessage activatableCall()
{
    return QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("ListActivatableNames"));
}

QCoro::Task<bool> hasOwner(QString name, QDeadlineTimer deadline)
{
    const QDBusMessage reply = co_await call(hasOwnerCall(name), deadline);
    co_return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

QCoro::Task<bool> secretServiceRunning(QDeadlineTimer deadline)
{
    co_return bus().isConnected() && co_await hasOwner(kSecrets, deadline);
}

// KWallet's own service is on the bus: running, or started on demand by the bus.
QCoro::Task<bool> walletOnBus(QDeadlineTimer deadline)
{
    if (!bus().isConnected()) co_return false;
    if (co_await hasOwner(kWallet6, deadline) || co_await hasOwner(kWallet5, deadline)) co_return true;
    const QDBusMessage reply = co_await call(activatableCall(), deadline);
    const QStringList activatable = reply.arguments().value(0).toStringList();
    co_return activatable.contains(kWallet6) || activatable.contains(kWallet5);
}

struct Search {
    QList<QDBusObjectPath> unlocked;
    QList<QDBusObjectPath> locked;
};

// The items filed under `key`, or nullopt when no Secret Service is on the bus. The first search
// of an operation also tells whether the Secret Service is there: the bus starts it on demand
// where it can, and a search that finds no service running after that cannot reach it.
QCoro::Task<std::optional<Search>> searchIfServed(QString key, QDeadlineTimer deadline)
{
    if (!bus().isConnected()) throw SecureStorageUnavailable(QStringLiteral("keyring unavailable: no session bus"));
    const QDBusMessage reply = co_await call(searchCall(key), deadline);
    if (reply.type() == QDBusMessage::ErrorMessage && !co_await secretServiceRunning(deadline)) co_return std::nullopt;
    throwIfError(reply, Step::search);
    co_return Search{qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)),
                     qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1))};
}

// The items filed under `key`, where the Secret Service served the operation's first search.
QCoro::Task<Search> searchItems(QString key, QDeadlineTimer deadline)
{
    std::optional<Search> found = co_await searchIfServed(key, deadline);
    if (!found) throw SecureStorageUnavailable(QStringLiteral("keyring unavailable: the Secret Service left the session bus"));
    co_return *found;
}

struct DefaultCollection {
    bool exists = false;
    std::optional<QDBusObjectPath> locked;  // the collection, when it is locked
};

// The collection new items go to.
QCoro::Task<DefaultCollection> defaultCollection(QDeadlineTimer deadline)
{
    const QDBusMessage alias = co_await call(defaultAliasCall(), deadline);
    throwIfError(alias, Step::findDefault);
    const QDBusObjectPath collection = qdbus_cast<QDBusObjectPath>(alias.arguments().value(0));
    if (collection.path().isEmpty() || collection.path() == kNoObject) co_return DefaultCollection{};
    const QDBusMessage locked = co_await call(lockedPropertyCall(collection), deadline);
    throwIfError(locked, Step::readLock);
    if (!qdbus_cast<QDBusVariant>(locked.arguments().value(0)).variant().toBool()) co_return DefaultCollection{.exists = true, .locked = {}};
    co_return DefaultCollection{.exists = true, .locked = collection};
}

}  // namespace

// Receives the end of one prompt.
class SecretPrompt : public QObject {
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

// Shows one of the Secret Service's prompts (an unlock, a confirmation) and waits for its answer
// until the deadline. Refused or unanswered, the operation fails. An unanswered prompt is left
// open (a person may still answer it, and the next operation then succeeds): dismissing it while
// the daemon still waits for its prompter makes gnome-keyring 42 abort.
QCoro::Task<void> answerPrompt(QDBusObjectPath prompt, bool unlocking, QDeadlineTimer deadline)
{
    SecretPrompt answer;
    const QString completed = QStringLiteral("Completed");
    bus().connect(kSecrets, prompt.path(), kPromptInterface, completed, &answer, SLOT(onCompleted(bool,QDBusVariant)));
    const auto stopListening = qScopeGuard([&] {
        bus().disconnect(kSecrets, prompt.path(), kPromptInterface, completed, &answer, SLOT(onCompleted(bool,QDBusVariant)));
    });
    const QDBusMessage shown = co_await call(promptCall(prompt), deadline);
    throwIfError(shown, Step::prompt);
    if (!answer.ended) co_await qCoro(&answer, &SecretPrompt::completed, std::chrono::milliseconds(msLeft(deadline)));
    if (!answer.ended)
        throw PlatformException(unlocking ? QStringLiteral("secure storage: the keyring is locked and its unlock prompt was not answered in time")
                                          : QStringLiteral("secure storage: the keyring's prompt was not answered in time"));
    if (answer.dismissed)
        throw PlatformException(unlocking ? QStringLiteral("secure storage: the keyring is locked and was not unlocked")
                                          : QStringLiteral("secure storage: the keyring's prompt was dismissed"));
}

// A reply that may hand back a prompt as its argument `index`: the prompt is shown and answered.
QCoro::Task<void> answerIfPrompted(QDBusMessage reply, int index, bool unlocking, QDeadlineTimer deadline)
{
    const QDBusObjectPath prompt = qdbus_cast<QDBusObjectPath>(reply.arguments().value(index));
    if (!prompt.path().isEmpty() && prompt.path() != kNoObject) co_await answerPrompt(prompt, unlocking, deadline);
}

// Unlocks `locked` through the service's prompt.
QCoro::Task<void> unlock(QList<QDBusObjectPath> locked, QDeadlineTimer deadline)
{
    const QDBusMessage reply = co_await call(unlockCall(locked), deadline);
    throwIfError(reply, Step::unlock);
    co_await answerIfPrompted(reply, 1, true, deadline);
}

// The items filed under `key` as `found` them, unlocked first where any is locked (the service's
// own prompt).
QCoro::Task<Search> unlockFound(QString key, Search found, QDeadlineTimer deadline)
{
    if (found.locked.isEmpty()) co_return found;
    co_await unlock(found.locked, deadline);
    co_return co_await searchItems(key, deadline);
}

// One session with the Secret Service for the secrets of one operation, encrypted unless the
// service offers only "plain"; closed when it goes.
class SecretSession {
public:
    SecretSession(QDBusObjectPath path, std::shared_ptr<SecretSessionCipher> cipher) : path_(std::move(path)), cipher_(std::move(cipher)) {}
    SecretSession(SecretSession&& other) noexcept : path_(std::exchange(other.path_, {})), cipher_(std::move(other.cipher_)) {}
    SecretSession& operator=(SecretSession&&) = delete;
    ~SecretSession()
    {
        if (!path_.path().isEmpty() && path_.path() != kNoObject) bus().send(closeSessionCall(path_));
    }

    SecretValue seal(const QString& text) const
    {
        const QByteArray plain = text.toUtf8();
        if (!cipher_) return {path_, {}, plain, QStringLiteral("text/plain")};
        const std::optional<SecretSessionCipher::Sealed> sealed = cipher_->seal(plain);
        if (!sealed) throw PlatformException(QStringLiteral("secure storage: the secret could not be encrypted"));
        return {path_, sealed->iv, sealed->data, QStringLiteral("text/plain")};
    }

    QString open(const SecretValue& secret) const
    {
        std::optional<QByteArray> plain = secret.value;
        if (cipher_) plain = cipher_->open(secret.parameters, secret.value);
        if (!plain) throw PlatformException(QStringLiteral("secure storage: the secret from the keyring could not be decrypted"));
        return QString::fromUtf8(*plain);
    }

    const QDBusObjectPath& path() const { return path_; }

private:
    QDBusObjectPath path_;
    std::shared_ptr<SecretSessionCipher> cipher_;
};

// A new key pair, made on a worker thread: the first one also starts the cryptography library
// (its providers and configuration), a frame's time or more.
QCoro::Task<std::shared_ptr<SecretSessionCipher>> beginCipher(SecretCiphers* ciphers)
{
    auto promise = std::make_shared<QPromise<std::shared_ptr<SecretSessionCipher>>>();
    QFuture<std::shared_ptr<SecretSessionCipher>> made = promise->future();
    promise->start();
    platform::workerPool().start([promise, ciphers] {
        promise->addResult(std::shared_ptr<SecretSessionCipher>(ciphers->begin()));
        promise->finish();
    });
    co_return co_await made;
}

// Opens a session the way libsecret does: the encrypted algorithm, and "plain" only when the
// service says it does not support that one. The cipher's module is loaded, and its key pair
// made, off the window's thread.
QCoro::Task<SecretSession> openSession(QDeadlineTimer deadline)
{
    SecretCiphers* ciphers = co_await platform::moduleOffThread<SecretCiphers>(QString::fromLatin1(SecretCiphers::kModule));
    std::shared_ptr<SecretSessionCipher> cipher;
    if (ciphers) cipher = co_await beginCipher(ciphers);
    if (!cipher) throw PlatformException(QStringLiteral("secure storage: the keyring's session cipher is not available"));
    const QDBusMessage reply = co_await call(openSessionCall(kEncryptedSession, cipher->publicKey()), deadline);
    if (reply.type() == QDBusMessage::ErrorMessage && QDBusError(reply).type() == QDBusError::NotSupported) {
        const QDBusMessage plain = co_await call(openSessionCall(kPlainSession, QString()), deadline);
        throwIfError(plain, Step::openSession);
        co_return SecretSession(qdbus_cast<QDBusObjectPath>(plain.arguments().value(1)), nullptr);
    }
    throwIfError(reply, Step::openSession);
    const QByteArray servicePublicKey = qdbus_cast<QByteArray>(qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant());
    const bool agreed = cipher->agree(servicePublicKey);
    SecretSession session(qdbus_cast<QDBusObjectPath>(reply.arguments().value(1)), std::move(cipher));  // closed if it fails here
    if (!agreed) throw PlatformException(QStringLiteral("secure storage: the keyring's session key could not be agreed"));
    co_return session;
}

using KeychainOutcome = KeychainStore::Outcome;

// An operation where no Secret Service is on the bus: where KWallet's own service is, QtKeychain
// runs it from its module (loaded off the window's thread), as earlier versions ran it, with the
// same service name and keys, so that what they kept in KWallet is read. With no KWallet either,
// there is no store at all.
enum class WalletStep { read, write, remove };

QFuture<KeychainOutcome> startInWallet(KeychainStore* store, WalletStep step, const QString& key, const QString& value)
{
    switch (step) {
    case WalletStep::read: return store->read(kServiceName, key);
    case WalletStep::write: return store->write(kServiceName, key, value);
    case WalletStep::remove: break;
    }
    return store->remove(kServiceName, key);
}

QCoro::Task<KeychainOutcome> throughWallet(WalletStep step, QString key, QString value, QDeadlineTimer deadline)
{
    if (!co_await walletOnBus(deadline))
        throw SecureStorageUnavailable(QStringLiteral("keyring unavailable: neither a Secret Service nor KWallet on the session bus"));
    KeychainStore* store = co_await platform::moduleOffThread<KeychainStore>(QString::fromLatin1(KeychainStore::kModule));
    if (!store) throw PlatformException(QStringLiteral("secure storage: the KWallet module is not available"));
    QFutureWatcher<KeychainOutcome> job;
    job.setFuture(startInWallet(store, step, key, value));
    if (!job.isFinished()) co_await qCoro(&job, &QFutureWatcherBase::finished, std::chrono::milliseconds(msLeft(deadline)));
    // A job past the deadline is left to QtKeychain, which ends it when the wallet answers.
    if (!job.isFinished()) throw PlatformException(QStringLiteral("secure storage: KWallet did not answer in time"));
    const KeychainOutcome outcome = job.result();
    if (outcome.result == KeychainOutcome::Result::noStore)
        throw SecureStorageUnavailable(QStringLiteral("keyring unavailable: ") + outcome.error);
    if (outcome.result == KeychainOutcome::Result::failed) throw PlatformException(QStringLiteral("secure storage: ") + outcome.error);
    co_return outcome;
}

}  // namespace

namespace {

// An operation's calls (their answers and prompts) as they run on the keyring's thread.
QCoro::Task<std::optional<QString>> readHere(QString key, QDeadlineTimer deadline)
{
    const std::optional<Search> served = co_await searchIfServed(key, deadline);
    if (!served) {
        const KeychainOutcome kept = co_await throughWallet(WalletStep::read, key, QString(), deadline);
        if (kept.result == KeychainOutcome::Result::notFound) co_return std::nullopt;
        co_return kept.text;
    }
    const Search found = co_await unlockFound(key, *served, deadline);
    // Nothing filed under the key: no secret travels, and nothing more is loaded.
    if (found.unlocked.isEmpty() && found.locked.isEmpty()) co_return std::nullopt;
    // Locked again meanwhile: not a missing value.
    if (found.unlocked.isEmpty()) throw PlatformException(QStringLiteral("secure storage: the keyring is locked"));
    const SecretSession session = co_await openSession(deadline);
    const QDBusMessage reply = co_await call(getSecretCall(found.unlocked.first(), session.path()), deadline);
    throwIfError(reply, Step::getSecret);
    const SecretValue secret = qdbus_cast<SecretValue>(reply.arguments().value(0));
    co_return session.open(secret);
}

QCoro::Task<void> writeHere(QString key, QString value, QDeadlineTimer deadline)
{
    const std::optional<Search> served = co_await searchIfServed(key, deadline);
    if (!served) {
        const KeychainOutcome kept = co_await throughWallet(WalletStep::write, key, value, deadline);
        if (kept.result != KeychainOutcome::Result::stored)
            throw PlatformException(QStringLiteral("secure storage: storing in KWallet failed: ") + kept.error);
        co_return;
    }
    QList<QDBusObjectPath> locked = served->locked;
    const DefaultCollection collection = co_await defaultCollection(deadline);
    if (collection.locked) locked.append(*collection.locked);
    if (!locked.isEmpty()) co_await unlock(locked, deadline);
    // No default keyring yet (a new account): it is made, through the service's prompt for its
    // password, as libsecret made it.
    if (!collection.exists) {
        const QDBusMessage created = co_await call(createDefaultCollectionCall(), deadline);
        throwIfError(created, Step::createKeyring);
        co_await answerIfPrompted(created, 1, false, deadline);
    }
    const SecretSession session = co_await openSession(deadline);
    const QDBusMessage reply = co_await call(createItemCall(key, session.seal(value)), deadline);
    throwIfError(reply, Step::createItem);
    co_await answerIfPrompted(reply, 1, false, deadline);
}

QCoro::Task<void> removeHere(QString key, QDeadlineTimer deadline)
{
    const std::optional<Search> served = co_await searchIfServed(key, deadline);
    if (!served) {
        // Not found is deleted already.
        co_await throughWallet(WalletStep::remove, key, QString(), deadline);
        co_return;
    }
    const Search found = co_await unlockFound(key, *served, deadline);
    for (const QDBusObjectPath& item : found.unlocked) {
        const QDBusMessage reply = co_await call(deleteCall(item), deadline);
        throwIfError(reply, Step::deleteItem);
        co_await answerIfPrompted(reply, 0, false, deadline);
    }
    // A delete that skipped an item (locked again meanwhile) has not deleted it.
    const Search left = co_await searchItems(key, deadline);
    if (!left.unlocked.isEmpty() || !left.locked.isEmpty())
        throw PlatformException(QStringLiteral("secure storage: the item is still in the keyring after deleting it"));
}

// What a body run on the keyring's thread ended with: its value, or what it threw.
template <typename T>
struct Ended {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<void> runAndHandBack(std::function<QCoro::Task<T>()> body, std::shared_ptr<QPromise<Ended<T>>> promise)
{
    Ended<T> ended;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await body();
            ended.value.emplace();
        } else {
            ended.value.emplace(co_await body());
        }
    } catch (...) {
        ended.error = std::current_exception();
    }
    promise->addResult(std::move(ended));
    promise->finish();
}

}  // namespace

// The thread the keyring's calls are made from and their answers handled on. An operation is a
// chain of calls (search, unlock, session, secret), each waiting for the answer to the one before;
// on the window's thread each answer would also wait for whatever the window does meanwhile (a
// start's first frames above all), and a stored session's check would wait with it.
//
// The thread runs while operations come: it starts with an operation and ends once none has come for
// a second, so that a run that only read at its start (signed out: nothing stored) keeps no thread
// for the keyring. An operation's calls, answers and timers end with it, so nothing waits on the
// thread in between.
//
// The plug-in lives in the registry until the program's static objects go, after the application
// object: the thread ends with the application instead (end() from its post routine), joined, and
// its context freed there, so that nothing of it (nor the cipher library's state on that thread)
// outlives the application. The list of running threads is a static object too, made after the
// registry and so gone before it: a keyring that goes after it no longer looks it up.
class KeyringThread;
Q_GLOBAL_STATIC(QSet<KeyringThread*>, runningKeyrings)

class KeyringThread {
public:
    KeyringThread()
    {
        thread_.setObjectName(QStringLiteral("keyring"));
        context_->moveToThread(&thread_);
        idle_.setSingleShot(true);
        idle_.setInterval(kIdleMs);
        QObject::connect(&idle_, &QTimer::timeout, [this] {
            thread_.quit();
            ending_ = true;
        });
        static const bool routineAdded = [] {
            qAddPostRoutine(&KeyringThread::endAll);
            return true;
        }();
        (void)routineAdded;
        runningKeyrings->insert(this);
    }
    // An operation still waiting (for a prompt nobody answers) is left where it waits.
    ~KeyringThread()
    {
        if (!runningKeyrings.isDestroyed()) runningKeyrings->remove(this);
        end();
    }

    // Ends the thread (its event loop, then the thread itself, joined) and frees its context.
    void end()
    {
        if (!context_) return;
        idle_.stop();
        thread_.quit();
        thread_.wait();
        // The thread no longer runs: its object may go from here, with what was posted to it.
        delete context_;
        context_ = nullptr;
    }

    // Runs `body` on the keyring's thread; its value, or what it threw, comes back to the caller's.
    template <typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> body)
    {
        if (!context_) throw platform::PlatformException(QStringLiteral("the keyring's thread has ended with the application"));
        ++operations_;
        idle_.stop();
        if (ending_) {
            // Told to end a moment ago, its loop idle: it is joined, then started again.
            thread_.wait();
            ending_ = false;
        }
        if (!thread_.isRunning()) thread_.start();
        auto promise = std::make_shared<QPromise<Ended<T>>>();
        QFuture<Ended<T>> done = promise->future();
        promise->start();
        QMetaObject::invokeMethod(context_, [body = std::move(body), promise]() mutable {
            [[maybe_unused]] auto running = runAndHandBack<T>(std::move(body), std::move(promise));
        }, Qt::QueuedConnection);
        Ended<T> ended = co_await done;
        // (A caller that goes while its operation runs leaves the thread running.)
        if (--operations_ == 0 && context_) idle_.start();
        if (ended.error) std::rethrow_exception(ended.error);
        if constexpr (!std::is_void_v<T>) co_return std::move(*ended.value);
    }

private:
    static void endAll()
    {
        if (!runningKeyrings.exists()) return;
        for (KeyringThread* keyring : std::as_const(*runningKeyrings)) keyring->end();
    }

    static constexpr int kIdleMs = 1000;

    QThread thread_;
    QObject* context_ = new QObject;  // lives on thread_: what the bodies are started from
    QTimer idle_;                      // on the caller's thread: ends the thread once none has come
    int operations_ = 0;               // issued and not yet handed back
    bool ending_ = false;              // told to end, not yet joined
};

// Lets operations through one at a time, in the order they asked.
class OperationQueue : public QObject {
    Q_OBJECT
public:
    // Waits for the operations asked for before this one to end.
    QCoro::Task<void> enter()
    {
        const quint64 ticket = issued_++;
        while (serving_ != ticket) co_await qCoro(this, &OperationQueue::advanced);
    }
    // Ends the current operation; the next one goes on from the event loop, not from inside
    // the one that ends (which may be unwinding a failure).
    void leave()
    {
        QMetaObject::invokeMethod(this, [this] {
            ++serving_;
            emit advanced();
        }, Qt::QueuedConnection);
    }

signals:
    void advanced();

private:
    quint64 issued_ = 0;
    quint64 serving_ = 0;
};

LinuxSecureStorage::~LinuxSecureStorage() = default;

LinuxSecureStorage::LinuxSecureStorage(std::chrono::milliseconds timeout)
    : timeout_(timeout), queue_(std::make_unique<OperationQueue>()), keyring_(std::make_unique<KeyringThread>())
{
    qDBusRegisterMetaType<Attributes>();
    qDBusRegisterMetaType<SecretValue>();
}

QCoro::Task<std::optional<QString>> LinuxSecureStorage::read(QString key)
{
    const QDeadlineTimer deadline(timeout_);
    co_await queue_->enter();
    const auto next = qScopeGuard([this] { queue_->leave(); });
    const std::function<QCoro::Task<std::optional<QString>>()> body = [key, deadline] { return readHere(key, deadline); };
    co_return co_await keyring_->run(body);
}

QCoro::Task<void> LinuxSecureStorage::write(QString key, QString value)
{
    const QDeadlineTimer deadline(timeout_);
    co_await queue_->enter();
    const auto next = qScopeGuard([this] { queue_->leave(); });
    const std::function<QCoro::Task<void>()> body = [key, value, deadline] { return writeHere(key, value, deadline); };
    co_await keyring_->run(body);
}

QCoro::Task<void> LinuxSecureStorage::remove(QString key)
{
    const QDeadlineTimer deadline(timeout_);
    co_await queue_->enter();
    const auto next = qScopeGuard([this] { queue_->leave(); });
    const std::function<QCoro::Task<void>()> body = [key, deadline] { return removeHere(key, deadline); };
    co_await keyring_->run(body);
}

}  // namespace orvo::host

#include "linux_secure_storage.moc"
