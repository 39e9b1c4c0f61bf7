/*
 * Builds the details drawer as an ordered list of parts, each a block kind with optional heading,
 * text, note and rows. The main function walks the booking from top to bottom and adds a part
 * where the status, the viewer's role or the data call for it; the small helpers above it
 * translate headings and labels, and BookingDetailsFormat words the values. Rows that need more
 * than an icon, a label and a value name a panel kind. Nothing is drawn or stored here, so the
 * same booking, viewer, venue and language give the same list.
 */
#include "bookings/booking_details_view.h"

#include "bookings/booking_details_format.h"
#include "bookings/fit_verdict.h"
#include "bookings/technology_domains.h"
#include "core/l10n/l10n.h"

#include <orvo/build_settings.h>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

using F = BookingDetailsFormat;

// Treats an empty text like a missing one, so no row appears with a label and nothing beside it.
bool present(const std::optional<QString>& value) { return value && !value->isEmpty(); }

QString stamp(const QDateTime& when) { return F::formatDate(when, u"MMM d, yyyy - HH:mm"_s); }

// Takes the untranslated key and translates it here. A heading that is already translated, such as
// one with a count in it, has to go through part() instead.
DetailsPart section(const QString& titleKey, QList<InfoRow> rows = {})
{
    return DetailsPart{DetailsBlock::section, tr(titleKey), {}, {}, std::move(rows)};
}

InfoRow row(const QString& icon, const QString& labelKey, const QString& value)
{
    // Only the label is translated; the value is taken as it comes, so callers translate fixed
    // wording themselves and pass the booking's own data unchanged.
    return InfoRow{icon, tr(labelKey), value, false, RowPanel::none, {}, {}};
}

// A part of `kind` with its heading, text and note (each empty when not given) and no rows.
DetailsPart part(DetailsBlock kind, const QString& title = {}, const QString& text = {}, const QString& note = {})
{
    return DetailsPart{kind, title, text, note, {}};
}

}  // namespace

VenueAccess VenueAccess::fromBuild()
{
    // The values are constants of the build, read as UTF-8, so changing the guest network or the
    // address takes a new build.
    return VenueAccess{QString::fromUtf8(build::kGuestWifiNetwork), QString::fromUtf8(build::kGuestWifiPassword),
                       QString::fromUtf8(build::kVenueAddress), QString::fromUtf8(build::kVenueReceptionPhone)};
}

QString BookingDetailsView::displayName(const Booking& booking)
{
    // The event name is trimmed both for the test and for the result, so a name of blanks falls
    // through to the organization and then to the company name, which is returned even when empty.
    if (booking.eventName && !booking.eventName->trimmed().isEmpty()) return booking.eventName->trimmed();
    if (booking.organizationName && !booking.organizationName->isEmpty()) return *booking.organizationName;
    return booking.companyName;
}

QString BookingDetailsView::attendeesCount(const Booking& booking)
{
    const int count = booking.attendees ? int(booking.attendees->size()) : 0;
    // With nobody listed only the expected number is shown, such as "30 people"; with 12 listed it
    // becomes "12 of 30". A missing list and an empty one read the same.
    if (count == 0) return trArgs(u"%s people"_s, {booking.expectedAttendees});
    return trArgs(u"%s of %s"_s, {count, booking.expectedAttendees});
}

FitPanel BookingDetailsView::fitPanel(const FitScore& fit)
{
    FitPanel out;
    out.score = trArgs(u"%s / 25"_s, {fit.totalScore});
    // The score's colour follows canProceed, while the headline, the verdict colour and the icon
    // follow the verdict text, so the two colours can differ.
    out.scoreColor = FitVerdict::scoreColor(fit.canProceed);
    const std::optional<FitVerdict> verdict = FitVerdict::find(fit.verdict);
    // A verdict that find() does not know is shown as its raw text, and the path then keeps its
    // default value.
    out.headline = verdict ? verdict->headline() : fit.verdict;
    if (verdict) out.path = verdict->path();
    out.verdictColor = FitVerdict::colorOf(fit.verdict);
    out.verdictIcon = FitVerdict::iconOf(fit.verdict);
    if (fit.createdAt) out.assessedOn = trArgs(u"Assessed on %s"_s, {F::formatDate(*fit.createdAt, u"MMM d, yyyy"_s)});
    return out;
}

QList<DetailsPart> BookingDetailsView::parts(const Booking& b, const ActionViewer& viewer, const VenueAccess& venue)
{
    using S = BookingStatus;
    QList<DetailsPart> out;
    out.append(part(DetailsBlock::status));

    // The cancellation and rejection blocks exist to show a reason, so without one the part is
    // left out and the status alone tells the outcome. The note with the date is optional.
    if (b.status == S::CANCELLED && b.cancellationReason) {
        out.append(part(DetailsBlock::cancellation, tr(u"Cancellation Reason"_s), *b.cancellationReason,
                        b.cancelledAt ? trArgs(u"Cancelled on %s"_s, {stamp(*b.cancelledAt)}) : QString()));
    }
    if (b.status == S::NOT_APPROVED && b.rejectionReason) {
        out.append(part(DetailsBlock::rejection, tr(u"Rejection Reason"_s), *b.rejectionReason,
                        b.rejectedAt ? trArgs(u"Rejected on %s"_s, {stamp(*b.rejectedAt)}) : QString()));
    }
    // Unlike the blocks above, a change request is shown even without a message, because the owner
    // has to act on it; a missing or empty message is replaced by a general request. The
    // reschedule block works the same way.
    if (b.status == S::NEED_EDIT) {
        out.append(part(DetailsBlock::changeRequest, tr(u"Change request from manager"_s),
                        present(b.editRequestMessage)
                            ? *b.editRequestMessage
                            : tr(u"Please review and make the necessary changes to this booking."_s)));
    }
    if (b.status == S::NEED_RESCHEDULE) {
        out.append(part(DetailsBlock::rescheduleRequest, tr(u"Manager requested reschedule"_s),
                        present(b.rescheduleRequestMessage)
                            ? *b.rescheduleRequestMessage
                            : tr(u"Please reschedule this booking to a different date/time."_s)));
    }

    DetailsPart requester = section(u"Requester Information"_s);
    if (present(b.requesterName)) requester.rows << row(u"person"_s, u"Name"_s, *b.requesterName);
    if (present(b.employeeId)) requester.rows << row(u"badge"_s, u"Employee ID"_s, *b.employeeId);
    if (b.vertical) requester.rows << row(u"category"_s, u"Vertical"_s, F::formatEnum(enumName(*b.vertical)));
    // The append copies the part, so its rows must be complete by now; a row added to the local
    // variable afterwards would not show. The section is added even when it has no rows.
    out.append(requester);

    // Uses the same blank test and trimming as displayName(), so this section appears exactly when
    // the drawer's name comes from the event.
    if (b.eventName && !b.eventName->trimmed().isEmpty())
        out.append(section(u"Event"_s, {row(u"celebration"_s, u"Name"_s, b.eventName->trimmed())}));

    DetailsPart organization = section(u"Organization Information"_s);
    if (present(b.organizationName)) organization.rows << row(u"business"_s, u"Organization"_s, *b.organizationName);
    if (b.organizationType)
        organization.rows << row(u"domain"_s, u"Type"_s, F::formatEnum(enumName(*b.organizationType)));
    if (present(b.organizationTypeOther))
        organization.rows << row(u"edit_note"_s, u"Type (Other)"_s, *b.organizationTypeOther);
    if (present(b.organizationDescription))
        organization.rows << row(u"description"_s, u"Description"_s, *b.organizationDescription);
    out.append(organization);

    DetailsPart engagement = section(u"Engagement Details"_s);
    const QString typeName = b.engagementType ? enumName(*b.engagementType) : QString();
    engagement.rows << row(u"workspaces"_s, u"Engagement Type"_s,
                           F::formatEnum(b.engagementType ? typeName : tr(u"Not specified"_s)));
    // Without an engagement type this row falls back to ORVO_VISIT, worded "Orvo Visit", while the
    // row above says that none was specified.
    engagement.rows << row(u"event"_s, u"Engagement"_s, F::formatEnum(b.engagementType ? typeName : u"ORVO_VISIT"_s));
    if (present(b.objectiveInterest))
        engagement.rows << row(u"flag"_s, u"Objective / Interest"_s, *b.objectiveInterest);
    if (b.targetAudience && !b.targetAudience->isEmpty()) {
        InfoRow chips = row(u"groups"_s, u"Target Audience"_s, QString());
        chips.panel = RowPanel::audience;
        // The names travel in the row's items for the audience panel to show, which is why the
        // row's own value stays empty.
        for (TargetAudience a : *b.targetAudience) chips.items << F::formatEnum(enumName(a));
        engagement.rows << chips;
    }
    out.append(engagement);

    if (b.fit) {
        DetailsPart fit = section(u"Orvo Fit Assessment"_s);
        InfoRow panel;
        // The row only marks where the fit panel goes; its contents come from fitPanel() and are
        // not stored in the row.
        panel.panel = RowPanel::fit;
        fit.rows << panel;
        out.append(fit);
    }
    if (b.techDomains && !b.techDomains->isEmpty()) {
        DetailsPart tech = section(u"Technology focus"_s);
        InfoRow panel;
        panel.panel = RowPanel::technology;
        for (const QString& key : *b.techDomains) {
            const std::optional<TechnologyDomain> domain = TechnologyDomain::find(key);
            // Each key adds one item and one icon, so the two lists stay the same length and match
            // by index. A key that is not known keeps its raw text and gets the general icon
            // instead of being dropped.
            panel.items << (domain ? tr(domain->label) : key);
            panel.icons << (domain ? domain->icon : TechnologyDomain::unknownIcon());
        }
        tech.rows << panel;
        out.append(tech);
    }
    // Either value opens the section. An account without a submission date gives the account and
    // "Not sent yet"; a date without an account gives only the "Sent on" row.
    if (b.qarnAccount || b.budgetSubmittedAt) {
        DetailsPart budget = section(u"Budget"_s);
        if (b.qarnAccount) budget.rows << row(u"account_balance"_s, u"QARN account"_s, *b.qarnAccount);
        if (b.budgetSubmittedAt)
            budget.rows << row(u"task_alt"_s, u"Proposal"_s,
                               trArgs(u"Sent on %s"_s, {F::formatDate(*b.budgetSubmittedAt, u"MMM d, yyyy"_s)}));
        else
            budget.rows << row(u"pending"_s, u"Proposal"_s, tr(u"Not sent yet"_s));
        out.append(budget);
    }
    // Tests only that the answers are there, so an empty set of answers still gets its section.
    if (b.questionnaireAnswers) {
        DetailsPart answers = section(u"Questionnaire Answers"_s);
        InfoRow panel;
        panel.panel = RowPanel::answers;
        answers.rows << panel;
        out.append(answers);
    }

    DetailsPart visit = section(u"Visit Details"_s);
    visit.rows << row(u"calendar_today"_s, u"Date"_s, F::formatDate(b.date, u"dddd, MMMM d, yyyy"_s));
    // A single event date would only repeat the Date row above, so the list of days starts at two,
    // for example "Mar 3 · Mar 4".
    if (b.eventDates.size() >= 2) {
        QStringList days;
        for (const QDateTime& day : b.eventDates) days << F::formatDate(day, u"MMM d"_s);
        visit.rows << row(u"date_range"_s, u"All days"_s, days.join(u" · "_s));
    }
    // Old values go directly below the current ones and are struck through, so a reader sees the
    // new date or time first and what it replaced next.
    if (b.previousDate) {
        InfoRow previous = row(u"history"_s, u"Previous Date"_s, F::formatDate(*b.previousDate, u"MMM d, yyyy"_s));
        previous.strikethrough = true;
        visit.rows << previous;
    }
    visit.rows << row(u"schedule"_s, u"Time"_s, F::scheduleText(b));
    if (b.previousStartTime) {
        InfoRow previous = row(u"history"_s, u"Previous Time"_s, *b.previousStartTime);
        previous.strikethrough = true;
        visit.rows << previous;
    }
    // A booking that takes whole days has no useful length in hours, so its duration row is left
    // out.
    if (!F::takesWholeDays(b)) visit.rows << row(u"timer"_s, u"Duration"_s, F::formatEnum(enumName(b.duration)));
    if (b.isEvent())
        visit.rows << row(u"celebration"_s, u"Type"_s, tr(u"Event at Orvo"_s));
    else
        visit.rows << row(u"event"_s, u"Engagement"_s, F::formatEnum(b.engagementType ? typeName : u"ORVO_VISIT"_s));
    // No row appears for a booking that is not open or for a code without wording, since the
    // format function returns nothing for both.
    if (const auto reason = F::reviewReasonText(b)) visit.rows << row(u"info"_s, u"In review because"_s, *reason);
    InfoRow attendeesRow = row(u"people"_s, u"Attendees"_s, attendeesCount(b));
    // The panel kind sets this row apart from plain ones although it carries an ordinary label and
    // value; the people themselves follow in their own section further down.
    attendeesRow.panel = RowPanel::attendeesRow;
    visit.rows << attendeesRow;
    if (b.venue) visit.rows << row(u"place"_s, u"Venue"_s, *b.venue);
    if (b.overallTheme) visit.rows << row(u"lightbulb"_s, u"Theme"_s, *b.overallTheme);
    out.append(visit);

    // Only an event type or a deal status opens this section. A partner name or the approval flag
    // appears inside it but does not bring it up alone.
    if (b.eventType || b.dealStatus) {
        DetailsPart deal = section(u"Event & Deal Information"_s);
        if (b.eventType)
            deal.rows << row(u"event_note"_s, u"Event Type"_s,
                             *b.eventType == EventType::ZUV ? tr(u"Internal"_s) : F::formatEnum(enumName(*b.eventType)));
        if (b.partnerName) deal.rows << row(u"handshake"_s, u"Partner"_s, *b.partnerName);
        if (b.dealStatus) deal.rows << row(u"monetization_on"_s, u"Deal Status"_s, F::formatEnum(enumName(*b.dealStatus)));
        deal.rows << row(u"verified"_s, u"Attach Head Approval"_s,
                         b.attachHeadApproval ? tr(u"Required"_s) : tr(u"Not Required"_s));
        out.append(deal);
    }
    if (b.attachments && !b.attachments->isEmpty()) {
        // Built with part() because the heading already holds the translated text with its count,
        // and section() would translate it a second time.
        DetailsPart files = part(DetailsBlock::section, trArgs(u"Attachments (%s)"_s, {b.attachments->size()}));
        InfoRow grid;
        grid.panel = RowPanel::attachments;
        grid.items = *b.attachments;
        files.rows << grid;
        out.append(files);
    }
    // Carries nothing but its kind and is added for each booking, so it fixes the place of the
    // area parts between the attachments and the attendees.
    out.append(part(DetailsBlock::areaParts));
    if (b.attendees && !b.attendees->isEmpty()) {
        DetailsPart people = part(DetailsBlock::section, trArgs(u"Attendees (%s)"_s, {b.attendees->size()}));
        InfoRow cards;
        cards.panel = RowPanel::attendeeCards;
        // The row carries no attendee data, only the panel kind; the heading's count is the number
        // of listed people, not the expected number.
        people.rows << cards;
        out.append(people);
    }
    if (present(b.additionalNotes)) {
        DetailsPart notes = section(u"Additional Notes"_s);
        InfoRow paragraph;
        paragraph.panel = RowPanel::notes;
        paragraph.value = *b.additionalNotes;
        notes.rows << paragraph;
        out.append(notes);
    }
    // The guest network, its password and the reception number enter the list only for an approved
    // booking; for other statuses the venue values are not used at all.
    if (b.status == S::APPROVED) {
        DetailsPart access = section(u"Access Information"_s, {row(u"wifi"_s, u"WiFi Network"_s, venue.wifiNetwork)});
        // A build without a guest password shows no empty row.
        if (!venue.wifiPassword.isEmpty()) access.rows << row(u"key"_s, u"WiFi Password"_s, venue.wifiPassword);
        access.rows << row(u"location_on"_s, u"Location"_s, venue.address)
                    << row(u"login"_s, u"Check-in"_s, tr(u"Please arrive 15 minutes early"_s))
                    << row(u"call"_s, u"Reception"_s, venue.receptionPhone);
        out.append(access);
        // Follows the access section under the same condition, so both come and go together with
        // the approval.
        out.append(part(DetailsBlock::accessParts));
    }
    // Depends on the ADMIN role itself, not on isStaff(), so other staff roles do not get these
    // rows.
    if (viewer.role == UserRole::ADMIN) {
        DetailsPart meta = section(u"Metadata"_s);
        meta.rows << row(u"add_circle"_s, u"Created"_s, stamp(b.createdAt));
        meta.rows << row(u"update"_s, u"Updated"_s, stamp(b.updatedAt));
        if (b.approvedAt) meta.rows << row(u"check_circle"_s, u"Approved"_s, stamp(*b.approvedAt));
        // Filled in directly instead of through row(), which would pass the label "ID" to the
        // translation. Only the first 8 characters of a longer id are shown, so the text can be
        // too short to look a booking up by.
        meta.rows << InfoRow{u"tag"_s, u"ID"_s, b.id.size() > 8 ? b.id.left(8) : b.id, false, RowPanel::none, {}, {}};
        out.append(meta);
    }
    // Added last for each viewer, even one who is offered no action; which buttons appear is
    // decided by BookingActions::rows().
    out.append(part(DetailsBlock::actions));
    return out;
}

}  // namespace orvo
