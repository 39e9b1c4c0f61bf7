#pragma once

#include "bookings/attendee.h"
#include "bookings/booking_enums.h"
#include "bookings/fit_score.h"
#include "core/json_body.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// An engagement or event booking as the backend sends it. An immutable value: a booking that
// changes on the backend is decoded again and replaces the old record.
//
// Instants keep what the parse gives: a text with a zone is a UTC instant, one without a zone
// (or a date alone) a local one; nothing converts between the two.
struct Booking {
    QString id;
    QDateTime date;  // the (first) day of the booking
    std::optional<QDateTime> endDate;  // the last day of a booking of several days
    QString startTime;  // "HH:mm"
    std::optional<QString> endTime;  // "HH:mm"
    VisitDuration duration = VisitDuration::ONE_HOUR;
    BookingStatus status = BookingStatus::CREATED;
    // Why the booking is under review: "NEW", "DATA_EDITED", "EDIT_RESPONSE", "DATE_CHANGED", "RESCHEDULED".
    std::optional<QString> reviewReason;
    QString kind = enumName(BookingKind::ENGAGEMENT);  // the wire's text; "EVENT" for an internal event
    std::optional<QString> eventName;
    int totalDays = 1;
    int bufferBefore = 0;
    int bufferAfter = 0;
    std::optional<QDateTime> prepStartDate;
    QList<QDateTime> eventDates;
    std::optional<EngagementType> engagementType;
    std::optional<QString> requesterName;
    std::optional<QString> employeeId;
    std::optional<Vertical> vertical;
    std::optional<QString> organizationName;
    std::optional<OrganizationType> organizationType;
    std::optional<QString> organizationTypeOther;  // the organisation type in words when it is OTHER
    std::optional<QString> organizationDescription;
    std::optional<QString> objectiveInterest;
    std::optional<QList<TargetAudience>> targetAudience;
    std::optional<QStringList> demoSelections;
    std::optional<QStringList> techDomains;
    std::optional<QJsonObject> areaBrief;  // the booking flow's brief per approval area, unchanged
    std::optional<QString> qarnAccount;  // the funding account the budget was sent to
    std::optional<QDateTime> budgetSubmittedAt;
    std::optional<FitScore> fit;  // the first element of "fitAssessments"
    std::optional<QJsonObject> questionnaireAnswers;  // by question id
    std::optional<bool> requiresAlignmentCall;
    QString accountName;
    QString companyName;
    std::optional<QString> companySector;
    std::optional<QString> companyVertical;
    std::optional<QString> companySize;
    std::optional<QString> contactName;
    std::optional<QString> contactEmail;
    std::optional<QString> contactPhone;
    std::optional<QString> contactPosition;
    std::optional<QString> venue;
    int expectedAttendees = 1;
    std::optional<QString> overallTheme;
    std::optional<QDateTime> lastInnovationDay;
    std::optional<EventType> eventType;
    std::optional<QString> partnerName;
    std::optional<DealStatus> dealStatus;
    bool attachHeadApproval = false;
    std::optional<QStringList> attachments;  // addresses of attached files
    std::optional<QDateTime> approvedAt;
    std::optional<QString> rejectionReason;
    std::optional<QDateTime> rejectedAt;
    std::optional<QDateTime> previousDate;  // the date before the last reschedule
    std::optional<QString> previousStartTime;
    std::optional<QString> editRequestMessage;  // what a manager asked to change
    std::optional<QString> rescheduleRequestMessage;  // why a manager asked for a new date
    std::optional<QString> cancellationReason;
    std::optional<QDateTime> cancelledAt;
    std::optional<QString> interestArea;
    std::optional<QString> businessGoal;
    std::optional<QString> additionalNotes;
    std::optional<QList<Attendee>> attendees;
    std::optional<QString> createdById;  // the owner
    QDateTime createdAt;
    QDateTime updatedAt;

    // Throws FormatException when a required member is missing, a member has the wrong JSON type,
    // or a date does not parse. Names outside an enumeration fall back and never fail.
    static Booking fromJson(const QJsonObject& json);
    // The request form of the booking, keys in the documented order (see booking.cpp).
    JsonBody toJson() const;

    bool isEvent() const { return enumFromName<BookingKind>(kind) == BookingKind::EVENT; }
    // The engagement type's wire name, empty when there is none.
    QString engagementTypeName() const;

    bool operator==(const Booking&) const = default;
};

}  // namespace orvo
