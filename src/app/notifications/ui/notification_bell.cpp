#include "notifications/ui/notification_bell.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "notifications/unified_notification_service.h"
#include "core/fire_and_forget.h"
#include "ui/adaptive_panel.h"
#include "ui/dialog_scroll_body.h"
#include "ui/material_icon.h"
#include "notifications/ui/notifications_drawer.h"
#include "ui/style.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kBadgeHeight = 16;
}  // namespace

NotificationBell::NotificationBell(QWidget* parent) : QToolButton(parent)
{
    setObjectName(u"notificationBell"_s);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(24, 24));
    setFixedSize(40, 40);
    setIcon(MaterialIcon::icon(u"notifications"_s, ShellStyle::strongColor(), 24));
    setToolTip(orvo::tr(u"Notifications"_s));
    auto& hub = UnifiedNotificationService::instance();
    count_ = hub.unreadCount();
    connect(&hub, &UnifiedNotificationService::badgeChanged, this, &NotificationBell::setCount);
    connect(this, &QToolButton::clicked, this, &NotificationBell::openInbox);
}

QString NotificationBell::badgeText() const
{
    if (count_ <= 0) return QString();
    return count_ < 100 ? LocalFormat::number(count_) : u"99+"_s;
}

void NotificationBell::setCount(int count)
{
    if (count == count_) return;
    count_ = count;
    setAccessibleDescription(badgeText());
    update();
}

void NotificationBell::openInbox()
{
    if (open_) return;
    open_ = true;
    QPointer<NotificationBell> self(this);
    auto show = [](QPointer<NotificationBell> self) -> QCoro::Task<void> {
        const ContentBuilder builder = [](QWidget*) -> QWidget* {
            return new DialogScrollBody([](QScrollArea* controller) { return new NotificationsDrawer(controller); });
        };
        co_await showAdaptiveSideSheet(self, builder, NotificationBell::kSheetWidth);
        if (self) self->open_ = false;
    };
    fireAndForget(show(self), u"[Notifications]"_s);
}

void NotificationBell::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    const QString text = badgeText();
    if (text.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::Bold));
    const int width = std::max(kBadgeHeight, p.fontMetrics().horizontalAdvance(text) + 8);
    const QRectF badge(this->width() - width - 2, 2, width, kBadgeHeight);
    p.setPen(Qt::NoPen);
    const ThemeTokens& t = ShellStyle::tokens();
    p.setBrush(t.danger);
    p.drawRoundedRect(badge, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
    p.setPen(t.onStatus);
    p.drawText(badge, Qt::AlignCenter, text);
}

void NotificationBell::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) setToolTip(orvo::tr(u"Notifications"_s));
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        setIcon(MaterialIcon::icon(u"notifications"_s, ShellStyle::strongColor(), 24));
}
}  // namespace orvo
