#pragma once

#include "platform/audio_recording.h"
#include "platform/plugin_registry.h"

#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <QCoro/QCoroFuture>
#include <memory>
#include <optional>

namespace orvo::test {

// A recorder that gets ready only when the test says so (Preparing until then, as a sound server
// that never answers leaves it), and whose stop() hands the file over only when the test says so
// (finishStop), as a recorder still finishing its file.
class HeldRecorder : public platform::AudioRecording {
public:
    QStringList started;
    int prepared = 0;

    QCoro::Task<bool> hasPermission() override { co_return true; }
    void prepare() override { ++prepared; }
    Readiness readiness() const override { return readiness_; }
    void setReadiness(Readiness readiness)
    {
        readiness_ = readiness;
        emit readinessChanged(readiness);
    }
    bool start(const QString& path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        started.append(path);
        path_ = path;
        emit captureStarted();
        return true;
    }
    QCoro::Task<QString> stop() override
    {
        const QString path = std::exchange(path_, QString());
        stopping_.emplace();
        stopping_->start();
        QFuture<void> finished = stopping_->future();
        co_await finished;
        co_return path;
    }
    bool isStopping() const { return stopping_.has_value(); }
    // The file of the recording stopped is finished.
    void finishStop()
    {
        if (!stopping_) return;
        stopping_->finish();
        stopping_.reset();
    }
    bool isRecording() const override { return !path_.isEmpty(); }

private:
    Readiness readiness_ = Readiness::Preparing;
    QString path_;
    std::optional<QPromise<void>> stopping_;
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
