#pragma once

#include "bookings/booking.h"
#include "bookings/booking_actions.h"

#include <QColor>
#include <QList>
#include <QString>

namespace orvo {

// What the details drawer shows for one booking, top to bottom, as plain data: the drawer's
// widgets draw it and the rules are tested without them. Every text is already translated.
enum class DetailsBlock {
    status,             // the status stepper
    cancellation,       // red card: the cancellation reason
    rejection,          // red card: the rejection reason
    changeRequest,      // amber banner of a NEED_EDIT booking
    rescheduleRequest,  // amber banner of a NEED_RESCHEDULE booking
    section,            // a titled card of rows
    areaParts,          // the area feedback, journey and readiness (other features' parts)
    accessParts,        // the visitors' badges under "Access Information" (another feature's part)
    actions,            // the action bar
};

// What a row draws beside or instead of its value.
enum class RowPanel {
    none,
    audience,        // target audience chips (the row's `items`)
    technology,      // technology focus chips (`items`: the domains' labels, `icons`: their glyphs)
    fit,             // the fit panel
    answers,         // the questionnaire answers
    attendeesRow,    // discs of the first attendees and the count (`value`)
    attachments,     // the attachments grid (`items`: addresses)
    attendeeCards,   // one card per attendee
    notes,           // one paragraph (`value`)
};

struct InfoRow {
    QString icon;  // icon glyph name
    QString label;
    QString value;
    bool strikethrough = false;
    RowPanel panel = RowPanel::none;
    QStringList items;
    QStringList icons;  // one glyph per item, where the panel draws them
};

// The fit panel of a booking's fit assessment: the score badge ("%s / 25", green when the
// assessment clears the booking, grey otherwise), the verdict's headline and recommended path
// from the verdict table (an unknown verdict shows its code and no path) beside the verdict's
// icon in its colour, and the date it was assessed on.
struct FitPanel {
    QString score;
    QColor scoreColor;
    QString headline;
    QString path;        // empty for a verdict the table does not know
    QColor verdictColor;
    QString verdictIcon;
    QString assessedOn;  // "Assessed on %s"; empty without a date
};

struct DetailsPart {
    DetailsBlock block = DetailsBlock::section;
    QString title;  // a section's heading, a card's or banner's heading
    QString text;   // a card's or banner's text
    QString note;   // a card's small italic line ("Cancelled on …")
    QList<InfoRow> rows;
};

struct VenueAccess {
    QString wifiNetwork;
    QString wifiPassword;
    QString address;
    QString receptionPhone;
    // The build's settings.
    static VenueAccess fromBuild();
};

class BookingDetailsView {
public:
    static QList<DetailsPart> parts(const Booking& booking, const ActionViewer& viewer, const VenueAccess& venue);
    // The name the readiness and the add-to-calendar title use: the trimmed event name when not
    // blank, otherwise the organisation name, otherwise the company name.
    static QString displayName(const Booking& booking);
    // "%s / 25", the verdict's headline … are drawn by the fit panel; this is the count text of
    // the attendees row: "%s people" with no attendees, else "%s of %s".
    static QString attendeesCount(const Booking& booking);
    static FitPanel fitPanel(const FitScore& fit);
};

}  // namespace orvo
