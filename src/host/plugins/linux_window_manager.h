/*
 * Offers the platform's window interface on top of a MainWindow made elsewhere. Calls go to that
 * window, and its signals come back as this object's own, so client code needs no knowledge of the
 * widget.
 */
#pragma once

#include "platform/window_manager.h"

#include <QPointer>

namespace orvo::host { class MainWindow; }

namespace orvo::host {

// The program's main window.
class LinuxWindowManager : public platform::WindowManager {
    Q_OBJECT
public:
    explicit LinuxWindowManager(MainWindow* window);
    QWidget* view() override;
    // Nothing to prepare: the window is handed over in the constructor.
    void ensureInitialized() override {}
    QCoro::Task<void> waitUntilReadyToShow() override;
    void setTitleBarStyleNormal() override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    bool isMaximized() const override;
    void unmaximize() override;
    bool isMinimized() const override;
    void restore() override;
    QSize size() const override;
    void setSize(QSize size) override;
    void setMinimumSize(QSize size) override;
    QSize minimumSize() const override;
    void setBackgroundColor(const QColor& color) override;
    void setTitle(const QString& title) override;
    QString title() const override;
    void center() override;
    void show() override;
    void hide() override;
    void focus() override;
    bool isVisible() const override;
    bool isFocused() const override;
    void setPreventClose(bool prevent) override;
    bool isPreventClose() const override;
    void destroy() override;

private:
    // Not owned. QPointer turns null when the window is deleted, so check it before each use.
    QPointer<MainWindow> window_;
};

}  // namespace orvo::host
