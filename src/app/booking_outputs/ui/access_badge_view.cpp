/*
 * Paints a badge card scaled to the widget's width and, if asked, keeps a row of three buttons
 * under it. cardRect is the shared source of geometry: painting, click testing and button
 * placement all use it, so they stay in step when the widget is resized. The badge itself is held
 * by value, and the buttons and the full-screen view are given whatever badge is current at the
 * click.
 */
#include "booking_outputs/ui/access_badge_view.h"

#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_full_screen.h"
#include "booking_outputs/ui/badge_painter.h"
#include "booking_outputs/ui/badge_print_preview.h"
#include "core/l10n/l10n.h"
#include "ui/style.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kBadgeActionsGap = 14;
constexpr int kBadgeButtonHeight = 40;

// The upper limit of 1 keeps the card at its natural size in a wider widget; cardRect then centres
// it.
double badgeScaleFor(double width) { return std::clamp(width / BadgeGeometry::kWidth, 0.0, 1.0); }

}  // namespace

AccessBadgeView::AccessBadgeView(BadgeData badge, bool showActions, QWidget* parent)
    : QWidget(parent), badge_(std::move(badge)), showActions_(showActions)
{
    setObjectName(u"accessBadge"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth only when the size policy says that height depends on width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    if (showActions_) {
        share_ = new QPushButton(this);
        share_->setObjectName(u"badgeShare"_s);
        copy_ = new QPushButton(this);
        copy_->setObjectName(u"badgeCopy"_s);
        print_ = new QPushButton(this);
        print_->setObjectName(u"badgePrint"_s);
        const ThemeTokens& t = ShellStyle::tokens();
        // The radius is half of kBadgeButtonHeight, which makes the ends fully round; change the
        // two together.
        const QString pill = u"QPushButton { border-radius: 20px; padding: 0 14px; font-weight: 600; %1 }"_s;
        share_->setStyleSheet(pill.arg(u"background: %1; color: %2; border: none;"_s.arg(
            ShellStyle::css(t.onSurface), ShellStyle::css(t.surface))));
        const QString outlined =
            pill.arg(u"background: transparent; color: %1; border: 1px solid %2;"_s.arg(ShellStyle::css(t.onSurface),
                                                                                       ShellStyle::css(t.outline)));
        copy_->setStyleSheet(outlined);
        print_->setStyleSheet(outlined);
        for (QPushButton* button : {share_, copy_, print_}) {
            button->setFixedHeight(kBadgeButtonHeight);
            button->setCursor(Qt::PointingHandCursor);
        }
        // The lambdas read badge_ when clicked, so a badge set later through setBadge is the one
        // shared, copied or printed.
        connect(share_, &QPushButton::clicked, this, [this] { BadgeActions::share(this, badge_); });
        connect(copy_, &QPushButton::clicked, this, [this] { BadgeActions::copyLink(this, badge_); });
        connect(print_, &QPushButton::clicked, this, [this] { BadgePrintPreview::open(this, badge_); });
    }
    retranslate();
}

void AccessBadgeView::setBadge(BadgeData badge)
{
    badge_ = std::move(badge);
    // A repaint is enough, because the widget's size does not depend on the badge's content.
    update();
}

int AccessBadgeView::heightForWidth(int width) const
{
    const int card = int(badgeScaleFor(width) * BadgeGeometry::kHeight);
    // With actions the height is the card plus 58: a gap of 14, buttons of 40 and 4 spare pixels
    // below them. The same gap and button height are used in layoutActions.
    return showActions_ ? card + kBadgeActionsGap + kBadgeButtonHeight + 4 : card;
}

QSize AccessBadgeView::sizeHint() const { return {BadgeGeometry::kWidth, heightForWidth(BadgeGeometry::kWidth)}; }

QSize AccessBadgeView::minimumSizeHint() const { return {160, heightForWidth(160)}; }

QRectF AccessBadgeView::cardRect() const
{
    const double scale = badgeScaleFor(width());
    const QSizeF size(BadgeGeometry::kWidth * scale, BadgeGeometry::kHeight * scale);
    return QRectF(QPointF((width() - size.width()) / 2, 0), size);
}

void AccessBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    // The shadow is drawn in widget coordinates, so it must come before the painter is moved and
    // scaled to the badge's own coordinates.
    BadgePainter::paintShadow(painter, card);
    painter.translate(card.topLeft());
    painter.scale(card.width() / BadgeGeometry::kWidth, card.height() / BadgeGeometry::kHeight);
    BadgePainter::paintScreenFront(painter, badge_);
}

// QWidget ignores presses by default, which would pass the press to the parent and leave this
// widget without the matching release.
void AccessBadgeView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void AccessBadgeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position decides, so dragging off the card before letting go cancels the click.
    if (event->button() == Qt::LeftButton && opensFullScreen_ && cardRect().contains(event->position())) {
        auto* view = BadgeFullScreen::open(this, badge_);
        emit fullScreenOpened(view);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void AccessBadgeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutActions();
}

void AccessBadgeView::layoutActions()
{
    // Without actions the button pointers are null, so this check has to stay ahead of their use.
    if (!showActions_) return;
    const QRectF card = cardRect();
    const int y = int(card.bottom()) + kBadgeActionsGap;
    const int gap = 8;
    // The width is shared as four units and two gaps, with Share taking two units. A card 340 wide
    // gives units of 81: Share is 162 wide, Copy starts at 170 and Print at 259, ending at 340.
    // The minimum of 1 avoids negative widths on a very narrow card.
    const int unit = std::max(1, int((card.width() - 2 * gap) / 4));
    const int x = int(card.left());
    share_->setGeometry(x, y, 2 * unit, kBadgeButtonHeight);
    copy_->setGeometry(x + 2 * unit + gap, y, unit, kBadgeButtonHeight);
    print_->setGeometry(x + 3 * unit + 2 * gap, y, unit, kBadgeButtonHeight);
}

void AccessBadgeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        update();
    }
    QWidget::changeEvent(event);
}

void AccessBadgeView::retranslate()
{
    if (!showActions_) return;
    // The qualified name is needed because QWidget's own tr would otherwise be found first.
    share_->setText(orvo::tr(u"Share"_s));
    copy_->setText(orvo::tr(u"Copy"_s));
    print_->setText(orvo::tr(u"Print"_s));
}

}  // namespace orvo
