/*
 * Shows one access badge at a time inside a card and lets the user step through the rest. Arrow
 * buttons, keys and sideways swipes end in showBadge, which checks the index, swaps the badge in
 * the single view, refreshes the controls through applyLook and then reports the new index to the
 * owner. applyLook works from index_ and the theme alone, so it serves a change of badge as well
 * as a palette or style change. The arrows and dots are built only for two badges or more;
 * otherwise their pointers stay null.
 */
#include "booking_outputs/ui/badges_carousel.h"

#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/badge_dots.h"
#include "core/l10n/l10n.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwipeStep = 120;  // one notch of a wheel, or that much touchpad travel

}  // namespace

BadgesCarousel::BadgesCarousel(QList<BadgeData> badges, int index, std::function<void(int)> onIndex,
                               std::function<void(QWidget*)> openPage, QWidget* parent)
    : QWidget(parent), badges_(std::move(badges)), onIndex_(std::move(onIndex))
{
    setObjectName(u"badgesCard"_s);
    setFocusPolicy(Qt::StrongFocus);
    // The inner qMax keeps the upper bound at 0 for an empty list, where count() - 1 would be -1.
    // An index of 7 with three badges becomes 2. The callback is not told of this correction.
    index_ = qBound(0, index, qMax(0, count() - 1));
    const bool several = count() > 1;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(orvo::tr(u"Access Badges"_s), this);
    title_->setObjectName(u"badgesCardTitle"_s);
    title_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    texts->addWidget(title_);
    line_ = new QLabel(several ? trArgs(u"Swipe to see all %s badges"_s, {count()}) : orvo::tr(u"Print badge for requester"_s),
                       this);
    line_->setObjectName(u"badgesCardLine"_s);
    texts->addWidget(line_);
    head->addLayout(texts, 1);
    open_ = new QPushButton(several ? orvo::tr(u"Open all badges"_s) : orvo::tr(u"Open badge"_s), this);
    open_->setObjectName(u"badgesOpenPage"_s);
    open_->setCursor(Qt::PointingHandCursor);
    connect(open_, &QPushButton::clicked, this, [this, openPage] {
        if (openPage) openPage(this);
    });
    head->addWidget(open_, 0, Qt::AlignVCenter);
    if (several) {
        const auto arrow = [this](const QString& name, const QString& tip) {
            auto* button = new QToolButton(this);
            button->setObjectName(name);
            button->setToolTip(tip);
            button->setAccessibleName(tip);
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setIconSize(QSize(20, 20));
            return button;
        };
        previous_ = arrow(u"badgePrevious"_s, orvo::tr(u"Previous badge"_s));
        next_ = arrow(u"badgeNext"_s, orvo::tr(u"Next badge"_s));
        connect(previous_, &QToolButton::clicked, this, [this] { showBadge(index_ - 1); });
        connect(next_, &QToolButton::clicked, this, [this] { showBadge(index_ + 1); });
        head->addWidget(previous_, 0, Qt::AlignVCenter);
        head->addWidget(next_, 0, Qt::AlignVCenter);
    }
    column->addLayout(head);
    // value() gives a default badge when the list is empty, where at() would be out of range.
    view_ = new AccessBadgeView(badges_.value(index_), true, this);
    view_->setMaximumWidth(BadgeGeometry::kWidth);
    column->addWidget(view_, 0, Qt::AlignHCenter);
    if (several) {
        // The one in sight a bar 24 wide, the others 8 by 8.
        dots_ = new BadgeDots({24, 8, 6, [] { return ShellStyle::strongColor(); }, [] { return ShellStyle::mutedColor(); }}, this);
        dots_->setObjectName(u"badgeDots"_s);
        dots_->setPages(count(), index_);
        column->addWidget(dots_);
    }
    applyLook();
}

void BadgesCarousel::showBadge(int index)
{
    // The arrows and keys pass index_ plus or minus one unchecked and rely on this test at both
    // ends. Asking for the badge already in sight does not call onIndex_ either.
    if (index < 0 || index >= count() || index == index_) return;
    index_ = index;
    view_->setBadge(badges_.at(index_));
    applyLook();
    if (onIndex_) onIndex_(index_);
}

void BadgesCarousel::applyLook()
{
    // changeEvent calls this too, so it returns while line_ has not been built yet.
    if (!line_) return;
    const QColor green = ShellStyle::tokens().success;
    line_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    open_->setIcon(MaterialIcon::icon(u"badge"_s, green, 18));
    open_->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 6px 8px; font-weight: 600; }"
                         " QPushButton:hover { background: %2; border-radius: 8px; }"_s.arg(
                             ShellStyle::css(green), ShellStyle::css(ShellStyle::withAlpha(green, 0.12))));
    // Both arrows are created together, so testing one covers the other. The enabled state must be
    // set before the icons, whose colour is read back from isEnabled().
    if (previous_) {
        // A disabled arrow is grey.
        previous_->setEnabled(index_ > 0);
        next_->setEnabled(index_ < count() - 1);
        previous_->setIcon(MaterialIcon::icon(u"chevron_left"_s,
                                              previous_->isEnabled() ? ShellStyle::strongColor() : ShellStyle::mutedColor(), 20));
        next_->setIcon(MaterialIcon::icon(u"chevron_right"_s,
                                          next_->isEnabled() ? ShellStyle::strongColor() : ShellStyle::mutedColor(), 20));
    }
    if (dots_) {
        dots_->setPages(count(), index_);
        dots_->update();
    }
}

void BadgesCarousel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        showBadge(index_ + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BadgesCarousel::wheelEvent(QWheelEvent* event)
{
    // A sideways swipe turns the pages; an up-and-down wheel scrolls the drawer as usual.
    const QPoint delta = event->angleDelta();
    // Equal sideways and vertical travel counts as vertical, and a single badge leaves the event
    // to the parent.
    if (count() < 2 || qAbs(delta.x()) <= qAbs(delta.y())) {
        QWidget::wheelEvent(event);
        return;
    }
    // A touchpad sends small steps, so they are summed: 50, 50 and 30 make 130, which turns one
    // page and drops the remaining 10. One event turns at most one page, however large its delta.
    swipe_ += delta.x();
    if (qAbs(swipe_) >= kSwipeStep) {
        showBadge(index_ + (swipe_ < 0 ? 1 : -1));
        swipe_ = 0;
    }
    event->accept();
}

void BadgesCarousel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // applyLook sets style sheets on the children and not on this widget, so it does not bring
    // this event back in a loop.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyLook();
}

}  // namespace orvo
