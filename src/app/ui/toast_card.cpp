/*
 * Shows a notice as a painted card that rises into place at the foot of its window and later sinks
 * away. One progress value from 0 to 1 drives it: the animation feeds setProgress(), which moves
 * the card and repaints it, and position, opacity and scale are all computed from that value.
 * start() must be called after construction; it places the card, shows it and arranges how it will
 * leave. dismiss() sets `closing_` and plays the same animation backwards, after which the card
 * emits closed() and deletes itself.
 */
#include "ui/toast_card.h"

#include "core/theme_provider.h"
#include "core/motion.h"
#include "ui/next_action.h"
#include "ui/notice_room.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEasingCurve>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVariantAnimation>

namespace orvo {
namespace {
constexpr int kEdge = 16;       // from the window's left and right edges
constexpr int kShadow = 8;      // room around the card for its shadow
constexpr int kPadH = 14;
constexpr int kPadV = NoticeRoom::kPadding;
constexpr int kIcon = 22;
constexpr int kGap = 12;
constexpr int kClose = 24;
constexpr qreal kRadius = 12;

qreal slideOf(qreal t) { return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t); }
// Opacity is full from 70 % of the way on; at t = 0.35 it is 0.5 squared, or 0.25.
qreal fadeOf(qreal t) { return QEasingCurve(QEasingCurve::InQuad).valueForProgress(qMin(1.0, t / 0.7)); }
// Grows from 85 % to full size, fast at first: at t = 0.5 the curve gives 0.875, so the scale is
// already about 0.98.
qreal scaleOf(qreal t) { return 0.85 + 0.15 * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t); }
}  // namespace

ToastCard::Colors ToastCard::colorsFor(ToastType type, bool dark)
{
    const ThemeTokens& t = ThemeProvider::tokensOf(dark);
    switch (type) {
    case ToastType::success: return Colors{t.successSurface, t.onSuccessSurface, t.success};
    case ToastType::error: return Colors{t.errorSurface, t.onErrorSurface, t.danger};
    // On the dark ground the warning's mark is the accent's orange, which stands out more there.
    case ToastType::warning: return Colors{t.warningSurface, t.onWarningSurface, dark ? t.accent : t.warning};
    case ToastType::info: break;
    }
    return Colors{t.surface, t.onSurface, t.onSurface};
}

// The colours are picked once, from the theme current at this moment. The timer and the animation
// are children of the card and go with it.
ToastCard::ToastCard(const QString& message, ToastType type, int durationMs, QWidget* window)
    : QWidget(window), message_(message), type_(type), colors_(colorsFor(type, ThemeProvider::currentIsDark())),
      timer_(new QTimer(this)), animation_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("toast"));
    setProperty("orvoNotice", true);  // above the focus ring
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(message_);
    setToolTip(TextFit::plainToolTip(message_));
    setFont(ShellStyle::font(nullptr, TypeSize::body));
    timer_->setSingleShot(true);
    // A negative duration counts as 0, which lets the card leave as soon as the event loop runs
    // the timer.
    timer_->setInterval(qMax(0, durationMs));
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!closing_) dismiss();
    });
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(ToastNotification::kAnimationMs);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toReal()); });
    // Both directions end here, and `closing_` tells them apart. deleteLater() is used because the
    // animation, a child of the card, is still emitting its signal.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        if (closing_) {
            emit closed();
            deleteLater();
        } else {
            setProgress(1.0);
            emit shown();
        }
    });
    // The card is placed by hand, in no layout, so it has to watch the window for resizes (see
    // eventFilter()).
    if (window) window->installEventFilter(this);
}

void ToastCard::start()
{
    // Laid out before it is shown, since this also sets `cardHeight_`, which painting and the
    // close button's place depend on.
    layoutCard();
    QWidget::show();
    raise();
    // An error stays until it is closed or the person acts again; the others leave by themselves.
    if (type_ == ToastType::error) leaveOnNextAction(this, [this] { dismiss(); });
    else timer_->start();
    if (Motion::duration(ToastNotification::kAnimationMs) <= 0) {
        setProgress(1.0);
        emit shown();
        return;
    }
    animation_->setDirection(QAbstractAnimation::Forward);
    animation_->start();
}

void ToastCard::dismiss()
{
    // The timer, the next action and the close button can all ask for this; the flag lets only the
    // first through, so the exit is not started twice.
    if (closing_) return;
    closing_ = true;
    timer_->stop();
    if (Motion::duration(ToastNotification::kAnimationMs) <= 0 || progress_ <= 0) {
        animation_->stop();
        emit closed();
        deleteLater();
        return;
    }
    // Backwards from where the card stands: a card still entering turns round at once.
    const bool running = animation_->state() == QAbstractAnimation::Running;
    animation_->setDirection(QAbstractAnimation::Backward);
    // A stopped animation set backwards starts from its end value, 1.0, which is where a card that
    // has fully entered stands.
    if (!running) animation_->start();
}

// In left-to-right coordinates; paintEvent() mirrors it. In a window 400 wide the widget is 384
// wide, and the text runs from 56 to 326, between icon and cross. The width is kept at 40 or more
// for very narrow windows.
QRectF ToastCard::textRect() const
{
    const qreal cardWidth = width() - 2 * kShadow;
    const qreal left = kShadow + kPadH + kIcon + kGap;
    const qreal right = kShadow + cardWidth - kPadH - kClose - kGap;
    return QRectF(left, kShadow + kPadV, qMax<qreal>(40, right - left), cardHeight_ - 2 * kPadV);
}

// Already mirrored for the layout direction, unlike textRect(), so painting and hit testing share
// it as it is.
QRect ToastCard::closeButtonRect() const
{
    const int cardWidth = width() - 2 * kShadow;
    const QRect ltr(kShadow + cardWidth - kPadH - kClose, kShadow + (cardHeight_ - kClose) / 2, kClose, kClose);
    return QStyle::visualRect(layoutDirection(), rect(), ltr);
}

void ToastCard::layoutCard()
{
    QWidget* window = parentWidget();
    if (!window) return;
    // The card stands in the lane kept for notices at the window's foot (ui/notice_room.h): it
    // covers no control, title or clock, and nothing moves for it. It rises into the lane.
    NoticeRoom::keep(window);
    const QRect lane = NoticeRoom::lane(window);
    const int cardWidth = qMax(120, window->width() - 2 * kEdge);
    cardHeight_ = NoticeRoom::cardHeight(window);
    const qreal finalTop = lane.top() + NoticeRoom::kMargin;
    // At progress 0 the card stands 1.2 times its height below its final top, at 1 exactly on it.
    // With a height of 50 and progress 0.5 it is still 0.125 * 1.2 * 50 = 7.5 pixels low.
    const qreal top = finalTop + (1.0 - slideOf(progress_)) * 1.2 * cardHeight_;
    // The widget is larger than the card by the shadow's room on each side, so its origin is
    // shifted back by the same amount.
    setGeometry(kEdge - kShadow, int(top) - kShadow, cardWidth + 2 * kShadow, cardHeight_ + 2 * kShadow);
}

void ToastCard::setProgress(qreal value)
{
    progress_ = value;
    layoutCard();
    // Moving the widget alone need not repaint it, and opacity and scale change with progress too.
    update();
}

void ToastCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(fadeOf(progress_));
    const QRectF card(kShadow, kShadow, width() - 2 * kShadow, cardHeight_);
    const qreal scale = scaleOf(progress_);
    // Scales around the card's centre, so the card grows evenly on all sides; mousePressEvent()
    // undoes exactly this.
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-card.center());

    // Soft shadow: a few widening, fading outlines.
    for (int i = 1; i <= 4; ++i) {
        // The alphas asked for are 18, 14, 10 and 6 of 255. The shapes overlap, so the shade is
        // densest next to the card. The last one reaches 4 + 2 = 6 pixels below it, within the 8
        // of `kShadow`.
        const QColor shade = ShellStyle::withAlpha(ThemeProvider::darkTheme().scrim, (22 - i * 4) / 255.0);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), kRadius + i, kRadius + i);
    }
    QColor border = colors_.accent;
    border.setAlphaF(0.3f);
    p.setPen(QPen(border, 1));
    p.setBrush(colors_.background);
    // Inset by half a pixel so that the 1 pixel outline falls inside the card's edge.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    const Qt::LayoutDirection dir = layoutDirection();
    // Icon.
    const QRect iconLtr(kShadow + kPadH, kShadow + (cardHeight_ - kIcon) / 2, kIcon, kIcon);
    const QRectF icon = QStyle::visualRect(dir, rect(), iconLtr);
    p.setPen(QPen(colors_.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Leaves an 18 pixel square, with room for the 2 pixel stroke; the marks below are offsets
    // from its centre.
    const QRectF inner = icon.adjusted(2, 2, -2, -2);
    const QPointF c = inner.center();
    switch (type_) {
    case ToastType::success:
        p.drawEllipse(inner);
        p.drawPolyline(QPolygonF{QPointF(c.x() - 4.5, c.y()), QPointF(c.x() - 1.5, c.y() + 3.5),
                                 QPointF(c.x() + 5, c.y() - 3.5)});
        break;
    case ToastType::error:
        p.drawEllipse(inner);
        p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 1));
        // With the round-capped pen a single point comes out as a dot 2 pixels wide.
        p.drawPoint(QPointF(c.x(), c.y() + 4.5));
        break;
    case ToastType::info:
        p.drawEllipse(inner);
        p.drawLine(QPointF(c.x(), c.y() - 1), QPointF(c.x(), c.y() + 5));
        p.drawPoint(QPointF(c.x(), c.y() - 4.5));
        break;
    case ToastType::warning: {
        const QPolygonF triangle{QPointF(c.x(), inner.top()), QPointF(inner.right(), inner.bottom()),
                                 QPointF(inner.left(), inner.bottom())};
        p.drawPolygon(triangle);
        p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 3));
        p.drawPoint(QPointF(c.x(), c.y() + 6));
        break;
    }
    }

    // Message.
    p.setPen(colors_.text);
    const QRectF text = QStyle::visualRect(dir, rect(), textRect().toRect());
    // The side is already chosen from the layout direction, so Qt::AlignAbsolute keeps
    // TextFit::draw() from swapping it again.
    TextFit::draw(p, text, Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignAbsolute | (dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
               NoticeRoom::fitted(font(), message_, int(text.width())));

    // Close button: a cross in the text colour at 70 %.
    QColor cross = colors_.text;
    cross.setAlphaF(0.7f);
    p.setPen(QPen(cross, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The cross spans 10 of the button's 24 pixels; a press anywhere in the 24 counts.
    const QRectF x = QRectF(closeButtonRect()).adjusted(7, 7, -7, -7);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

void ToastCard::mousePressEvent(QMouseEvent* event)
{
    // Undo the growth around the card's centre to find where the press landed on the card.
    const QRectF card(kShadow, kShadow, width() - 2 * kShadow, cardHeight_);
    const qreal scale = scaleOf(progress_);
    // With the scale at 0.85, a press 85 pixels from the centre belongs to the point drawn for
    // 100.
    const QPointF at = card.center() + (event->position() - card.center()) / scale;
    if (QRectF(closeButtonRect()).contains(at)) {
        dismiss();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool ToastCard::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the card in the lane at the window's new size, at its present progress. The event is
    // only watched, and the base class's answer lets the window handle it as well.
    if (watched == parentWidget() && event->type() == QEvent::Resize) layoutCard();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvo
