#pragma once

#include "shell/command.h"

#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace orvo {

class AuthProvider;

// The keyboard layer over every page, dialog and panel of a window: Ctrl+K opens the command
// palette, Shift+/ ("?") the list of shortcuts, Ctrl+F the search field of the top panel or the
// page where it has one (ui/page_search.h), and each command's own key goes to its page.
// Bindings follow the signed-in user's active role; signed out, nothing is bound. The Ctrl chords
// win over the focused control, text fields included; a plain key reaches the layer only when the
// focused control did not use it. One layer per window: the application installs it on its root.
class ShortcutLayer : public QObject {
    Q_OBJECT
public:
    // Attaches the layer to `root`'s window (now, and again whenever `root` moves to another one).
    // `auth` is the login state to follow (the root's when null).
    explicit ShortcutLayer(QWidget* root, AuthProvider* auth = nullptr);

    // What the layer binds right now, in binding order.
    struct Binding {
        KeyBinding key;
        std::function<void()> action;
    };
    QList<Binding> bindings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    AuthProvider* auth() const;

    QPointer<QWidget> root_;
    QPointer<QWidget> window_;
    QPointer<AuthProvider> auth_;
};

// Opens the palette for the signed-in user and goes to the chosen command's page.
QCoro::Task<void> openPalette(QWidget* context);
// Opens the list of shortcuts for `visible` commands.
QCoro::Task<void> openHelp(QWidget* context, QList<Command> visible);

}  // namespace orvo
