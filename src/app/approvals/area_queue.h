#pragma once

#include "approvals/approval_area.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <optional>

namespace orvo {

// The reply of the area queue: the user's areas, the bookings that involve them and three counts.
struct AreaQueue {
    QStringList areas;
    QList<QJsonObject> bookings;
    int waitingOnMe = 0;
    int waitingOnRequester = 0;
    int signedOff = 0;

    static AreaQueue fromJson(const QJsonObject& json);
};

// One area row of a booking card.
struct AreaQueueRow {
    ApprovalArea area;
    bool ready = false;
    int ticked = 0;
    int total = 0;
};

// The area queue's rules: which tab is chosen, which bookings and rows are shown, how a card reads.
namespace area_queue {

// Bookings with an entry for `area` that is not READY, whatever the filter.
int pendingFor(const AreaQueue& queue, const QString& area);
// The tab after a load: none with a single area; the previous one while it is still listed; else
// the area with the most pending bookings, the earlier on a tie.
std::optional<QString> chooseTab(const AreaQueue& queue, const std::optional<QString>& previous);
QStringList visibleAreas(const AreaQueue& queue, const std::optional<QString>& tab);
// The bookings of one view, in the reply's order, for the shown `areas`: while `onlyWaitingOnMe`,
// those waiting on the user with a row of theirs still open; otherwise the ones signed off, whose
// rows for the shown areas are all READY (so that a sign-off can be withdrawn from there).
QList<QJsonObject> visibleBookings(const AreaQueue& queue, bool onlyWaitingOnMe, const QStringList& areas);
// The card's rows: the entries of a known area among `areas`, in the reply's order.
QList<AreaQueueRow> rowsOf(const QJsonObject& booking, const QStringList& areas);
QString titleOf(const QJsonObject& booking);
// Calendar days from `today` to the booking's date; none without a readable date.
std::optional<int> daysUntil(const QJsonObject& booking, const QDate& today);
bool isSoon(const std::optional<int>& days);
QString daysPill(int days);
QString dateLine(const QJsonObject& booking, const QLocale& locale);

}  // namespace area_queue
}  // namespace orvo
