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
KeyBinding _ctrl(int key);

// One command of the palette and the keyboard layer.
struct Comando {
    QString rotulo;  // English text key of the label
    QString rota;    // route path
    QString icone;   // icon glyph name
    std::optional<KeyBinding> tecla;
    QList<UserRole> papeis;  // empty: every role
    QStringList palavrasChave;  // lower case, without accents; not translated

    bool visivelPara(UserRole role) const { return papeis.isEmpty() || papeis.contains(role); }
};

// The fixed table of commands, a new list on every call.
QList<Comando> todosOsComandos();
// The commands visible to `role`, in table order.
QList<Comando> comandosPara(UserRole role);
// The commands matching `query`, best first (label prefix, label, search-word prefix, search word);
// with an empty query the input itself.
QList<Comando> filtrarComandos(const QList<Comando>& commands, const QString& query);
// The label of a binding on key caps: "Ctrl+K", "Shift+/", "Esc".
QString textoDaTecla(const KeyBinding& binding);

}  // namespace orvo
