#include "approvals/approval_queue.h"

#include <algorithm>

namespace orvo::approval_queue {

using namespace Qt::StringLiterals;

QString roomStatus(const QJsonObject& room)
{
    const QJsonValue s = room.value(u"status"_s);
    return s.isString() ? s.toString() : u"PENDING"_s;
}

bool roomAwaitsAction(const QJsonObject& room)
{
    const QString s = roomStatus(room);
    return s == u"PENDING"_s || s == u"NEED_EDIT"_s || s == u"NEED_RESCHEDULE"_s;
}

QDateTime roomMoment(const QJsonObject& room)
{
    for (const QString& key : {u"updatedAt"_s, u"createdAt"_s}) {
        const QJsonValue v = room.value(key);
        if (!v.isString())
            continue;
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (t.isValid())
            return t;
    }
    return QDateTime::fromMSecsSinceEpoch(0);
}

bool isOpen(const Booking& b)
{
    return b.status == BookingStatus::CREATED || b.status == BookingStatus::UNDER_REVIEW
        || b.status == BookingStatus::NEED_EDIT || b.status == BookingStatus::NEED_RESCHEDULE;
}

ApprovalLists categorize(const QList<Booking>& bookings, const QList<QJsonObject>& rooms)
{
    ApprovalLists lists;
    for (const Booking& b : bookings) {
        if (isOpen(b))
            lists.open.append(b);
        else if (b.status == BookingStatus::APPROVED || b.status == BookingStatus::NOT_APPROVED
                 || b.status == BookingStatus::CANCELLED)
            lists.history.append({b.updatedAt, b, std::nullopt});
    }
    std::stable_sort(lists.open.begin(), lists.open.end(),
                     [](const Booking& a, const Booking& b) { return a.updatedAt > b.updatedAt; });
    for (const QJsonObject& room : rooms) {
        if (roomAwaitsAction(room))
            lists.waitingRooms.append(room);
        else
            lists.history.append({roomMoment(room), std::nullopt, room});
    }
    std::stable_sort(lists.history.begin(), lists.history.end(),
                     [](const HistoryRow& a, const HistoryRow& b) { return a.moment > b.moment; });
    return lists;
}

}  // namespace orvo::approval_queue
