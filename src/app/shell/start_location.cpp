/*
 * Reads the start address from the command line and words the message for a refused one. The
 * arguments are scanned first, then the last address given is trimmed, checked for length and
 * form, and normalized. Each refusal leaves the location at "/" and sets both the error text and
 * the reason from which notice() later builds its translated message.
 */
#include "shell/start_location.h"

#include "core/l10n/l10n.h"
#include "shell/route_table.h"

#include <QLocale>

#include <optional>

namespace orvo {

StartLocation StartLocation::fromArguments(const QStringList& arguments)
{
    static const QString option = QStringLiteral("--open");
    StartLocation start{QStringLiteral("/"), QString()};
    std::optional<QString> asked;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == option) {
            if (i + 1 >= arguments.size()) {
                start.error = QStringLiteral("--open needs an address, e.g. --open /kiosk");
                start.refusal = Refusal::noAddress;
                return start;
            }
            // Stepping past the value keeps it from being read as an option itself.
            asked = arguments.at(++i);
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            asked = argument.mid(option.size() + 1);
        }
    }
    // "--open=" counts as asked with an empty address, so it goes on and is refused below.
    if (!asked) return start;
    const QString path = asked->trimmed();
    if (path.size() > kMaxLength) {
        start.error = QStringLiteral("--open takes an address of at most %1 characters; the one given has %2")
                          .arg(kMaxLength)
                          .arg(path.size());
        start.refusal = Refusal::tooLong;
        start.givenLength = path.size();
        return start;
    }
    // One leading slash: "//host/x" would name another site, "kiosk" or "https://…" no address of ours.
    const bool ours = path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//")) &&
                      !path.contains(QLatin1Char('\\'));
    if (!ours) {
        start.error = QStringLiteral("--open takes an address of this program beginning with \"/\", e.g. /kiosk");
        start.refusal = Refusal::notOurs;
        return start;
    }
    // Whether a route exists is not checked here: "/nowhere/" is taken as "/nowhere".
    start.location = RouteTable::normalized(path);
    return start;
}

QString StartLocation::notice() const
{
    // The numbers are written with the digits and separators of this locale.
    const QLocale locale(L10n::intlLocale());
    switch (refusal) {
    case Refusal::none: break;
    case Refusal::noAddress: return orvo::tr(QStringLiteral("The window opened on its first page: --open needs an address, e.g. --open /kiosk"));
    case Refusal::tooLong:
        return orvo::trArgs(QStringLiteral("The window opened on its first page: --open takes an address of at most %s characters; the one given has %s"),
                            {locale.toString(kMaxLength), locale.toString(givenLength)});
    case Refusal::notOurs:
        return orvo::tr(QStringLiteral("The window opened on its first page: --open takes an address of this program beginning with \"/\", e.g. /kiosk"));
    }
    return {};
}

}  // namespace orvo
