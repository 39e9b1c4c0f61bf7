/*
 * Covers a window with a page that is its child, sized to the area NoticeRoom reports. open()
 * builds, names, styles and shows it; afterwards an event filter on the window keeps the geometry
 * current, while theme, palette and style changes lead back to applyLook().
 */
#include "booking_outputs/ui/window_cover.h"

#include "core/theme_provider.h"
#include "ui/notice_room.h"
#include "ui/style.h"

#include <QEvent>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

WindowCover::WindowCover(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setGeometry(NoticeRoom::contentArea(window));
    window->installEventFilter(this);
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, &WindowCover::applyLook);
}

WindowCover* WindowCover::open(QWidget* context, const QString& objectName)
{
    QWidget* window = context ? context->window() : nullptr;
    if (!window)
        return nullptr;
    auto* cover = new WindowCover(window);
    // The name has to be set before applyLook(), which writes it into the style sheet's selector.
    cover->setObjectName(objectName);
    cover->applyLook();
    cover->show();
    cover->raise();
    return cover;
}

bool WindowCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange))
        setGeometry(NoticeRoom::contentArea(parentWidget()));
    // False lets the window go on to handle its own event.
    return false;
}

void WindowCover::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!applying_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        applyLook();
}

void WindowCover::applyLook()
{
    // Setting a style sheet sends this widget a StyleChange event; without the flag, changeEvent()
    // would call back in here endlessly.
    applying_ = true;
    setStyleSheet(u"QWidget#%1 { background: %2; }"_s.arg(objectName(), ShellStyle::css(ShellStyle::tokens().background)));
    applying_ = false;
}

}  // namespace orvo
