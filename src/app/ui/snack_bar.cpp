#include "ui/snack_bar.h"

#include "ui/next_action.h"
#include "ui/notice_room.h"
#include "ui/style.h"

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

SnackBar::SnackBar(QWidget* window, const QString& message, const QColor& color) : QWidget(window), color_(color)
{
    setObjectName(u"snackBar"_s);
    setProperty("orvoNotice", true);  // above the focus ring
    setAttribute(Qt::WA_StyledBackground, false);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 12, 18, 12);
    label_ = new QLabel(message, this);
    label_->setObjectName(u"snackBarText"_s);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setFont(ShellStyle::font(this, TypeSize::body, QFont::Medium));
    label_->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::tokens().onStatus)));
    row->addWidget(label_, 1);
    setAccessibleName(message);
    window->installEventFilter(this);
    QTimer::singleShot(duration(), this, [this] {
        if (!sticky_) leave();
    });
}

void SnackBar::leave()
{
    NoticeRoom::take(parentWidget(), this, NoticeRoom::Edge::bottom, 0);
    setProperty("leaving", true);
    hide();
    deleteLater();
}

QString SnackBar::text() const { return label_->text(); }

void SnackBar::place()
{
    QWidget* window = parentWidget();
    const int width = std::min(kMaxWidth, window->width() - 2 * kMargin);
    const int height = std::max(48, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    const QRect at((window->width() - width) / 2, window->height() - kMargin - height, width, height);
    // The bar stands in a strip at the window's foot that the content gives up while it shows
    // (ui/notice_room.h): it covers none of the page's controls, the button that sent included.
    if (!property("leaving").toBool()) NoticeRoom::take(window, this, NoticeRoom::Edge::bottom, height + 2 * kMargin);
    setGeometry(at);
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
