/*
 * Tracks a window's visibility, focus, close prevention and destruction in plain fields, with
 * counts of the show, hide and focus calls. Size and the full-screen, maximized and minimized
 * states are fixed answers whose setters do nothing. A close request either emits a signal or
 * destroys the window, depending on the flag set through setPreventClose().
 */
#pragma once

#include "platform/window_manager.h"

namespace orvo::test {

// The main window as a few flags; view() is whatever widget the test hands in.
class FakeWindowManager : public platform::WindowManager {
    Q_OBJECT
public:
    // Not owned: nothing here deletes it, and view() returns null until a test sets it.
    QWidget* viewWidget = nullptr;
    bool visible = true;
    bool focused = true;
    bool preventClose = false;
    bool destroyed = false;
    int showCalls = 0;
    int focusCalls = 0;
    int hideCalls = 0;
    QString title_;

    QWidget* view() override { return viewWidget; }
    void ensureInitialized() override {}
    QCoro::Task<void> waitUntilReadyToShow() override { co_return; }
    void setTitleBarStyleNormal() override {}
    bool isFullScreen() const override { return false; }
    void setFullScreen(bool) override {}
    bool isMaximized() const override { return false; }
    void unmaximize() override {}
    bool isMinimized() const override { return false; }
    void restore() override {}
    // Stays 1280 by 820 whatever setSize() was given, so a resize cannot be read back.
    QSize size() const override { return QSize(1280, 820); }
    void setSize(QSize) override {}
    void setMinimumSize(QSize) override {}
    QSize minimumSize() const override { return QSize(880, 620); }
    void setBackgroundColor(const QColor&) override {}
    void setTitle(const QString& title) override { title_ = title; }
    QString title() const override { return title_; }
    void center() override {}
    // Showing does not focus: after hide() and show() the window is visible but unfocused until
    // focus() is called.
    void show() override
    {
        ++showCalls;
        visible = true;
    }
    void hide() override
    {
        ++hideCalls;
        visible = false;
        focused = false;
    }
    void focus() override
    {
        ++focusCalls;
        focused = true;
    }
    bool isVisible() const override { return visible; }
    bool isFocused() const override { return focused; }
    void setPreventClose(bool prevent) override { preventClose = prevent; }
    bool isPreventClose() const override { return preventClose; }
    void destroy() override
    {
        // Nothing here sets this back, so it still tells of the destruction even if a later show()
        // makes the window visible again.
        destroyed = true;
        visible = false;
    }

    // The user clicks the window's close button: closes unless closing is prevented.
    void requestClose()
    {
        // When closing is prevented the window stays as it is, and hiding or destroying it is left
        // to whoever handles the signal.
        if (preventClose)
            emit closeRequested();
        else
            destroy();
    }
};

}  // namespace orvo::test
