#pragma once

#include "bookings/booking.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace orvo {

// A list reply of bookings ({"bookings": [...]}) read into Booking values.
//
// From the reply's bytes it is read in one pass (json::Reader), each booking straight into its
// Booking with its members found by their bytes: no QJsonDocument, no QJsonValue. The result is
// exactly what Booking::fromJson gives for each element of the parsed reply: a booking whose
// members need fromJson's fuller rules (a member of another type than the backend sends, a
// member named twice or with escapes, a required one missing) is parsed on its own and read by
// fromJson, and a reply the reader does not take as it stands (not an object, or what only
// QJsonDocument's leniency accepts) is read from QJsonDocument whole.
struct BookingListRead {
    // The body is JSON at all; false: the reply is invalid (ApiService::throwInvalidResponse).
    bool json = true;
    // The reply holds an array under "bookings".
    bool hasList = false;
    // The elements that read as bookings, in the list's order.
    QList<Booking> bookings;
    // The elements that did not, in the list's order.
    struct Unreadable {
        qsizetype index = 0;  // position in the list
        bool object = true;  // the element was an object
        QString id;  // its "id" when that is a text, else empty
        std::exception_ptr error;  // what Booking::fromJson threw
    };
    QList<Unreadable> unreadable;
    // How many elements were read by Booking::fromJson instead of the reader (see above).
    qsizetype slowReads = 0;

    // How a list reader takes a reply with failures.
    enum class Rule {
        // A reply without the list reads as an empty list; an element that is not a booking
        // fails the whole read with fromJson's error (an element that is no object reads as {}).
        listOptional,
        // The list must be there (json::requiredList) and hold only objects (json::objectList),
        // each a booking: the first failure fails the whole read.
        listRequired,
    };
    // Whether takeAll() returns without throwing.
    bool complete(Rule rule) const;
    // The bookings, or the failure the reader of the parsed reply throws (see Rule). Throws
    // ApiException through ApiService::throwInvalidResponse for a body that is not JSON: call it
    // on the window's thread (the text is translated).
    QList<Booking> takeAll(Rule rule) &&;
};

// Which members of each booking a reader keeps.
enum class BookingFields {
    all,
    // What the engagement calendar indexes and shows of a booking: id, date, startTime, duration,
    // status, engagementType, kind, companyName, interestArea and expectedAttendees. Every other
    // member is checked as fromJson checks it (so the same bookings read, and the same ones fail)
    // but its texts and objects are not kept: years of bookings cost a fraction of the memory and
    // time. A booking fromJson reads (see above) is kept whole.
    calendar,
    // What the approvals queue lists of a booking: id, date, startTime, status, reviewReason,
    // companyName, organizationName and updatedAt; every other member is checked and not kept, as
    // for the calendar.
    queue,
};

// Where a reading hands over its bookings one by one instead of keeping them.
struct BookingSink {
    // Takes the next booking that reads, in the list's order.
    std::function<void(Booking&&)> take;
    // Drops every booking taken so far: the reading starts over from the parsed reply (a reply
    // that only QJsonDocument takes as it stands, found part of the way through).
    std::function<void()> restart;
};

// `utf8`: a successful reply's body (ApiService::utf8Body); an empty body reads as {}.
BookingListRead readBookingList(QByteArrayView utf8, BookingFields fields = BookingFields::all);
// The same, each booking that reads handed to `sink` (on the reading's thread) and not kept in
// `bookings`: a reader that keeps a little of each booking never holds the list of whole bookings.
// What fails is in `unreadable` all the same, and the result's rules are the same.
BookingListRead readBookingList(QByteArrayView utf8, BookingFields fields, const BookingSink& sink);
// The same from a reply already parsed (each element through Booking::fromJson).
BookingListRead readBookingList(const QJsonObject& reply);

}  // namespace orvo
