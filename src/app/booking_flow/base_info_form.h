#pragma once

#include "booking_flow/time_window.h"
#include "core/json_body.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

struct Booking;

// The base information step's state and rules, without widgets: who requests, for which
// organisation and audience, which technology domains, the area brief, and the days and hours; how
// it starts from a map, what Next checks, the base-information map it hands over and the partial
// snapshot it leaves in the draft.
struct BaseInfoForm {
    // Set by the step from the flow: an event shows other fields and carries fixed values.
    bool event = false;
    // The engagement's occupancy takes half a day (an Orvo Visit): one day, the morning by default.
    bool halfDay = false;

    QString requesterName;
    QString employeeId;
    QString organizationName;
    QString organizationTypeOther;
    QString organizationDescription;
    QString objectiveInterest;
    QString eventName;
    std::optional<QString> vertical;
    std::optional<QString> organizationType;
    // Chosen target-audience labels (English keys), in the order chosen.
    QStringList audience;
    // Target-audience names the booking or draft carries that no label shows (PARTNERS, STUDENTS,
    // …): the form cannot show or change them, so they are kept and sent back as they came.
    QStringList unlabelledAudience;
    // Chosen technology-domain keys, in the order chosen.
    QStringList techDomains;
    JsonBody areaBrief;
    QList<QDate> days;
    std::optional<TimeWindow> window;

    // The five organisation types (bookings/organization_types.h) and the five audience labels, in their order.
    static const QStringList& organizationTypes();
    static const QStringList& audienceLabels();
    // The TargetAudience name a label is sent as; OTHER for an unknown label.
    static QString audienceName(const QString& label);
    // The first label sent as `name`; none for OTHER and unknown names.
    static std::optional<QString> audienceLabel(const QString& name);
    // The draft keeps the labels chosen besides their names, so that a label sharing its name with
    // another ("Innovation Team" and "Business Leaders") comes back as itself. Not sent.
    static QString draftLabelsKey();

    // The form for `kind` ("EVENT" or "ENGAGEMENT") and `engagementType`, half-day or not by the
    // occupancy rule.
    static BaseInfoForm forFlow(bool event, const std::optional<QString>& engagementType);

    // Takes what it can from a base-information map (a resumed draft, an edit's seed); values of the
    // wrong shape are ignored key by key.
    void applyInitial(const JsonBody& initial);

    // Morning in half-day mode, else All day.
    TimeWindow defaultWindow() const;
    TimeWindow effectiveWindow() const { return window.value_or(defaultWindow()); }
    QList<QDate> sortedDays() const;

    // The failed checks of Next: field name ("eventName", "requesterName", "employeeId",
    // "vertical", "organizationName", "organizationType", "organizationTypeOther",
    // "targetAudience") to its English message key.
    QMap<QString, QString> check() const;
    // What is missing about days and hours, as an English message key; none when they are fine.
    std::optional<QString> scheduleProblem() const;

    // The base-information map, keys in their documented order.
    JsonBody toMap() const;
    // Only what has been filled, without the event's fixed values.
    JsonBody partial() const;

    // The dates of the first and following days of a map ("eventDates" or "date").
    static QList<QDate> daysOf(const JsonBody& map);
};

// The base information an edit starts from: what the booking holds now, its days and hours
// included, so that the user need not pick them again.
JsonBody editBaseInfoSeed(const Booking& booking);

}  // namespace orvo
