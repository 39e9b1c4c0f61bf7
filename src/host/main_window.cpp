/*
 * Shows the application's view in a window and turns close, activation and minimize events into
 * signals, so that its owner can hold back a close.
 */
#include "main_window.h"

#include <QCloseEvent>

namespace orvo::host {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), view_(new QWidget(this))
{
    view_->setObjectName(QStringLiteral("appView"));
    // Installing the view keeps the frame the window already has; the application sizes it later.
    const QRect frame = geometry();
    setCentralWidget(view_);
    setGeometry(frame);
}

void MainWindow::closeForGood()
{
    // Must be set before close(), which runs closeEvent() at once: with preventClose_ on, the
    // window would otherwise stay.
    closing_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (preventClose_ && !closing_) {
        event->ignore();
        emit closeRequested();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) emit focusChanged(isActiveWindow());
    // Maximizing also changes the state, so false can come without a minimize before it.
    if (event->type() == QEvent::WindowStateChange) emit minimizedChanged(isMinimized());
}

}  // namespace orvo::host
