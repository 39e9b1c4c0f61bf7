/*
 * Shows one badge large over a darkened window, with zooming, panning, sharing and printing.
 * `BadgeZoomView` keeps a zoom factor and a pan offset, and `cardRect` turns them into the
 * rectangle used for painting, pan limits and telling a click beside the card. `BadgeFullScreen`
 * surrounds it with the veil and buttons and follows the window's size through an event filter.
 * Its fade animation drives `appearance_`, which sets both the veil's opacity and the badge's
 * size. Every way out ends in `close()`, which also deletes the view.
 */
#include "booking_outputs/ui/badge_full_screen.h"

#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_painter.h"
#include "booking_outputs/ui/badge_print_preview.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/notice_room.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFullScreenMargin = 20;
constexpr int kFullScreenButtonHeight = 44;
}  // namespace

BadgeZoomView::BadgeZoomView(BadgeData badge, QWidget* parent) : QWidget(parent), badge_(std::move(badge))
{
    setObjectName(u"badgeZoom"_s);
    // Needed for `open` to give this view the focus, so that the zoom keys work at once.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

double BadgeZoomView::fitScale() const
{
    // The smaller ratio keeps the whole card visible: a view with room for 2 card widths but only
    // 1.5 card heights gives 1.5. Zoom 1 therefore means "fits the view", whatever the view's
    // size.
    return std::min(double(width()) / BadgeGeometry::kWidth, double(height()) / BadgeGeometry::kHeight);
}

QRectF BadgeZoomView::cardRect() const
{
    const double scale = fitScale() * zoom_;
    const QSizeF size(BadgeGeometry::kWidth * scale, BadgeGeometry::kHeight * scale);
    const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + pan_;
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

void BadgeZoomView::setZoom(double zoom, QPointF anchor)
{
    zoom = std::clamp(zoom, 1.0, kMaxZoom);
    // Leaves without clamping or repainting, so a caller that changed `pan_` itself must ask for
    // the repaint.
    if (qFuzzyCompare(zoom, zoom_)) return;
    // A negative x, as in the default argument, stands for the middle of the view.
    if (anchor.x() < 0) anchor = QPointF(width() / 2.0, height() / 2.0);
    // Keep the point under the anchor where it is.
    const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + pan_;
    const QPointF offset = anchor - centre;
    // Going from zoom 1 to 2 with the anchor 100 right of the card's centre adds 100 - 200 = -100
    // to the pan. The centre moves 100 left, and the point now 200 from it is still under the
    // anchor. `clampPan` may then shift it to keep the card within its limits.
    pan_ += offset - offset * (zoom / zoom_);
    zoom_ = zoom;
    clampPan();
    update();
}

// Limits the pan to half of what overhangs on each axis. A card 1000 wide in a view of 400 may
// move 300 either way; one that fits has no spare and stays centred.
void BadgeZoomView::clampPan()
{
    const QRectF card = cardRect();
    const double spareX = std::max(0.0, (card.width() - width()) / 2);
    const double spareY = std::max(0.0, (card.height() - height()) / 2);
    pan_.setX(std::clamp(pan_.x(), -spareX, spareX));
    pan_.setY(std::clamp(pan_.y(), -spareY, spareY));
}

void BadgeZoomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    painter.translate(card.topLeft());
    // From here the painter works in the badge's own units, so `paintScreenFront` needs to know
    // nothing of zoom or pan.
    painter.scale(card.width() / BadgeGeometry::kWidth, card.height() / BadgeGeometry::kHeight);
    BadgePainter::paintScreenFront(painter, badge_);
}

void BadgeZoomView::wheelEvent(QWheelEvent* event)
{
    // One usual wheel notch reports 120. Two notches multiply the zoom by 1.25 * 1.25 = 1.5625,
    // and finer devices give fractions of a step.
    const double steps = event->angleDelta().y() / 120.0;
    setZoom(zoom_ * std::pow(1.25, steps), event->position());
    event->accept();
}

void BadgeZoomView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        moved_ = false;
        dragStart_ = event->position();
        panStart_ = pan_;
    }
    event->accept();
}

void BadgeZoomView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    // Tells a shaky click from a drag: 2 across and 2 down is 4 and still a click, 3 and 2 is a
    // drag. Once set, the flag stays until the next left press, even if the pointer returns.
    if ((event->position() - dragStart_).manhattanLength() > 4) moved_ = true;
    // Measured from the start of the drag rather than from the last move, so movement lost to
    // clamping does not add up.
    pan_ = panStart_ + (event->position() - dragStart_);
    clampPan();
    update();
}

void BadgeZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    // A tap on the badge does nothing; beside it the view closes.
    if (!moved_ && !cardRect().contains(event->position())) emit tappedOutside();
    // An ignored release would go on to `BadgeFullScreen::mouseReleaseEvent`, which closes on a
    // left release, even after a drag.
    event->accept();
}

void BadgeZoomView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: setZoom(zoom_ * 1.25); break;
    case Qt::Key_Minus: setZoom(zoom_ / 1.25); break;
    case Qt::Key_0:
        // Clearing the pan first puts the card's centre on the default anchor, so the zoom change
        // adds no new offset.
        pan_ = {};
        setZoom(1.0);
        update();
        break;
    // Other keys go to the base class, which ignores them, so Escape reaches `BadgeFullScreen`.
    default: QWidget::keyPressEvent(event); return;
    }
}

// Returns null without a context. The pointer returned becomes invalid once the view closes, as it
// deletes itself.
BadgeFullScreen* BadgeFullScreen::open(QWidget* context, const BadgeData& badge)
{
    QWidget* window = context ? context->window() : nullptr;
    if (!window) return nullptr;
    auto* view = new BadgeFullScreen(badge, window);
    // The view hangs from the window, so it would outlive the page that opened it: a sign-out or a
    // move to another page would leave a person's badge on screen. It goes with that page.
    if (QWidget* page = PanelRoute::pageOf(window)) connect(page, &QObject::destroyed, view, &QWidget::close);
    view->setGeometry(NoticeRoom::contentArea(window));
    view->show();
    view->raise();
    view->zoom_->setFocus();
    view->fade_->start();
    return view;
}

BadgeFullScreen::BadgeFullScreen(const BadgeData& badge, QWidget* window)
    : QWidget(window), badge_(badge), zoom_(new BadgeZoomView(badge, this)), close_(new QToolButton(this)),
      share_(new QPushButton(this)), print_(new QPushButton(this)), fade_(new QVariantAnimation(this))
{
    setObjectName(u"badgeFullScreen"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    close_->setObjectName(u"badgeFullScreenClose"_s);
    close_->setIcon(MaterialIcon::icon(u"close"_s, BadgePainter::onVeilColor(), 24));
    close_->setIconSize(QSize(24, 24));
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    close_->setStyleSheet(u"QToolButton { background: %1; border-radius: 20px; }"_s.arg(
        ShellStyle::css(BadgePainter::onVeilColor(30))));
    close_->setFixedSize(40, 40);
    share_->setObjectName(u"badgeFullScreenShare"_s);
    print_->setObjectName(u"badgeFullScreenPrint"_s);
    share_->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 22px; font-weight: 600; }"_s.arg(
        ShellStyle::css(BadgePainter::onVeilColor()), ShellStyle::css(BadgePainter::veilColor(1))));
    print_->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                          u" border-radius: 22px; font-weight: 600; }"_s.arg(ShellStyle::css(BadgePainter::onVeilColor()),
                                                                            ShellStyle::css(BadgePainter::onVeilColor(140))));
    for (QPushButton* button : {share_, print_}) {
        button->setFixedHeight(kFullScreenButtonHeight);
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(close_, &QToolButton::clicked, this, &QWidget::close);
    connect(share_, &QPushButton::clicked, this, [this] { BadgeActions::share(this, badge_); });
    connect(print_, &QPushButton::clicked, this, [this] { BadgePrintPreview::open(this, badge_); });
    connect(zoom_, &BadgeZoomView::tappedOutside, this, &QWidget::close);
    // The view is a plain child of the window and in no layout, so it has to watch the window to
    // keep its size.
    window->installEventFilter(this);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setDuration(Motion::duration(220));
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        appearance_ = value.toDouble();
        layoutParts();
        update();
    });
    // Must come before `layoutParts` below, so that without motion the first layout already has
    // the badge at full size.
    if (!Motion::enabled()) appearance_ = 1.0;
    retranslate();
    layoutParts();
}

void BadgeFullScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fully faded in, the veil's alpha is 255 * 0.88, cut to 224, so the window stays faintly
    // visible.
    painter.fillRect(rect(), BadgePainter::veilColor(0.88 * appearance_));
}

// Keeps presses on the veil from reaching the window beneath.
void BadgeFullScreen::mousePressEvent(QMouseEvent* event) { event->accept(); }

void BadgeFullScreen::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) close();
}

void BadgeFullScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BadgeFullScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The contents rectangle can change while the window's size does not, so both events count.
    // The window still handles the event itself, and the new geometry leads to `layoutParts`
    // through `resizeEvent`.
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange))
        setGeometry(NoticeRoom::contentArea(parentWidget()));
    return QWidget::eventFilter(watched, event);
}

void BadgeFullScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void BadgeFullScreen::layoutParts()
{
    // Leaves room for the close button above and the two buttons below. A view of 800 by 600 gives
    // an area of 760 by 452, of which the badge view takes 729 by 433 when the fade starts.
    const QRect area = rect().adjusted(kFullScreenMargin, kFullScreenMargin + 48, -kFullScreenMargin, -(kFullScreenMargin + kFullScreenButtonHeight + 16));
    // It grows from 96 % to its full size while it fades in.
    const double grow = 0.96 + 0.04 * appearance_;
    const QSize size(int(area.width() * grow), int(area.height() * grow));
    zoom_->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    close_->move(width() - kFullScreenMargin - close_->width(), kFullScreenMargin);
    const int buttons = width() - 2 * kFullScreenMargin - 12;
    // Share gets two thirds and Print one. At a width of 800, 748 remain after margins and gap, so
    // the unit is 249: Share is 498 wide, Print starts at 530, and the pixel left over by rounding
    // stays at the right.
    const int unit = buttons / 3;
    share_->setGeometry(kFullScreenMargin, height() - kFullScreenMargin - kFullScreenButtonHeight, 2 * unit, kFullScreenButtonHeight);
    print_->setGeometry(kFullScreenMargin + 2 * unit + 12, height() - kFullScreenMargin - kFullScreenButtonHeight, unit, kFullScreenButtonHeight);
}

void BadgeFullScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Called from the constructor and on each language change, so texts that must follow the language
// belong here.
void BadgeFullScreen::retranslate()
{
    close_->setToolTip(orvo::tr(u"Close"_s));
    share_->setText(orvo::tr(u"Share"_s));
    print_->setText(orvo::tr(u"Print"_s));
}

}  // namespace orvo
