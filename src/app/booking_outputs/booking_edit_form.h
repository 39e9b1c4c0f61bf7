#pragma once

#include "core/json_body.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

struct Attendee;
struct Booking;

// One attendee being edited in the one-screen edit form (AttendeeFormData in the original design).
struct AttendeeFields {
    QString name;
    QString email;
    QString role;
    QString position;

    static AttendeeFields fromAttendee(const Attendee& attendee);
    // Always the four keys: name and email trimmed, role and position trimmed or null when blank.
    JsonBody toJson() const;
};

// The state of the older one-screen form that edits an engagement booking: its base information,
// attendees and, for innovation exchanges and hackathons, the answers to five fixed questions.
// Date, start time and engagement type are shown or carried over, never changed.
struct BookingEditForm {
    enum class Step { baseInformation, questionnaire };

    QString bookingId;
    Step step = Step::baseInformation;
    QString engagementType = QStringLiteral("ORVO_VISIT");
    QString requesterName;
    QString employeeId;
    QString organizationName;
    QString organizationTypeOther;
    QString organizationDescription;
    QString objectiveInterest;
    std::optional<QString> vertical;          // a vertical code
    std::optional<QString> organizationType;  // an organisation type code
    QStringList targetAudience;               // codes in the order chosen
    QList<AttendeeFields> attendees;
    QMap<QString, QString> answers;  // exactly q1..q5

    static constexpr int kMaxNewAttendees = 3;

    static BookingEditForm fromBooking(const Booking& booking);

    bool questionnaireRequired() const;
    bool otherTypeShown() const;  // "Specify Organization Type" while the type is OTHER
    bool canAddAttendee() const { return attendees.size() < kMaxNewAttendees; }
    bool answersComplete() const;
    // The PATCH body, keys in the documented order.
    JsonBody body() const;
};

// The form's field rules and value lists. Each check gives the English key of its message, or an
// empty text when the value passes.
namespace EditFormRules {

QString requesterNameError(const QString& value);
QString employeeIdError(const QString& value);
QString verticalError(const std::optional<QString>& value);
QString organizationNameError(const QString& value);
QString organizationTypeError(const std::optional<QString>& value);
QString organizationTypeOtherError(const BookingEditForm& form);
QString attendeeNameError(const QString& value);
QString attendeeEmailError(const QString& value);
// The e-mail pattern of the form, as typed (no trimming): word characters, "." and "-", "@",
// dot-ended labels and a last label of two or more.
bool isValidEmail(const QString& value);

// Every check of the base information step, the attendees of `checkedAttendees` included (the
// cards that are open on screen); true when all pass.
bool baseInformationValid(const BookingEditForm& form, const QList<int>& checkedAttendees);

// Codes and their English labels, in display order (the organisation types:
// bookings/organization_types.h).
const QList<std::pair<QString, QString>>& verticals();
const QStringList& audienceCodes();
// An audience code as a label, not looked up: "MIDDLE_MANAGEMENT" → "Middle Management".
QString audienceLabel(const QString& code);
// The five questions: keys q1..q5 and their English texts.
const QList<std::pair<QString, QString>>& questions();

}  // namespace EditFormRules

}  // namespace orvo
