#pragma once

#include "booking_outputs/access_badge.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace orvo {

// The state of the access-badges page: the booking's badges (one per attendee) and the one shown.
struct BadgesState {
    enum class Status { loading, failed, empty, ready };

    Status status = Status::loading;
    QString error;  // translated, when failed
    QString bookingId;
    QList<BadgeData> badges;
    int index = 0;

    // From the booking as the backend sent it: one badge per attendee; empty when it has none;
    // failed (with the reason) when the reply is not a booking.
    static BadgesState fromReply(const QString& bookingId, const QJsonObject& reply);
    static BadgesState failure(const QString& bookingId, const QString& error);

    // The names the page saves and prints under: "badge-" and the attendee's name with each blank
    // as "-" (capitals kept); "badges-" and the company, with "-" and the visit's day (yyyy-MM-dd)
    // for the file. A path separator in a name never reaches the file name.
    static QString badgeFileName(const BadgeData& badge);
    QString batchFileName() const;
    QString batchJobName() const;

    const BadgeData* current() const { return badges.isEmpty() ? nullptr : &badges.at(index); }
    bool hasPrevious() const { return index > 0; }
    bool hasNext() const { return index + 1 < badges.size(); }
    void previous() { if (hasPrevious()) --index; }
    void next() { if (hasNext()) ++index; }
};

}  // namespace orvo
