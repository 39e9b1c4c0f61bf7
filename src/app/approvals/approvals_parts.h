#pragma once

#include "approvals/approval_area.h"

#include <QLatin1StringView>
#include <QString>
#include <QUrlQuery>

// What other features reach of the approvals by address or by slot, without including its widgets.
namespace orvo::approvals_parts {

// The sign-off panel of one area for one booking opens at this address: the area queue's route
// with the booking, the area and optionally the panel's title in its query
// ("/app/my-area?bookingId=b1&area=MARKETING&title=Acme").
inline QString signOffAddress(const QString& bookingId, ApprovalArea area, const QString& title = {})
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("bookingId"), bookingId);
    q.addQueryItem(QStringLiteral("area"), approval_area::wireName(area));
    if (!title.isEmpty())
        q.addQueryItem(QStringLiteral("title"), title);
    return QStringLiteral("/app/my-area?") + q.toString(QUrl::FullyEncoded);
}

// A slot of the sign-off panel: the booking's day agenda (the calendar's agenda builder). Context:
// a QVariantMap with "bookingId" (QString) and "editable" (bool: true only in Marketing's panel,
// for a user who acts for Marketing).
inline constexpr QLatin1StringView kSignOffAgenda{"approvals.signoff.agenda"};

// The approvals supply, for a dashboard that hosts it, the area metrics panel in this slot (the
// advanced dashboard's last section). Context: none (an invalid QVariant).
inline constexpr QLatin1StringView kAreaMetrics{"dashboard.advanced.areaMetrics"};

}  // namespace orvo::approvals_parts
