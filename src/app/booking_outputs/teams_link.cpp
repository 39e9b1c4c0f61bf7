/*
 * Builds a Teams chat address from a list of e-mails, opens it through the URL plug-in, or copies
 * the list as text. The chat functions all filter through usableAddresses, so canOpenChat and the
 * link agree on who is included.
 */
#include "booking_outputs/teams_link.h"

#include "booking_outputs/calendar_links.h"
#include "platform/open_url.h"
#include "platform/plugin_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvo::TeamsLink {

using namespace Qt::StringLiterals;

QStringList usableAddresses(const QStringList& emails)
{
    QStringList kept;
    for (const QString& entry : emails) {
        const QString address = entry.trimmed();
        if (address.isEmpty() || !address.contains(u'@') || kept.contains(address)) continue;
        kept.append(address);
    }
    return kept;
}

QUrl chat(const QStringList& emails)
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(u"teams.microsoft.com"_s);
    url.setPath(u"/l/chat/0/0"_s);
    // formQuery has already percent-encoded the value, and StrictMode takes it without trying to
    // repair it.
    url.setQuery(CalendarLinks::formQuery({{u"users"_s, usableAddresses(emails).join(u',')}}), QUrl::StrictMode);
    return url;
}

bool canOpenChat(const QStringList& emails) { return !usableAddresses(emails).isEmpty(); }

QString clipboardText(const QStringList& emails) { return emails.join(u"; "_s); }

bool openChat(const QStringList& emails)
{
    if (!canOpenChat(emails)) return false;
    auto* opener = platform::plugin<platform::OpenUrl>();
    return opener && opener->open(chat(emails));
}

void copyEmails(const QStringList& emails)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(clipboardText(emails));
}

}  // namespace orvo::TeamsLink
