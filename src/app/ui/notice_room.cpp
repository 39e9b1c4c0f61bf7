#include "ui/notice_room.h"

#include "ui/style.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMargins>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace orvo {
namespace {

constexpr const char* kLaneHeight = "orvoNoticeLane";

int laneOf(const QWidget* window)
{
    return window ? window->property(kLaneHeight).toInt() : 0;
}

// The lane's ground: the theme's window colour under whatever notice stands there (the window's
// own ground is the platform's, black whatever the theme). It takes no click and no key, and stays
// under the notices.
class LaneGround : public QWidget {
public:
    explicit LaneGround(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("noticeLaneGround"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        place();
        lower();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) place();
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) update();
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QApplication::palette().color(QPalette::Window));
    }

private:
    void place()
    {
        setGeometry(NoticeRoom::lane(parentWidget()));
        lower();
    }
};

}  // namespace

void NoticeRoom::keep(QWidget* window)
{
    if (!window || laneOf(window) > 0) return;
    // Two lines of the body face, the card's padding and the lane's margin, fixed once: the lane
    // never changes its height, so nothing above it ever moves for a notice.
    const QFontMetrics metrics(ShellStyle::font(nullptr, TypeSize::body));
    const int card = kLines * metrics.lineSpacing() + 2 * kPadding;
    const int height = card + 2 * kMargin;
    window->setProperty(kLaneHeight, height);
    window->setContentsMargins(window->contentsMargins() + QMargins(0, 0, 0, height));
    new LaneGround(window);
}

QRect NoticeRoom::lane(const QWidget* window)
{
    const int height = laneOf(window);
    if (height <= 0) return {};
    return QRect(0, window->height() - height, window->width(), height);
}

QRect NoticeRoom::contentArea(const QWidget* window)
{
    if (!window) return {};
    return window->rect().adjusted(0, 0, 0, -laneOf(window));
}

int NoticeRoom::cardHeight(const QWidget* window)
{
    return qMax(0, laneOf(window) - 2 * kMargin);
}

QString NoticeRoom::fitted(const QFont& font, const QString& text, int width)
{
    const TextFit::Wrapped wrapped = TextFit::wrap(font, text, width);
    if (wrapped.lines.size() <= kLines) return text;
    QStringList lines = wrapped.lines.mid(0, kLines - 1);
    // The last line shows what it can of the rest.
    lines << TextFit::elided(QFontMetrics(font), wrapped.lines.mid(kLines - 1).join(QLatin1Char(' ')), width);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace orvo
