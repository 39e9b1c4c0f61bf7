#pragma once

// The members of a booking object, shared by its two decoders (booking.cpp and booking_list.cpp).
#include "core/json_fields.h"

#include <QLatin1StringView>
#include <array>

namespace orvo::booking_keys {

// Every key a booking may hold, in ascending order: a booking has some seventy members, so they
// are collected in one pass over the object (json::Members) rather than searched one by one, and
// the reader of booking lists finds them by their bytes.
#define ORVO_BOOKING_KEYS(X) \
    X(accountName) X(additionalNotes) X(approvedAt) X(approvedById) X(areaBrief) X(attachHeadApproval) X(attachments) \
    X(attendees) X(budgetSubmittedAt) X(bufferAfter) X(bufferBefore) X(businessGoal) X(cancellationReason) \
    X(cancelledAt) X(cancelledById) X(companyName) X(companySector) X(companySize) X(companyVertical) X(contactEmail) \
    X(contactName) X(contactPhone) X(contactPosition) X(createdAt) X(createdById) X(date) X(dealStatus) \
    X(demoSelections) X(duration) X(editRequestMessage) X(employeeId) X(endDate) X(endTime) X(engagementType) \
    X(eventDates) X(eventName) X(eventType) X(expectedAttendees) X(fitAssessments) X(id) X(interestArea) X(kind) \
    X(lastInnovationDay) X(objectiveInterest) X(organizationDescription) X(organizationName) X(organizationType) \
    X(organizationTypeOther) X(originalBookingId) X(overallTheme) X(partnerName) X(prepStartDate) X(previousDate) \
    X(previousStartTime) X(qarnAccount) X(questionnaireAnswers) X(rejectedAt) X(rejectedById) X(rejectionReason) \
    X(requesterName) X(requiresAlignmentCall) X(rescheduleRequestMessage) X(rescheduledToId) X(reviewReason) \
    X(startTime) X(status) X(targetAudience) X(techDomains) X(totalDays) X(updatedAt) X(venue) X(vertical)

enum Key : int {
#define ORVO_KEY_ID(name) k_##name,
    ORVO_BOOKING_KEYS(ORVO_KEY_ID)
#undef ORVO_KEY_ID
    kKeyCount
};

constexpr std::array<QLatin1StringView, kKeyCount> kKeys{
#define ORVO_KEY_NAME(name) QLatin1StringView(#name),
    ORVO_BOOKING_KEYS(ORVO_KEY_NAME)
#undef ORVO_KEY_NAME
};
static_assert(json::isSorted(kKeys), "booking keys must stay in ascending order");

}  // namespace orvo::booking_keys
