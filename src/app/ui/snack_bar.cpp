/*
 * Shows one message bar per window, as a direct child of that window. open() retires the bar in
 * place, then builds, places and raises the new one; error() builds on open() and makes the bar
 * sticky. A timer, a left click or a call to leave() ends a bar. The bar filters its window's
 * events so that place() runs again at each resize.
 */
#include "ui/snack_bar.h"

#include "ui/next_action.h"
#include "ui/notice_room.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// One value for all bars, read when a bar is built: changing it does not affect a bar already
// shown.
int& duration()
{
    static int ms = SnackBar::kDurationMs;
    return ms;
}
}  // namespace

void SnackBar::setDurationForTesting(int ms) { duration() = ms; }

SnackBar* SnackBar::open(QWidget* context, const QString& message, const QColor& color)
{
    if (!context)
        return nullptr;
    QWidget* window = context->window();
    if (SnackBar* shown = shownIn(window))
        shown->leave();
    auto* bar = new SnackBar(window, message, color);
    bar->place();
    bar->show();
    bar->raise();
    return bar;
}

SnackBar* SnackBar::error(QWidget* context, const QString& message, const QColor& color)
{
    SnackBar* bar = open(context, message, color.isValid() ? color : ShellStyle::tokens().danger);
    if (!bar) return nullptr;
    // The timer started by the constructor still fires, but it tests sticky_ at that moment.
    // Setting the flag here, before control returns to the event loop, is enough to keep the bar.
    bar->sticky_ = true;
    bar->setAccessibleDescription(QStringLiteral("error"));
    leaveOnNextAction(bar, [bar] { bar->leave(); });
    return bar;
}

SnackBar* SnackBar::shownIn(QWidget* context)
{
    if (!context)
        return nullptr;
    // The newest bar that is not already leaving.
    const QList<SnackBar*> bars = context->window()->findChildren<SnackBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
        if (!(*it)->property("leaving").toBool())
            return *it;
    return nullptr;
}

SnackBar::SnackBar(QWidget* window, const QString& message, const QColor& color)
    : QWidget(window), color_(color), message_(message)
{
    setObjectName(u"snackBar"_s);
    setProperty("orvoNotice", true);  // above the focus ring
    setAttribute(Qt::WA_StyledBackground, false);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 0, 18, 0);
    label_ = new QLabel(message, this);
    label_->setObjectName(u"snackBarText"_s);
    // Plain text keeps any markup in a message from being interpreted.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setFont(ShellStyle::font(this, TypeSize::body, QFont::Medium));
    label_->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::tokens().onStatus)));
    row->addWidget(label_, 1);
    setAccessibleName(message);
    setToolTip(TextFit::plainToolTip(message));
    window->installEventFilter(this);
    QTimer::singleShot(duration(), this, [this] {
        if (!sticky_) leave();
    });
}

void SnackBar::leave()
{
    // deleteLater() leaves the bar among the window's children until the event loop runs. The
    // property lets shownIn() pass over it meanwhile.
    setProperty("leaving", true);
    hide();
    deleteLater();
}

QString SnackBar::text() const { return message_; }

void SnackBar::place()
{
    QWidget* window = parentWidget();
    // The bar stands in the lane kept for notices at the window's foot (ui/notice_room.h): it
    // covers none of the page's controls, the button that sent included, and moves none.
    NoticeRoom::keep(window);
    const QRect lane = NoticeRoom::lane(window);
    // A window 1000 wide gives min(560, 968) = 560 at x 220; one 400 wide gives 368 at x 16.
    const int width = std::min(kMaxWidth, window->width() - 2 * kMargin);
    const int height = NoticeRoom::cardHeight(window);
    setGeometry((window->width() - width) / 2, lane.top() + NoticeRoom::kMargin, width, height);
    // The 36 is the row's two 18-pixel side margins. The text is fitted from message_ each time,
    // not from the label's last text, so a wider window starts again from the full message.
    label_->setText(NoticeRoom::fitted(label_->font(), message_, std::max(40, width - 36)));
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leave();
}

void SnackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(path, color_);
}

}  // namespace orvo
