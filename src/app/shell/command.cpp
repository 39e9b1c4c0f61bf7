#include "shell/command.h"

#include "core/l10n/l10n.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace orvo {

bool KeyBinding::matches(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    Qt::KeyboardModifiers wanted;
    if (control) wanted |= Qt::ControlModifier;
    if (shift) wanted |= Qt::ShiftModifier;
    if (alt) wanted |= Qt::AltModifier;
    if (meta) wanted |= Qt::MetaModifier;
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

QList<Command> allCommands()
{
    const QList<UserRole> staff{UserRole::ADMIN, UserRole::MANAGER};
    auto words = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* w : list) out.append(QString::fromUtf8(w));
        return out;
    };
    return {
        {QStringLiteral("Book"), QStringLiteral("/app/book"), QStringLiteral("add_circle_outline"), ctrlKey(Qt::Key_N), {},
         words({"novo", "new", "criar", "create", "visita", "visit", "engajamento", "engagement", "evento", "event",
                "sala", "room"})},
        {QStringLiteral("My Bookings"), QStringLiteral("/app/my-bookings"), QStringLiteral("event_note"),
         ctrlKey(Qt::Key_B), {}, words({"agenda", "reservas", "bookings"})},
        {QStringLiteral("Notifications"), QStringLiteral("/app/notifications"), QStringLiteral("notifications_none"),
         ctrlKey(Qt::Key_I), {}, words({"alertas", "inbox", "caixa"})},
        {QStringLiteral("My Area"), QStringLiteral("/app/my-area"), QStringLiteral("workspaces"), std::nullopt, {},
         words({"frente", "time", "assinar", "sign", "prontidao"})},
        {QStringLiteral("Pending"), QStringLiteral("/app/pending"), QStringLiteral("pending_actions"), ctrlKey(Qt::Key_P),
         staff, words({"aprovar", "approve", "fila"})},
        {QStringLiteral("Dashboard"), QStringLiteral("/app/dashboard"), QStringLiteral("dashboard"), ctrlKey(Qt::Key_D),
         staff, words({"metricas", "numeros", "metrics"})},
        {QStringLiteral("Agenda"), QStringLiteral("/app/agenda"), QStringLiteral("view_timeline"), std::nullopt, staff,
         words({"calendario", "calendar", "dia"})},
        {QStringLiteral("Users"), QStringLiteral("/app/users"), QStringLiteral("people"), std::nullopt, staff,
         words({"acesso", "aprovar usuario", "people"})},
        {QStringLiteral("Support"), QStringLiteral("/app/support"), QStringLiteral("support_agent"), ctrlKey(Qt::Key_J),
         {}, words({"chamado", "ticket", "ajuda", "help"})},
        {QStringLiteral("My watch"), QStringLiteral("/watch"), QStringLiteral("watch"), std::nullopt, {},
         words({"wear", "pulso", "watch"})},
    };
}

QList<Command> commandsFor(UserRole role)
{
    QList<Command> out;
    for (const Command& c : allCommands())
        if (c.visibleTo(role)) out.append(c);
    return out;
}

QList<Command> filterCommands(const QList<Command>& commands, const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return commands;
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
