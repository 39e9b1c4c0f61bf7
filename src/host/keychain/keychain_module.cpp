// The module "orvo_host_keychain": QtKeychain's jobs on a thread of their own.
#include "keychain_store.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>

namespace orvo::host {

namespace {

KeychainStore::Outcome outcomeOf(QKeychain::Job* job)
{
    using Result = KeychainStore::Outcome::Result;
    KeychainStore::Outcome outcome;
    switch (job->error()) {
    case QKeychain::NoError:
        outcome.result = Result::stored;
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job)) outcome.text = read->textData();
        break;
    case QKeychain::EntryNotFound:
        outcome.result = Result::notFound;
        break;
    case QKeychain::NoBackendAvailable:
        outcome.result = Result::noStore;
        break;
    default:
        outcome.result = Result::failed;
        break;
    }
    if (outcome.result != Result::stored) outcome.error = job->errorString();
    return outcome;
}

}  // namespace

class KeychainModule : public QObject, public KeychainStore {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoHostKeychainStore_iid)
    Q_INTERFACES(orvo::host::KeychainStore)
public:
    KeychainModule()
    {
        thread_->setObjectName(QStringLiteral("orvo keychain"));
        jobs_->moveToThread(thread_);
        thread_->start();
    }
    // The module goes when the program ends. A job can then be caught in a call on the session bus
    // whose answer never comes, because the bus's own thread has already gone: the end of the
    // program does not wait for it, and leaves the thread and what lives on it to the process.
    ~KeychainModule() override
    {
        thread_->quit();
        if (!thread_->wait(QDeadlineTimer(kEndWaitMs))) return;
        delete jobs_;
        delete thread_;
    }

    QFuture<Outcome> read(const QString& service, const QString& key) override
    {
        return run([service, key]() -> QKeychain::Job* {
            auto* job = new QKeychain::ReadPasswordJob(service);
            job->setKey(key);
            return job;
        });
    }

    QFuture<Outcome> write(const QString& service, const QString& key, const QString& value) override
    {
        return run([service, key, value]() -> QKeychain::Job* {
            auto* job = new QKeychain::WritePasswordJob(service);
            job->setKey(key);
            job->setTextData(value);
            return job;
        });
    }

    QFuture<Outcome> remove(const QString& service, const QString& key) override
    {
        return run([service, key]() -> QKeychain::Job* {
            auto* job = new QKeychain::DeletePasswordJob(service);
            job->setKey(key);
            return job;
        });
    }

private:
    // The job is made and started on the module's thread and deletes itself once it ends; a job
    // that never ends (a wallet that does not answer) is left to it, and its future never ends.
    QFuture<Outcome> run(std::function<QKeychain::Job*()> make)
    {
        auto promise = std::make_shared<QPromise<Outcome>>();
        QFuture<Outcome> future = promise->future();
        promise->start();
        QMetaObject::invokeMethod(jobs_, [promise, make = std::move(make)] {
            QKeychain::Job* job = make();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* ended) {
                promise->addResult(outcomeOf(ended));
                promise->finish();
            });
            job->start();
        }, Qt::QueuedConnection);
        return future;
    }

    static constexpr int kEndWaitMs = 2000;
    QThread* thread_ = new QThread;
    QObject* jobs_ = new QObject;  // lives on thread_: what the jobs are started from
};

}  // namespace orvo::host

#include "keychain_module.moc"
