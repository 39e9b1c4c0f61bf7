/*
 * Hosts one child widget without margins and starts the initial permission requests the first time
 * it is shown. showEvent() defers askOnce() to the event loop, and permissionsRequested() follows
 * once the requests have ended.
 */
#include "shell/ui/permissions_wrapper.h"

#include "core/api_errors.h"
#include "session/permissions_service.h"
#include "core/fire_and_forget.h"
#include "core/stack_trace.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {
namespace {
QCoro::Task<void> askOnce(QPointer<PermissionsWrapper> wrapper)
{
    try {
        co_await PermissionsService::instance().requestInitialPermissions();
    } catch (const std::exception& e) {
        // A failing request ends this run of requests; features meet the refusal when used.
        logUncaught(errorText(e));
    }
    // Also reached after a caught failure, so the signal means the asking is over, not that
    // anything was granted.
    if (wrapper) emit wrapper->permissionsRequested();
}
}  // namespace

PermissionsWrapper::PermissionsWrapper(QWidget* child, QWidget* parent) : QWidget(parent), child_(child)
{
    setObjectName(QStringLiteral("permissionsWrapper"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child_) layout->addWidget(child_);
}

void PermissionsWrapper::setChild(QWidget* child)
{
    // Without this check, passing the current child again would schedule it for deletion and then
    // put it back in the layout.
    if (child == child_) return;
    if (child_) {
        layout()->removeWidget(child_);
        child_->deleteLater();
    }
    child_ = child;
    if (child_) layout()->addWidget(child_);
}

void PermissionsWrapper::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (asked_) return;
    // Set before the deferred call, so hiding and showing again does not ask twice.
    asked_ = true;
    // After the first frame.
    QPointer<PermissionsWrapper> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) fireAndForget(askOnce(self), QStringLiteral("[Permissions] ask"));
    });
}

}  // namespace orvo
