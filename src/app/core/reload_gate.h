#pragma once

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>

namespace orvo {

// Merges the reloads that live events ask for: at most one runs and one waits. An ask while a
// reload runs makes one more reload after it (however many asks come meanwhile); an ask while
// nothing runs starts one at once. A flood of events thus costs two reloads at a time, never one
// request per event. The gate belongs to the object that shows what is reloaded (its parent):
// destroyed with it, it starts nothing more.
class ReloadGate : public QObject {
    Q_OBJECT
public:
    using Reload = std::function<QCoro::Task<void>()>;

    ReloadGate(Reload reload, QString tag, QObject* parent);

    // Asks for a reload.
    void request();
    bool isRunning() const { return running_; }
    bool isWaiting() const { return waiting_; }
    // Reloads started so far (tests).
    int started() const { return started_; }

private:
    QCoro::Task<void> run();

    Reload reload_;
    QString tag_;
    bool running_ = false;
    bool waiting_ = false;
    int started_ = 0;
};

}  // namespace orvo
