#pragma once

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace orvo {

// The confirmation of an account's deletion, over `window`: the person types DELETE, then the
// dialog sends the deletion itself and stays open while it runs (it cannot be dismissed then);
// a failure shows under the field and the dialog stays. `busyChanged` hears when the deletion
// starts and when a failure ends it. Completes with true once the account is deleted, false when
// the person cancels.
class DeleteAccountDialog {
public:
    static QCoro::Task<bool> ask(QWidget* window, std::function<void(bool deleting)> busyChanged);
};

}  // namespace orvo
