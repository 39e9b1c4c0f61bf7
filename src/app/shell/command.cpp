/*
 * Matches key presses against bindings, picks and orders a role's commands, ranks them against
 * typed text and writes key caps. The list functions return new lists and leave their input
 * unchanged. filterCommands keeps the input's order among equal matches, so giving it the result
 * of commandsFor preserves the palette order.
 */
#include "shell/command.h"

#include "core/l10n/l10n.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace orvo {

bool KeyBinding::matches(const QKeyEvent& event) const
{
    // Keys of the numeric keypad carry this extra modifier, which would otherwise fail the exact
    // comparison below.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    Qt::KeyboardModifiers wanted;
    if (control) wanted |= Qt::ControlModifier;
    if (shift) wanted |= Qt::ShiftModifier;
    if (alt) wanted |= Qt::AltModifier;
    if (meta) wanted |= Qt::MetaModifier;
    // Extra modifiers fail too: Ctrl+Shift+K does not match ctrlKey(Qt::Key_K).
    if (mods != wanted) return false;
    if (event.key() == key) return true;
    // Shift+/ arrives as "?" on most layouts.
    return key == Qt::Key_Slash && shift && event.key() == Qt::Key_Question;
}

KeyBinding ctrlKey(int key)
{
    KeyBinding b;
    b.key = key;
    b.control = true;
    return b;
}

QList<Command> commandsFor(const QList<Command>& commands, UserRole role)
{
    QList<Command> out;
    for (const Command& c : commands)
        if (c.visibleTo(role)) out.append(c);
    // Stable, so commands with the same order stay as registered.
    std::stable_sort(out.begin(), out.end(), [](const Command& a, const Command& b) { return a.order < b.order; });
    return out;
}

QList<Command> filterCommands(const QList<Command>& commands, const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return commands;
    // Lower is better. For "bo", the label "Book a room" scores 0, "My bookings" 1, a keyword
    // "booth" 2 and a keyword "lobo" 3; 99 drops the command. Labels are compared in their
    // translated form.
    auto score = [&q](const Command& c) {
        const QString label = tr(c.label).toLower();
        if (label.startsWith(q)) return 0;
        if (label.contains(q)) return 1;
        for (const QString& w : c.keywords)
            if (w.toLower().startsWith(q)) return 2;
        for (const QString& w : c.keywords)
            if (w.toLower().contains(q)) return 3;
        return 99;
    };
    QList<QPair<int, Command>> scored;
    for (const Command& c : commands) {
        const int s = score(c);
        if (s != 99) scored.append({s, c});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Command> out;
    for (const auto& [s, c] : scored) out.append(c);
    return out;
}

QString keyCapText(const KeyBinding& binding)
{
    QStringList parts;
    if (binding.control) parts << QStringLiteral("Ctrl");
    if (binding.meta) parts << QStringLiteral("Meta");
    if (binding.shift) parts << QStringLiteral("Shift");
    if (binding.alt) parts << QStringLiteral("Alt");
    QString name;
    switch (binding.key) {
    case Qt::Key_Escape: name = QStringLiteral("Esc"); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: name = QStringLiteral("Enter"); break;
    case Qt::Key_Slash: name = QStringLiteral("/"); break;
    // Other keys take Qt's own name, so Qt::Key_K with control gives "Ctrl+K".
    default: {
        name = QKeySequence(binding.key).toString(QKeySequence::NativeText);
        if (name.size() == 1) name = name.toUpper();
    }
    }
    parts << name;
    // Words need a joiner on key caps ("Ctrl+K"); a lone key reads as itself.
    return parts.join(QLatin1Char('+'));
}

}  // namespace orvo
