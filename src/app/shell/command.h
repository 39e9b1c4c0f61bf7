#pragma once

#include "session/user.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QKeyEvent;

namespace orvo {

// A key and its modifiers; matches a key press only when exactly these modifiers are down
// (Num Lock ignored).
struct KeyBinding {
    int key = 0;  // Qt::Key
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;

    bool matches(const QKeyEvent& event) const;
    bool operator==(const KeyBinding&) const = default;
};

// The command key plus `key`. On this desktop the command key is Ctrl (Meta belongs to the
// desktop itself).
KeyBinding ctrlKey(int key);

// One command of the palette and the keyboard layer.
struct Command {
    QString label;  // English text key of the label
    QString route;    // route path
    QString icon;   // icon glyph name
    std::optional<KeyBinding> keyCap;
    QList<UserRole> roles;  // empty: every role
    QStringList keywords;  // lower case, without accents; not translated
    int order = 0;  // place in the palette and the list of shortcuts

    bool visibleTo(UserRole role) const { return roles.isEmpty() || roles.contains(role); }
};

// The commands of `commands` visible to `role`, in their order (the features register them in the
// shell's registry).
QList<Command> commandsFor(const QList<Command>& commands, UserRole role);
// The commands matching `query`, best first (label prefix, label, search-word prefix, search word);
// with an empty query the input itself.
QList<Command> filterCommands(const QList<Command>& commands, const QString& query);
// The label of a binding on key caps: "Ctrl+K", "Shift+/", "Esc".
QString keyCapText(const KeyBinding& binding);

}  // namespace orvo
