/*
 * Builds a toast card over the top-level window of the given widget and starts it; without a
 * widget it returns null.
 */
#include "ui/toast_notification.h"

#include "ui/toast_card.h"

#include <QWidget>

namespace orvo {

ToastCard* ToastNotification::show(QWidget* context, const QString& message, ToastType type, int durationMs)
{
    if (!context) return nullptr;
    QWidget* window = context->window();
    auto* card = new ToastCard(message, type, durationMs, window);
    card->start();
    return card;
}

}  // namespace orvo
