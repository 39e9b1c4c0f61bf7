/*
 * Carries out window requests on the main window and passes its close, focus and minimize signals
 * on. Each call checks window_ first, so once the window is gone changes do nothing and queries
 * answer false, null or empty. Sizing and centring both use the display under the pointer; call
 * setSize() before center(), which works from the current size.
 */
#include "linux_window_manager.h"

#include "main_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvo::host {

namespace {

// The display a new window opens on: the one under the pointer, else the primary one.
QScreen* screenUnderPointer()
{
    // With no display at all the primary screen is null too, which is why callers check the
    // result.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

LinuxWindowManager::LinuxWindowManager(MainWindow* window) : window_(window)
{
    connect(window, &MainWindow::closeRequested, this, &LinuxWindowManager::closeRequested);
    connect(window, &MainWindow::focusChanged, this, &LinuxWindowManager::focusChanged);
    connect(window, &MainWindow::minimizedChanged, this, [this](bool m) {
        // Only minimizing is passed on; coming back from it emits nothing here.
        if (m) emit minimized();
    });
}

QWidget* LinuxWindowManager::view() { return window_ ? window_->view() : nullptr; }

QCoro::Task<void> LinuxWindowManager::waitUntilReadyToShow()
{
    // A widget window is ready as soon as it exists.
    co_return;
}

void LinuxWindowManager::setTitleBarStyleNormal()
{
    // Qt hides a window whose flags change, so show() has to follow for it to be seen.
    if (window_) window_->setWindowFlags((window_->windowFlags() & ~Qt::FramelessWindowHint) | Qt::Window);
}

bool LinuxWindowManager::isFullScreen() const { return window_ && window_->isFullScreen(); }
void LinuxWindowManager::setFullScreen(bool on)
{
    if (!window_) return;
    // Only the full-screen bit changes: a window maximized before is still maximized after leaving
    // full screen.
    window_->setWindowState(on ? (window_->windowState() | Qt::WindowFullScreen) : (window_->windowState() & ~Qt::WindowFullScreen));
}
bool LinuxWindowManager::isMaximized() const { return window_ && window_->isMaximized(); }
void LinuxWindowManager::unmaximize()
{
    if (window_) window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
}
bool LinuxWindowManager::isMinimized() const { return window_ && window_->isMinimized(); }
void LinuxWindowManager::restore()
{
    // Clearing just this bit brings a maximized window back maximized.
    if (window_) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
}
QSize LinuxWindowManager::size() const { return window_ ? window_->size() : QSize(); }
void LinuxWindowManager::setSize(QSize size)
{
    if (!window_) return;
    // A window asked larger than the display (a small laptop screen) takes the display's free area
    // instead of running past its edges; the minimum size still holds.
    if (QScreen* screen = screenUnderPointer()) size = size.boundedTo(screen->availableGeometry().size());
    // Each side is limited on its own: with 1366 × 728 free, 1400 × 700 becomes 1366 × 700.
    window_->resize(size);
}
void LinuxWindowManager::setMinimumSize(QSize size)
{
    if (window_) window_->setMinimumSize(size);
}
QSize LinuxWindowManager::minimumSize() const { return window_ ? window_->minimumSize() : QSize(); }
void LinuxWindowManager::setBackgroundColor(const QColor& color)
{
    if (!window_) return;
    QPalette p = window_->palette();
    // Only the Window role is replaced in the copied palette; the other colours stay as they were.
    p.setColor(QPalette::Window, color);
    window_->setPalette(p);
    window_->setAutoFillBackground(true);
}
void LinuxWindowManager::setTitle(const QString& title)
{
    if (window_) window_->setWindowTitle(title);
}
QString LinuxWindowManager::title() const { return window_ ? window_->windowTitle() : QString(); }

void LinuxWindowManager::center()
{
    if (!window_) return;
    QScreen* screen = screenUnderPointer();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(), window_->size());
    // Centred in the area free of panels. For an area of 1920 × 1040 at 0,0 and a window of 800 ×
    // 600, the centre is 959,519 and the top left corner lands on 560,220.
    frame.moveCenter(area.center());
    window_->move(frame.topLeft());
}

void LinuxWindowManager::show()
{
    if (!window_) return;
    window_->show();
    window_->raise();
}
void LinuxWindowManager::hide()
{
    if (window_) window_->hide();
}
void LinuxWindowManager::focus()
{
    if (!window_) return;
    // Keyboard focus reaches a widget only in the active window, so activation is asked for first.
    window_->activateWindow();
    window_->setFocus(Qt::ActiveWindowFocusReason);
}
bool LinuxWindowManager::isVisible() const { return window_ && window_->isVisible(); }
bool LinuxWindowManager::isFocused() const { return window_ && window_->isActiveWindow(); }
void LinuxWindowManager::setPreventClose(bool prevent)
{
    if (window_) window_->setPreventClose(prevent);
}
bool LinuxWindowManager::isPreventClose() const { return window_ && window_->preventClose(); }
void LinuxWindowManager::destroy()
{
    if (window_) window_->closeForGood();
}

}  // namespace orvo::host
