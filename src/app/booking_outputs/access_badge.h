#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace orvo {

struct Attendee;
struct Booking;

// A visitor's access ticket: who, for which booking, when and how long. The painters of the badge
// on screen and on paper, the QR payload and the public badge link all read it.
struct BadgeData {
    QString name;
    std::optional<QString> position;
    std::optional<QString> attendeeId;
    std::optional<QString> shortCode;
    QString company;
    QDate date;
    QString startTime;  // "HH:mm"
    QString duration;   // a VisitDuration name, "THREE_HOURS"
    QString bookingId;
    bool darkInk = false;  // white on black instead of black on white

    // The badge of one attendee as the booking details show it (with the short code).
    static BadgeData forAttendee(const Attendee& attendee, const Booking& booking);
    // The badge of one attendee in a batch: position or else role, the organisation name or else
    // the company name.
    static BadgeData forBatch(const Attendee& attendee, const Booking& booking);

    // The badge as a plain map (keys named as the members, the date as "yyyy-MM-dd"), for handing it
    // to another feature's view through the registry; fromMap reads it back (absent texts empty).
    QVariantMap toMap() const;
    static BadgeData fromMap(const QVariantMap& map);

    // The QR payload: {"id":…,"name":…,"position":…|null,"company":…,"date":"yyyy-MM-dd","time":…},
    // compact, keys in that order; "id" is the attendee id or else the booking id, never the short code.
    QByteArray qrPayload() const;
    // The public badge page: origin + "/b/<short code>", else "/attendee/<attendee id or booking id>".
    QString publicUrl() const;
    // Hours of the visit (1 to 8; an unknown duration name reads as one hour).
    int hours() const;
    // Start plus the visit's length, "HH:mm"; past midnight it shows the next day's time.
    QString endTime() const;
    // "3h", "6h", …
    QString lengthText() const;
    // The length's second line: "Full Day" (not looked up) for six hours or more, else "Session" translated.
    QString lengthCaption() const;
    // "#" and the last 8 characters of the booking id, in upper case.
    QString reference() const;
    // The shown position: the position, or "Visitor" translated.
    QString shownPosition() const;
    // Whether the badge can carry a QR code to scan at reception: only a visitor with a short code
    // has a public badge to check against.
    bool hasScannableCode() const { return shortCode && !shortCode->trimmed().isEmpty(); }
};

// Sizes of the on-screen badge.
namespace BadgeGeometry {
constexpr int kWidth = 400;
constexpr int kHeight = 462;
constexpr int kActionRowHeight = 58;
// The height the badge with its action row needs at `width`: clamp(width / 400, 0, 1) × 462 + 58.
int heightFor(double width);
}  // namespace BadgeGeometry

}  // namespace orvo
