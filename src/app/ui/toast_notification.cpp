#include "ui/toast_notification.h"

#include "ui/toast_card.h"

#include <QVariant>

#include <algorithm>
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

namespace {
constexpr const char* kBand = "orvoNoticeBand";
}

void ToastNotification::keepClearOf(QWidget* band)
{
    if (band) band->setProperty(kBand, true);
}

int ToastNotification::topOf(const QWidget* window)
{
    if (!window) return 0;
    int top = 0;
    for (const QWidget* band : window->findChildren<QWidget*>())
        if (band->property(kBand).toBool() && band->isVisibleTo(window))
            top = std::max(top, band->mapTo(window, QPoint(0, band->height())).y());
    return top;
}

}  // namespace orvo
