#include "ui/notice_room.h"

#include "ui/style.h"
#include "ui/text_fit.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QMargins>
#include <QWidget>

namespace orvo {
namespace {

constexpr const char* kLaneHeight = "orvoNoticeLane";

int laneOf(const QWidget* window)
{
    return window ? window->property(kLaneHeight).toInt() : 0;
}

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
