#pragma once

#include "plugin.h"

#include <QColor>
#include <QSize>
#include <QCoro/QCoroTask>
class QWidget;

namespace orvo::platform {

// The main window: size, position, title, show, hide, focus and closing.
class WindowManager : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "window_manager";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // The area in which the application draws.
    virtual QWidget* view() = 0;
    virtual void ensureInitialized() = 0;
    virtual QCoro::Task<void> waitUntilReadyToShow() = 0;
    virtual void setTitleBarStyleNormal() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isMaximized() const = 0;
    virtual void unmaximize() = 0;
    virtual bool isMinimized() const = 0;
    virtual void restore() = 0;
    virtual QSize size() const = 0;
    virtual void setSize(QSize size) = 0;
    virtual void setMinimumSize(QSize size) = 0;
    virtual QSize minimumSize() const = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual QString title() const = 0;
    // Centres the window on the visible area of the display under the pointer.
    virtual void center() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isFocused() const = 0;
    // While set, a close request only emits closeRequested() and the window stays.
    virtual void setPreventClose(bool prevent) = 0;
    virtual bool isPreventClose() const = 0;
    // Closes the window for good, whatever setPreventClose says.
    virtual void destroy() = 0;

signals:
    void closeRequested();
    void focusChanged(bool focused);
    void minimized();
};

}  // namespace orvo::platform
