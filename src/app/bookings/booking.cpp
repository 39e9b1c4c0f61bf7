/*
 * Converts a booking between the backend's JSON and the Booking struct, member by member.
 * fromJson() fetches each value by key index and passes it with its key to a reader that checks
 * the type or fills in a default. toJson() builds a narrower body: members such as id, status,
 * endTime, kind, eventDates, techDomains, areaBrief and the approval and rejection details are
 * read but not written. Its output therefore can't stand in for the booking it came from.
 */
#include "bookings/booking.h"

#include "bookings/booking_keys.h"
#include "core/json_fields.h"
#include "core/wire_format.h"

#include <QJsonArray>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// An optional enumeration member: none when missing or null, otherwise the value it names or the
// enumeration's fallback.
template <typename E>
std::optional<E> optionalEnum(const QJsonValue& v)
{
    if (json::isAbsent(v)) return std::nullopt;
    return enumFromJson<E>(v);
}

}  // namespace

// The members id, date, startTime, createdAt and updatedAt go through the required readers, so a
// booking without one of them isn't built. Errors leave as exceptions, and since the struct is
// returned only at the end, a caller never receives a half-filled booking.
Booking Booking::fromJson(const QJsonObject& json)
{
    using namespace booking_keys;
    // The k_ constants index both this lookup and kKeys, so one constant gives a value and the key
    // name that an error message needs.
    const json::Members m(json, kKeys);
// A member's value and its key, as the readers take them.
#define M(name) m[k_##name], kKeys[k_##name]
    Booking b;
    // M(id) expands to two arguments, m[k_id] and kKeys[k_id], so it fits only readers that take a
    // value followed by its key. Calls that need the value alone index m directly.
    b.id = json::requiredString(M(id));
    b.date = json::requiredInstant(M(date));
    b.endDate = json::optionalInstant(M(endDate));
    b.startTime = json::requiredString(M(startTime));
    b.endTime = json::optionalString(M(endTime));
    b.duration = enumFromJson<VisitDuration>(m[k_duration]);
    b.status = enumFromJson<BookingStatus>(m[k_status]);
    b.reviewReason = json::optionalString(M(reviewReason));
    // Without a kind in the JSON, the field keeps whatever value Booking initialises it with.
    if (auto kind = json::optionalString(M(kind))) b.kind = std::move(*kind);
    b.eventName = json::optionalString(M(eventName));
    // The defaults replace only a missing value: no totalDays means 1 day, while an explicit 0
    // stays 0. The two buffers below fall back to 0 in the same way.
    b.totalDays = json::optionalInt(M(totalDays)).value_or(1);
    b.bufferBefore = json::optionalInt(M(bufferBefore)).value_or(0);
    b.bufferAfter = json::optionalInt(M(bufferAfter)).value_or(0);
    b.prepStartDate = json::optionalInstant(M(prepStartDate));
    // Anything other than an array is passed over and leaves the list as Booking initialised it.
    if (const QJsonValue dates = m[k_eventDates]; dates.isArray()) {
        const QJsonArray list = dates.toArray();
        b.eventDates.reserve(list.size());
        for (const QJsonValue& d : list) b.eventDates.append(json::instantOf(json::textForm(d), kKeys[k_eventDates]));
    }
    // Stricter than the members read through optionalEnum(): a present value that isn't a string
    // fails here before it reaches enumFromJson(). A missing or null one leaves the type unset,
    // while the number 5 is an error.
    if (const QJsonValue type = m[k_engagementType]; !json::isAbsent(type)) {
        if (!type.isString()) json::fail(kKeys[k_engagementType], "a string");
        b.engagementType = enumFromJson<EngagementType>(type);
    }
    b.requesterName = json::optionalString(M(requesterName));
    b.employeeId = json::optionalString(M(employeeId));
    b.vertical = optionalEnum<Vertical>(m[k_vertical]);
    b.organizationName = json::optionalString(M(organizationName));
    b.organizationType = optionalEnum<OrganizationType>(m[k_organizationType]);
    b.organizationTypeOther = json::optionalString(M(organizationTypeOther));
    b.organizationDescription = json::optionalString(M(organizationDescription));
    b.objectiveInterest = json::optionalString(M(objectiveInterest));
    // Missing and empty are kept apart: a missing list leaves the field unset and toJson() omits
    // it, while an empty one is stored and goes out as [].
    if (const auto audience = json::optionalList(M(targetAudience))) {
        QList<TargetAudience> values;
        values.reserve(audience->size());
        for (const QJsonValue& a : *audience) values.append(enumFromJson<TargetAudience>(a));
        b.targetAudience = std::move(values);
    }
    if (const auto demos = json::optionalList(M(demoSelections))) b.demoSelections = json::textForms(*demos);
    // A value of the wrong type is ignored for techDomains and areaBrief rather than reported, and
    // the field stays as it was.
    if (const QJsonValue domains = m[k_techDomains]; domains.isArray()) b.techDomains = json::textForms(domains.toArray());
    if (const QJsonValue brief = m[k_areaBrief]; brief.isObject()) b.areaBrief = brief.toObject();
    b.qarnAccount = json::optionalString(M(qarnAccount));
    b.budgetSubmittedAt = json::optionalInstant(M(budgetSubmittedAt));
    // Only the first assessment is kept: from [A, B] the booking takes A, and B isn't looked at.
    // An empty array or another type leaves fit untouched, but a first entry that isn't an object
    // is an error.
    if (const QJsonValue fits = m[k_fitAssessments]; fits.isArray()) {
        const QJsonArray list = fits.toArray();
        if (!list.isEmpty()) {
            if (!list.first().isObject()) json::fail(kKeys[k_fitAssessments], "a list of objects");
            b.fit = FitScore::fromJson(list.first().toObject());
        }
    }
    b.questionnaireAnswers = json::optionalObject(M(questionnaireAnswers));
    b.requiresAlignmentCall = json::optionalBool(M(requiresAlignmentCall));
    // Account and company name become an empty string when missing, because both fields are plain
    // strings that toJson() sends in every body.
    b.accountName = json::optionalString(M(accountName)).value_or(QString());
    b.companyName = json::optionalString(M(companyName)).value_or(QString());
    b.companySector = json::optionalString(M(companySector));
    b.companyVertical = json::optionalString(M(companyVertical));
    b.companySize = json::optionalString(M(companySize));
    b.contactName = json::optionalString(M(contactName));
    b.contactEmail = json::optionalString(M(contactEmail));
    b.contactPhone = json::optionalString(M(contactPhone));
    b.contactPosition = json::optionalString(M(contactPosition));
    b.venue = json::optionalString(M(venue));
    b.expectedAttendees = json::optionalInt(M(expectedAttendees)).value_or(1);
    b.overallTheme = json::optionalString(M(overallTheme));
    b.lastInnovationDay = json::optionalInstant(M(lastInnovationDay));
    b.eventType = optionalEnum<EventType>(m[k_eventType]);
    b.partnerName = json::optionalString(M(partnerName));
    b.dealStatus = optionalEnum<DealStatus>(m[k_dealStatus]);
    b.attachHeadApproval = json::optionalBool(M(attachHeadApproval)).value_or(false);
    if (const auto files = json::optionalList(M(attachments))) b.attachments = json::textForms(*files);
    b.approvedAt = json::optionalInstant(M(approvedAt));
    // The result is dropped, but the call still checks the type, so a malformed value fails the
    // whole booking. The same holds for rejectedById, cancelledById, originalBookingId and
    // rescheduledToId below.
    json::optionalString(M(approvedById));  // accepted, not kept
    b.rejectionReason = json::optionalString(M(rejectionReason));
    b.rejectedAt = json::optionalInstant(M(rejectedAt));
    json::optionalString(M(rejectedById));
    b.previousDate = json::optionalInstant(M(previousDate));
    b.previousStartTime = json::optionalString(M(previousStartTime));
    b.editRequestMessage = json::optionalString(M(editRequestMessage));
    b.rescheduleRequestMessage = json::optionalString(M(rescheduleRequestMessage));
    b.cancellationReason = json::optionalString(M(cancellationReason));
    b.cancelledAt = json::optionalInstant(M(cancelledAt));
    json::optionalString(M(cancelledById));
    json::optionalString(M(originalBookingId));
    json::optionalString(M(rescheduledToId));
    b.interestArea = json::optionalString(M(interestArea));
    b.businessGoal = json::optionalString(M(businessGoal));
    b.additionalNotes = json::optionalString(M(additionalNotes));
    // Each visitor is read by Attendee::fromJson(), which insists on id, name and email.
    if (const auto people = json::optionalList(M(attendees)))
        b.attendees = json::objectList<Attendee>(*people, kKeys[k_attendees], &Attendee::fromJson);
    b.createdById = json::optionalString(M(createdById));
    b.createdAt = json::requiredInstant(M(createdAt));
    b.updatedAt = json::requiredInstant(M(updatedAt));
#undef M
    return b;
}

// An unset type gives a null string, so callers can show or compare the result without testing the
// optional first.
QString Booking::engagementTypeName() const { return engagementType ? enumName(*engagementType) : QString(); }

// insert() writes a member in every body; insertIf() leaves it out when the optional is unset. An
// unset field is therefore absent from the body, not sent as null.
JsonBody Booking::toJson() const
{
    // Days go out as the calendar day of the instant as held ("yyyy-MM-dd"), never converted.
    const auto day = [](const std::optional<QDateTime>& d) -> std::optional<QString> {
        // An instant held as 23:30 UTC on the 10th goes out as the 10th, even where the local day
        // is already the 11th.
        if (!d) return std::nullopt;
        return wireDate(*d);
    };
    // Takes its argument as auto so that one lambda serves every optional enumeration, whatever
    // its type.
    const auto name = [](const auto& e) -> std::optional<QString> {
        if (!e) return std::nullopt;
        return enumName(*e);
    };
    const auto list = [](const std::optional<QStringList>& l) -> std::optional<QJsonArray> {
        // Only an unset list is left out; a set but empty one becomes [].
        if (!l) return std::nullopt;
        return QJsonArray::fromStringList(*l);
    };

    JsonBody body;
    body.insert(u"date"_s, wireDate(date));
    body.insertIf(u"endDate"_s, day(endDate));
    body.insert(u"startTime"_s, startTime);
    body.insert(u"duration"_s, enumName(duration));
    // Defaults filled in while reading go out as real values: a booking read without totalDays is
    // sent with 1, and one without attachHeadApproval with false.
    body.insert(u"totalDays"_s, totalDays);
    body.insert(u"bufferBefore"_s, bufferBefore);
    body.insert(u"bufferAfter"_s, bufferAfter);
    body.insertIf(u"prepStartDate"_s, day(prepStartDate));
    body.insertIf(u"engagementType"_s, name(engagementType));
    body.insertIf(u"requesterName"_s, requesterName);
    body.insertIf(u"employeeId"_s, employeeId);
    body.insertIf(u"vertical"_s, name(vertical));
    body.insertIf(u"organizationName"_s, organizationName);
    body.insertIf(u"organizationType"_s, name(organizationType));
    body.insertIf(u"organizationTypeOther"_s, organizationTypeOther);
    body.insertIf(u"organizationDescription"_s, organizationDescription);
    body.insertIf(u"objectiveInterest"_s, objectiveInterest);
    // Spelled out because each entry needs its wire name: name() takes a single enumeration and
    // list() takes strings.
    if (targetAudience) {
        QJsonArray names;
        for (TargetAudience a : *targetAudience) names.append(enumName(a));
        body.insert(u"targetAudience"_s, names);
    }
    body.insertIf(u"demoSelections"_s, list(demoSelections));
    body.insertIf(u"questionnaireAnswers"_s, questionnaireAnswers);
    body.insertIf(u"requiresAlignmentCall"_s, requiresAlignmentCall);
    body.insert(u"accountName"_s, accountName);
    body.insert(u"companyName"_s, companyName);
    body.insertIf(u"companySector"_s, companySector);
    body.insertIf(u"companyVertical"_s, companyVertical);
    body.insertIf(u"companySize"_s, companySize);
    body.insertIf(u"contactName"_s, contactName);
    body.insertIf(u"contactEmail"_s, contactEmail);
    body.insertIf(u"contactPhone"_s, contactPhone);
    body.insertIf(u"contactPosition"_s, contactPosition);
    body.insertIf(u"venue"_s, venue);
    body.insert(u"expectedAttendees"_s, expectedAttendees);
    body.insertIf(u"overallTheme"_s, overallTheme);
    body.insertIf(u"lastInnovationDay"_s, day(lastInnovationDay));
    body.insertIf(u"eventType"_s, name(eventType));
    body.insertIf(u"partnerName"_s, partnerName);
    body.insertIf(u"dealStatus"_s, name(dealStatus));
    body.insert(u"attachHeadApproval"_s, attachHeadApproval);
    body.insertIf(u"attachments"_s, list(attachments));
    body.insertIf(u"interestArea"_s, interestArea);
    body.insertIf(u"businessGoal"_s, businessGoal);
    body.insertIf(u"additionalNotes"_s, additionalNotes);
    if (attendees) {
        QJsonArray people;
        // Attendee::toJson() omits the visitor's id and short code, so visitors read from the
        // backend are sent back without them.
        for (const Attendee& a : *attendees) people.append(a.toJson().toObject());
        body.insert(u"attendees"_s, people);
    }
    return body;
}

}  // namespace orvo
