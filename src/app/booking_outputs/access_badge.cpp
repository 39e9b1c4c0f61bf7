/*
 * Turns an attendee and a booking into a self-contained badge and derives the texts, times, link
 * and QR payload shown from it. forAttendee and forBatch share badgeBasics and differ in how they
 * choose the position. The derived values are computed from the stored members at each call, so a
 * badge restored by fromMap gives the same results as the one that toMap wrote.
 */
#include "booking_outputs/access_badge.h"

#include "bookings/attendee.h"
#include "bookings/booking.h"
#include "bookings/booking_enums.h"
#include "core/l10n/l10n.h"
#include "core/machine_date.h"
#include "core/url_encoding.h"
#include "orvo/build_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// An organisation name of nothing but spaces counts as absent and gives way to the company name; a
// usable one is returned untrimmed.
QString companyOf(const Booking& booking)
{
    if (booking.organizationName && !booking.organizationName->trimmed().isEmpty()) return *booking.organizationName;
    return booking.companyName;
}

BadgeData badgeBasics(const Attendee& attendee, const Booking& booking)
{
    BadgeData badge;
    badge.name = attendee.name;
    badge.attendeeId = attendee.id.isEmpty() ? std::nullopt : std::optional<QString>(attendee.id);
    badge.company = companyOf(booking);
    badge.date = booking.date.date();
    badge.startTime = booking.startTime;
    // Kept as the enumeration's name so that it travels through the map as text; hours() turns it
    // back into a value.
    badge.duration = enumName(booking.duration);
    badge.bookingId = booking.id;
    return badge;
}

bool hasText(const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); }

}  // namespace

BadgeData BadgeData::forAttendee(const Attendee& attendee, const Booking& booking)
{
    BadgeData badge = badgeBasics(attendee, booking);
    badge.position = hasText(attendee.position) ? attendee.position : std::nullopt;
    badge.shortCode = hasText(attendee.shortCode) ? attendee.shortCode : std::nullopt;
    return badge;
}

QVariantMap BadgeData::toMap() const
{
    QVariantMap map{{u"name"_s, name},        {u"company"_s, company},     {u"date"_s, MachineDate::date(date)},
                    {u"startTime"_s, startTime}, {u"duration"_s, duration}, {u"bookingId"_s, bookingId},
                    {u"darkInk"_s, darkInk}};
    if (position) map.insert(u"position"_s, *position);
    if (attendeeId) map.insert(u"attendeeId"_s, *attendeeId);
    if (shortCode) map.insert(u"shortCode"_s, *shortCode);
    return map;
}

BadgeData BadgeData::fromMap(const QVariantMap& map)
{
    // toMap leaves out keys without a value, so a missing key reads back as none, while a present
    // but empty text stays an empty text.
    const auto optional = [&map](const QString& key) {
        return map.contains(key) ? std::optional<QString>(map.value(key).toString()) : std::nullopt;
    };
    BadgeData b;
    b.name = map.value(u"name"_s).toString();
    b.position = optional(u"position"_s);
    b.attendeeId = optional(u"attendeeId"_s);
    b.shortCode = optional(u"shortCode"_s);
    b.company = map.value(u"company"_s).toString();
    b.date = MachineDate::parseDate(map.value(u"date"_s).toString());
    b.startTime = map.value(u"startTime"_s).toString();
    b.duration = map.value(u"duration"_s).toString();
    b.bookingId = map.value(u"bookingId"_s).toString();
    b.darkInk = map.value(u"darkInk"_s).toBool();
    return b;
}

BadgeData BadgeData::forBatch(const Attendee& attendee, const Booking& booking)
{
    BadgeData badge = badgeBasics(attendee, booking);
    badge.shortCode = hasText(attendee.shortCode) ? attendee.shortCode : std::nullopt;
    // Blank texts are passed over at each stage: a position of spaces with the role "Guest" gives
    // "Guest". With neither, shownPosition() supplies the fallback.
    badge.position = hasText(attendee.position) ? attendee.position
                     : hasText(attendee.role)   ? attendee.role
                                                : std::nullopt;
    return badge;
}

QByteArray BadgeData::qrPayload() const
{
    // QJsonObject sorts its keys: the fixed order is written by hand, each value encoded by Qt.
    const auto value = [](const QJsonValue& v) {
        // QJsonDocument takes only an array or object at its top level, so the value is wrapped in
        // an array and the brackets are cut off again: ["Ann"] becomes "Ann" with its quotes. This
        // leaves all escaping to Qt.
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    QByteArray out("{");
    out += "\"id\":" + value(attendeeId && !attendeeId->isEmpty() ? *attendeeId : bookingId);
    out += ",\"name\":" + value(name);
    // The key stays in the payload as null when there is no position, so the set of keys is the
    // same for each badge.
    out += ",\"position\":" + value(position ? QJsonValue(*position) : QJsonValue(QJsonValue::Null));
    out += ",\"company\":" + value(company);
    out += ",\"date\":" + value(MachineDate::date(date));
    out += ",\"time\":" + value(startTime);
    out += "}";
    return out;
}

QString BadgeData::publicUrl() const
{
    const QString origin = QString::fromUtf8(build::kWebOrigin);
    if (hasScannableCode()) return origin + u"/b/"_s + pathSegment(*shortCode);
    // badgeBasics already turns an empty attendee id into none, but a badge filled from a map can
    // hold an empty one, hence the second check.
    return origin + u"/attendee/"_s + pathSegment(attendeeId && !attendeeId->isEmpty() ? *attendeeId : bookingId);
}

int BadgeData::hours() const
{
    return hoursOf(enumFromName<VisitDuration>(duration).value_or(VisitDuration::ONE_HOUR));
}

QString BadgeData::endTime() const
{
    // The second format accepts an hour of one digit, such as "9:30". A start that fits neither
    // gives an empty end time.
    QTime start = QTime::fromString(startTime, u"HH:mm"_s);
    if (!start.isValid()) start = QTime::fromString(startTime, u"H:mm"_s);
    if (!start.isValid()) return QString();
    // QTime wraps at midnight: 23:00 plus 3 hours gives "02:00".
    return start.addSecs(hours() * 3600).toString(u"HH:mm"_s);
}

QString BadgeData::lengthText() const { return QString::number(hours()) + u'h'; }

QString BadgeData::lengthCaption() const { return hours() >= 6 ? u"Full Day"_s : tr(u"Session"_s); }

// An id shorter than 8 characters is used whole: "ab12" gives "#AB12".
QString BadgeData::reference() const { return u'#' + bookingId.right(8).toUpper(); }

QString BadgeData::shownPosition() const
{
    return position && !position->trimmed().isEmpty() ? *position : tr(u"Visitor"_s);
}

int BadgeGeometry::heightFor(double width)
{
    // Width 200 gives scale 0.5 and 231 + 58 = 289. From 400 upwards the height stays at 520, and
    // the action row is not scaled at any width.
    const double scale = std::clamp(width / kWidth, 0.0, 1.0);
    return int(scale * kHeight) + kActionRowHeight;
}

}  // namespace orvo
