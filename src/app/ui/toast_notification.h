#pragma once

#include <QString>

class QWidget;

namespace orvo {

class ToastCard;

enum class ToastType { success, error, info, warning };

// Short messages in a card at the foot of the window that leave by themselves (an error stays until
// it is closed or the person acts again in the window). The card covers nothing and moves nothing:
// it stands in the lane kept for notices (ui/notice_room.h). Several may show at once, the newest
// in front; there is no queue.
class ToastNotification {
public:
    static constexpr int kDefaultDurationMs = 6000;
    static constexpr int kAnimationMs = 400;

    // Shows `message` (already translated) over the window of `context` and returns at once.
    // The returned card is owned by the window and deletes itself when it has left. `durationMs`
    // is not used for an error.
    static ToastCard* show(QWidget* context, const QString& message, ToastType type = ToastType::info,
                           int durationMs = kDefaultDurationMs);
};

}  // namespace orvo
