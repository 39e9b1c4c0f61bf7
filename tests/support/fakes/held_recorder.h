#pragma once

#include "platform/audio_recording.h"
#include "platform/plugin_registry.h"

#include <QFile>
#include <QList>
#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <QCoro/QCoroFuture>
#include <memory>
#include <optional>

namespace orvo::test {

// A recorder that gets ready only when the test says so (Preparing until then, as a sound server
// that never answers leaves it), and whose stop() hands the file over only when the test says so
// (finishStop), as a recorder still finishing its file. A new recording may start while earlier
// ones are finished; they may be finished in any order.
class HeldRecorder : public platform::AudioRecording {
public:
    QStringList started;
    int prepared = 0;
    // Where each note was asked to begin and to end (the call's own moment when it was not said).
    QList<Moment> begins, ends;

    QCoro::Task<bool> hasPermission() override { co_return true; }
    void prepare() override { ++prepared; }
    Readiness readiness() const override { return readiness_; }
    void setReadiness(Readiness readiness)
    {
        readiness_ = readiness;
        emit readinessChanged(readiness);
    }
    bool start(const QString& path, std::optional<Moment> from = std::nullopt) override
    {
        if (!path_.isEmpty()) return false;
        begins.append(from.value_or(std::chrono::steady_clock::now()));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        started.append(path);
        path_ = path;
        emit captureStarted();
        return true;
    }
    QCoro::Task<QString> stop(std::optional<Moment> until = std::nullopt) override
    {
        ends.append(until.value_or(std::chrono::steady_clock::now()));
        const QString path = std::exchange(path_, QString());
        QFuture<void> finished;
        {
            // Only the list holds the promise: a recorder that goes with stops still waiting
            // drops them, which ends them, and nothing waits on for ever.
            auto stopping = std::make_shared<QPromise<void>>();
            stopping->start();
            stops_.append({path, stopping});
            finished = stopping->future();
        }
        co_await finished;
        co_return path;
    }
    bool isStopping() const { return !stops_.isEmpty(); }
    // Recordings stopped whose files are not finished yet, oldest first.
    qsizetype stopsWaiting() const { return stops_.size(); }
    // The file of a recording stopped is finished: the oldest waiting unless told which, holding
    // `content` when given (as it was left otherwise).
    void finishStop(qsizetype which = 0, const std::optional<QByteArray>& content = std::nullopt)
    {
        if (which < 0 || which >= stops_.size()) return;
        const Stop stop = stops_.takeAt(which);
        if (content) {
            QFile file(stop.path);
            if (file.open(QIODevice::WriteOnly)) file.write(*content);
        }
        stop.finished->finish();
    }
    bool isRecording() const override { return !path_.isEmpty(); }

private:
    Readiness readiness_ = Readiness::Preparing;
    struct Stop {
        QString path;
        std::shared_ptr<QPromise<void>> finished;
    };
    QString path_;
    QList<Stop> stops_;
};

// The recorder registered as the host registers it: made by a module whose libraries load off the
// window's thread, here only once the test calls load() (never, unless it does). A lookup that
// makes the plug-in before then stands for the module loaded on the spot, on the caller's thread:
// madeBeforeLoaded says so.
class HeldRecorderModule {
public:
    struct State {
        std::shared_ptr<HeldRecorder> recorder = std::make_shared<HeldRecorder>();
        QPromise<void> loading;
        bool loaded = false;
        bool madeBeforeLoaded = false;
    };

    HeldRecorderModule()
    {
        state_->loading.start();
        const std::shared_ptr<State> state = state_;
        const platform::PluginRegistry::Maker make = [state]() -> std::shared_ptr<platform::Plugin> {
            if (!state->loaded) state->madeBeforeLoaded = true;
            return state->recorder;
        };
        const platform::PluginRegistry::Loader load = [state] { return awaitLoaded(state->loading.future()); };
        platform::PluginRegistry::instance().addDeferred(QString::fromLatin1(platform::AudioRecording::kName), make, load);
    }
    ~HeldRecorderModule()
    {
        // Whoever still waits for the module hears that it is done with.
        if (!state_->loaded) state_->loading.finish();
    }

    void load()
    {
        if (std::exchange(state_->loaded, true)) return;
        state_->loading.finish();
    }
    HeldRecorder& recorder() const { return *state_->recorder; }
    bool madeBeforeLoaded() const { return state_->madeBeforeLoaded; }

private:
    static QCoro::Task<void> awaitLoaded(QFuture<void> loaded) { co_await loaded; }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orvo::test
