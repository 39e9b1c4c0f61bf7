// The module "orvo_host_keychain": QtKeychain's jobs on a thread of their own.
#include "keychain_store.h"

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QPromise>
#include <QSet>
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

class KeychainModule;

// The modules whose thread still runs (one in practice: the plug-in's root object). A static object
// made before the application's end and looked up by its post routine; a module that goes after
// it no longer looks it up.
struct RunningModules {
    QMutex lock;
    QSet<KeychainModule*> modules;
};
Q_GLOBAL_STATIC(RunningModules, runningModules)

class KeychainModule : public QObject, public KeychainStore {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvoHostKeychainStore_iid)
    Q_INTERFACES(orvo::host::KeychainStore)
public:
    KeychainModule()
    {
        thread_.setObjectName(QStringLiteral("orvo keychain"));
        jobs_->moveToThread(&thread_);
        thread_.start();
        static const bool routineAdded = [] {
            qAddPostRoutine(&KeychainModule::endAll);
            return true;
        }();
        (void)routineAdded;
        const QMutexLocker locked(&runningModules->lock);
        runningModules->modules.insert(this);
    }
    // The module itself goes with its library, after the application (when at all): its thread
    // has ended by then.
    ~KeychainModule() override
    {
        if (!runningModules.isDestroyed()) {
            const QMutexLocker locked(&runningModules->lock);
            runningModules->modules.remove(this);
        }
        end();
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
    // The job is made and started on the module's thread, under jobs_, and deletes itself once it
    // ends. A job that does not end (a wallet that never answers) waits there until the
    // application ends, and is ended with it: its caller hears of a failure.
    QFuture<Outcome> run(std::function<QKeychain::Job*()> make)
    {
        auto promise = std::make_shared<QPromise<Outcome>>();
        QFuture<Outcome> future = promise->future();
        promise->start();
        const QMutexLocker locked(&lock_);
        if (!jobs_) {
            promise->addResult(endedWithTheProgram());
            promise->finish();
            return future;
        }
        QObject* jobs = jobs_;
        QMetaObject::invokeMethod(jobs, [jobs, promise, make = std::move(make)] {
            QKeychain::Job* job = make();
            job->setParent(jobs);
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* ended) {
                promise->addResult(outcomeOf(ended));
                promise->finish();
            });
            QObject::connect(job, &QObject::destroyed, [promise] {
                if (promise->future().isFinished()) return;
                promise->addResult(endedWithTheProgram());
                promise->finish();
            });
            job->start();
        }, Qt::QueuedConnection);
        return future;
    }

    static Outcome endedWithTheProgram()
    {
        Outcome outcome;
        outcome.error = QStringLiteral("the program ended before the store answered");
        return outcome;
    }

    // Ends the module's thread while the application is still there: the jobs still waiting go
    // first, on their thread, with the answers they wait for (an answer that comes later, or the
    // error every call still waiting gets as the program's bus connection closes, reaches none
    // of them); then the thread's loop ends, and the thread is joined. Nothing of QtKeychain runs
    // after the application: a late answer would have a job build its fallback store's settings
    // with no application.
    void end()
    {
        QObject* jobs = nullptr;
        {
            const QMutexLocker locked(&lock_);
            jobs = std::exchange(jobs_, nullptr);
        }
        if (!jobs) return;
        QMetaObject::invokeMethod(jobs, [jobs] {
            delete jobs;
            QThread::currentThread()->quit();
        }, Qt::QueuedConnection);
        thread_.wait();
    }

    static void endAll()
    {
        if (!runningModules.exists()) return;
        QList<KeychainModule*> modules;
        {
            const QMutexLocker locked(&runningModules->lock);
            modules = runningModules->modules.values();
        }
        for (KeychainModule* module : std::as_const(modules)) module->end();
    }

    QThread thread_;
    QMutex lock_;
    QObject* jobs_ = new QObject;  // lives on thread_: what the jobs are started from, and their parent
};

}  // namespace orvo::host

#include "keychain_module.moc"
