#include "notifications/ui/notification_card.h"

#include "notifications/inbox_tab.h"
#include "core/service_clock.h"
#include "ui/clamped_label.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kIconSize = 22;
constexpr qreal kRadius = 12;

// Share of the card's width a drag must cover to delete it.
constexpr double kSwipeShare = 0.35;
}  // namespace

QString NotificationCard::iconOf(NotificationType type)
{
    switch (type) {
    case NotificationType::BOOKING_INVITATION: return u"mail"_s;
    case NotificationType::BOOKING_CONFIRMED: return u"check_circle"_s;
    case NotificationType::BOOKING_APPROVED: return u"verified"_s;
    case NotificationType::BOOKING_UPDATED: return u"update"_s;
    case NotificationType::BOOKING_CANCELLED: return u"cancel"_s;
    case NotificationType::BOOKING_IMPORTANT_CHANGE: return u"priority_high"_s;
    case NotificationType::BOOKING_RESCHEDULED: return u"event_repeat"_s;
    case NotificationType::BOOKING_NEED_EDIT: return u"edit"_s;
    case NotificationType::BOOKING_NEED_RESCHEDULE: return u"calendar_month"_s;
    case NotificationType::BOOKING_NOT_APPROVED: return u"block"_s;
    case NotificationType::BOOKING_UNDER_REVIEW: return u"rate_review"_s;
    case NotificationType::PARTICIPANT_CONFIRMED: return u"person_add"_s;
    case NotificationType::PARTICIPANT_REJECTED: return u"person_remove"_s;
    }
    return u"notifications"_s;
}

QColor NotificationCard::colorOf(NotificationType type)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (type) {
    case NotificationType::BOOKING_INVITATION:
    case NotificationType::BOOKING_RESCHEDULED: return t.info;
    case NotificationType::BOOKING_CONFIRMED:
    case NotificationType::BOOKING_APPROVED:
    case NotificationType::PARTICIPANT_CONFIRMED: return t.success;
    case NotificationType::BOOKING_UPDATED:
    case NotificationType::BOOKING_NEED_EDIT: return t.warning;
    case NotificationType::BOOKING_CANCELLED:
    case NotificationType::BOOKING_NOT_APPROVED:
    case NotificationType::PARTICIPANT_REJECTED: return t.danger;
    case NotificationType::BOOKING_IMPORTANT_CHANGE:
    case NotificationType::BOOKING_UNDER_REVIEW: return t.accent;
    case NotificationType::BOOKING_NEED_RESCHEDULE: return t.violet;
    }
    return t.warning;
}

NotificationCard::NotificationCard(AppNotification notification, QWidget* parent)
    : QFrame(parent), notification_(std::move(notification))
{
    setObjectName(u"notificationCard"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(notification_.title);

    const QColor strong = ShellStyle::strongColor();
    const QColor muted = ShellStyle::mutedColor();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);

    const QColor color = colorOf(notification_.type);
    auto* icon = new QLabel(this);
    icon->setObjectName(u"typeIcon"_s);
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcon::pixmap(iconOf(notification_.type), color, kIconSize, devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px;").arg(ShellStyle::css(ShellStyle::withAlpha(color, 0.15))));
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);

    auto* title = new QLabel(notification_.title, this);
    title->setObjectName(u"cardTitle"_s);
    title->setWordWrap(true);
    title->setFont(ShellStyle::font(this, TypeSize::body, notification_.isRead ? QFont::Medium : QFont::Bold));
    title->setStyleSheet(QStringLiteral("color:%1;").arg(ShellStyle::css(strong)));
    grid->addWidget(title, 0, 1);

    if (!notification_.isRead) {
        auto* dot = new QLabel(this);
        dot->setObjectName(u"unreadDot"_s);
        dot->setFixedSize(8, 8);
        dot->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(ShellStyle::css(ShellStyle::tokens().info)));
        grid->addWidget(dot, 0, 2, Qt::AlignTop | Qt::AlignRight);
    }

    // At most two lines, the second ending in an ellipsis when more is left (the whole message is
    // the tooltip then).
    message_ = new ClampedLabel(2, this);
    message_->setObjectName(u"cardMessage"_s);
    message_->setTextFont(ShellStyle::font(this, TypeSize::body));
    message_->setColor(muted);
    message_->setText(notification_.message.simplified());
    grid->addWidget(message_, 1, 1, 1, 2);

    time_ = new QLabel(this);
    time_->setObjectName(u"cardTime"_s);
    time_->setFont(ShellStyle::font(this, TypeSize::caption));
    time_->setStyleSheet(QStringLiteral("color:%1;").arg(ShellStyle::css(muted)));
    grid->addWidget(time_, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    refreshTime();
}

QString NotificationCard::timeText() const { return time_->text(); }

void NotificationCard::refreshTime() { time_->setText(relativeTime(notification_.createdAt, ServiceClock::instance().now())); }

void NotificationCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    pressed_ = true;
    pressAt_ = event->position().toPoint();
    dragX_ = 0;
}

void NotificationCard::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) return QFrame::mouseMoveEvent(event);
    // Only towards the start edge (the left, or the right in right-to-left layouts).
    const int dx = event->position().toPoint().x() - pressAt_.x();
    dragX_ = layoutDirection() == Qt::RightToLeft ? std::max(0, dx) : std::min(0, dx);
    update();
}

void NotificationCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    pressed_ = false;
    const int moved = std::abs(dragX_);
    dragX_ = 0;
    update();
    if (moved >= width() * kSwipeShare)
        emit swiped(notification_.id);
    else if (moved < 8 && rect().contains(event->position().toPoint()))
        emit clicked(notification_.id);
}

void NotificationCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        emit swiped(notification_.id);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked(notification_.id);
        return;
    }
    QFrame::keyPressEvent(event);
}

void NotificationCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1).translated(dragX_, 0);
    if (dragX_ != 0) {
        // The delete hint behind a card being dragged away.
        QPainterPath under;
        under.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
        p.fillPath(under, ShellStyle::tokens().danger);
        const QRectF iconRect = layoutDirection() == Qt::RightToLeft ? QRectF(12, 0, 28, height())
                                                                     : QRectF(width() - 40, 0, 28, height());
        MaterialIcon::paint(p, iconRect, u"delete"_s, ShellStyle::tokens().onStatus);
    }
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    const ThemeTokens& t = ShellStyle::tokens();
    p.fillPath(path, t.raised);
    QColor border = notification_.isRead ? t.separator : t.info;
    if (underMouse()) border = t.accent;
    p.setPen(QPen(border, notification_.isRead ? 1.0 : 2.0));
    p.drawPath(path);
}

}  // namespace orvo
