#pragma once

#include "notifications/app_notification.h"

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace orvo {

// Opens an inbox entry (the inbox has marked it read already): switches to the role it was meant
// for when the user holds it, closes the inbox (`closeInbox`, or the panel that holds `context`),
// then goes to the entry's address or, without one, to the place its metadata names.
QCoro::Task<void> openNotification(QWidget* context, AppNotification notification,
                                   std::function<void()> closeInbox = {});

// The address an entry without "actionUrl" leads to, from its metadata's "screen" and its booking;
// none when "screen" is not a text.
std::optional<QString> navigateByLegacyMap(const AppNotification& notification);

}  // namespace orvo
