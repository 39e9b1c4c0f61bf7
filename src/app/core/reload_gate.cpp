/*
 * Runs reloads one after another in a coroutine loop; two flags merge the requests that arrive
 * meanwhile.
 */
#include "core/reload_gate.h"

#include "core/fire_and_forget.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace orvo {

ReloadGate::ReloadGate(Reload reload, QString tag, QObject* parent)
    : QObject(parent), reload_(std::move(reload)), tag_(std::move(tag))
{
}

void ReloadGate::request()
{
    if (running_) {
        waiting_ = true;
        return;
    }
    // Set before run() is called, because the coroutine starts at once and may ask again.
    running_ = true;
    fireAndForget(run(), tag_);
}

QCoro::Task<void> ReloadGate::run()
{
    QPointer<ReloadGate> self(this);
    do {
        // Cleared before the reload starts, so a request made during it causes another round.
        waiting_ = false;
        ++started_;
        const Reload reload = reload_;  // the gate may go while the reload runs
        try {
            co_await reload();
        } catch (const std::exception& e) {
            qWarning().noquote() << tag_ << "failed:" << e.what();  // the reload shows its own failures
        }
    } while (self && waiting_);
    if (self) running_ = false;
}

}  // namespace orvo
