/*
 * Holds what the requester enters about a visit or an event and converts it between form fields
 * and the booking's JSON keys. forFlow comes first, since it sets halfDay, on which the default
 * hours depend; applyInitial then fills the fields from a map such as the one editBaseInfoSeed
 * builds. check and scheduleProblem say what is still missing, partial writes only what is filled
 * in and toMap the full form. Audience is kept as labels but sent as names, and some labels share
 * a name, so the labels travel beside the names to be restored.
 */
#include "booking_flow/base_info_form.h"

#include "booking_flow/verticals.h"
#include "bookings/booking.h"
#include "bookings/booking_enums.h"
#include "bookings/occupied_days.h"
#include "bookings/organization_types.h"
#include "core/machine_date.h"

#include <QJsonArray>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

const QString kEngagement = u"ENGAGEMENT"_s;
const QString kEvent = u"EVENT"_s;

QJsonArray textArray(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

// "HH:mm" (or "H:m") read as a time; none when it is not two whole numbers around ":".
std::optional<QTime> timeOf(const QJsonValue& value)
{
    if (!value.isString() || !value.toString().contains(u':')) return std::nullopt;
    // Only the first two parts count, so "9:5" gives 09:05 and "14:30:00" gives 14:30. Hours or
    // minutes out of range, as in "24:00", fail isValid() below.
    const QStringList parts = value.toString().split(u':');
    bool okH = false, okM = false;
    const int h = parts.value(0).trimmed().toInt(&okH);
    const int m = parts.value(1).trimmed().toInt(&okM);
    if (!okH || !okM) return std::nullopt;
    const QTime t(h, m);
    if (!t.isValid()) return std::nullopt;
    return t;
}

// A date or a date-time text reduced to its calendar date.
std::optional<QDate> dateOf(const QJsonValue& value)
{
    if (!value.isString()) return std::nullopt;
    const QString text = value.toString().trimmed();
    QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    // A longer text must parse as a date-time as a whole, so "2025-03-01 junk" gives no date
    // although its first ten characters would. The day is taken as written, without a shift to
    // local time: "2025-03-01T23:30:00Z" stays 1 March.
    if (text.size() > 10) {
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (dt.isValid()) d = dt.date();
        else if (!QDateTime::fromString(text, Qt::ISODate).isValid()) return std::nullopt;
    }
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace

const QStringList& BaseInfoForm::organizationTypes()
{
    static const QStringList list = [] {
        QStringList keys;
        for (const OrganizationTypeOption& option : organizationTypeOptions()) keys.append(option.key);
        return keys;
    }();
    return list;
}

const QStringList& BaseInfoForm::audienceLabels()
{
    static const QStringList list{u"C-Level"_s, u"Technology Leaders"_s, u"Business Leaders"_s, u"Innovation Team"_s,
                                  u"Technical Team"_s};
    return list;
}

QString BaseInfoForm::audienceName(const QString& label)
{
    // Matched to audienceLabels() by position, so both lists must keep the same length and order.
    // "Technology Leaders" and "Technical Team" share TECHNICAL_TEAM, "Business Leaders" and
    // "Innovation Team" share MIDDLE_MANAGEMENT.
    static const QStringList names{u"EXECUTIVES"_s, u"TECHNICAL_TEAM"_s, u"MIDDLE_MANAGEMENT"_s,
                                   u"MIDDLE_MANAGEMENT"_s, u"TECHNICAL_TEAM"_s};
    const qsizetype i = audienceLabels().indexOf(label);
    return i < 0 ? u"OTHER"_s : names.at(i);
}

// The first label with that name wins, so TECHNICAL_TEAM gives "Technology Leaders" and never
// "Technical Team". A name that belongs to no label, such as OTHER, gives none.
std::optional<QString> BaseInfoForm::audienceLabel(const QString& name)
{
    for (const QString& label : audienceLabels())
        if (audienceName(label) == name) return label;
    return std::nullopt;
}

QString BaseInfoForm::draftLabelsKey()
{
    return u"targetAudienceLabels"_s;
}

BaseInfoForm BaseInfoForm::forFlow(bool event, const std::optional<QString>& engagementType)
{
    BaseInfoForm form;
    form.event = event;
    form.halfDay = !ruleFor(engagementType.value_or(QString()), event ? kEvent : kEngagement).wholeDay;
    return form;
}

TimeWindow BaseInfoForm::defaultWindow() const
{
    // The presets are picked by position, the first for a half day and the third otherwise, so the
    // order of timePresets() matters here.
    return timePresets().at(halfDay ? 0 : 2).window;
}

QList<QDate> BaseInfoForm::sortedDays() const
{
    QList<QDate> out = days;
    std::sort(out.begin(), out.end());
    return out;
}

QList<QDate> BaseInfoForm::daysOf(const JsonBody& map)
{
    QList<QDate> out;
    const QJsonValue dates = map.value(u"eventDates"_s);
    // A non-empty eventDates wins over date, even when none of its elements can be read;
    // unreadable ones are skipped.
    if (dates.isArray() && !dates.toArray().isEmpty()) {
        for (const QJsonValue& v : dates.toArray())
            if (const auto d = dateOf(v)) out << *d;
        std::sort(out.begin(), out.end());
    } else if (const auto d = dateOf(map.value(u"date"_s))) {
        out << *d;
    }
    return out;
}

void BaseInfoForm::applyInitial(const JsonBody& initial)
{
    // Null, missing and non-string values all read as empty text; editBaseInfoSeed writes Null for
    // several fields a booking lacks.
    const auto text = [&](const QString& key) {
        const QJsonValue v = initial.value(key);
        return v.isString() ? v.toString() : QString();
    };
    requesterName = text(u"requesterName"_s);
    employeeId = text(u"employeeId"_s);
    organizationName = text(u"organizationName"_s);
    organizationTypeOther = text(u"organizationTypeOther"_s);
    organizationDescription = text(u"organizationDescription"_s);
    objectiveInterest = text(u"objectiveInterest"_s);
    eventName = text(u"eventName"_s);
    const QJsonValue brief = initial.value(u"areaBrief"_s);
    areaBrief = brief.isObject() ? JsonBody(brief.toObject()) : JsonBody();
    const QString v = text(u"vertical"_s);
    // A vertical or organization type that is not on the lists becomes none, so that outside the
    // event flow check() asks for it again.
    vertical = verticalFor(v) ? std::optional<QString>(v) : std::nullopt;
    const QString type = text(u"organizationType"_s);
    organizationType = organizationTypes().contains(type) ? std::optional<QString>(type) : std::nullopt;

    audience.clear();
    unlabelledAudience.clear();
    const QJsonValue names = initial.value(u"targetAudience"_s);
    if (names.isArray()) {
        for (const QJsonValue& n : names.toArray()) {
            const QString name = n.toString();
            // Names the enum knows but no label shows are set aside, so that saving the form again
            // does not lose them.
            if (enumFromName<TargetAudience>(name) && !audienceLabel(name) && !unlabelledAudience.contains(name))
                unlabelledAudience << name;
        }
        // The labels the draft kept, when they still say what the names say.
        QStringList kept;
        const QJsonValue labels = initial.value(draftLabelsKey());
        if (labels.isArray()) {
            for (const QJsonValue& l : labels.toArray())
                if (audienceLabels().contains(l.toString()) && !kept.contains(l.toString())) kept << l.toString();
        }
        // Example: names [TECHNICAL_TEAM] with labels ["Technology Leaders", "Technical Team"].
        // Both labels give the one name, the lists match and both labels return; without the kept
        // labels only "Technology Leaders" would. The comparison depends on order, and names
        // without a label stay out of givenNames so that they do not upset it.
        QStringList keptNames;
        for (const QString& l : kept)
            if (!keptNames.contains(audienceName(l))) keptNames << audienceName(l);
        QStringList givenNames;
        for (const QJsonValue& n : names.toArray())
            if (audienceLabel(n.toString()) && !givenNames.contains(n.toString())) givenNames << n.toString();
        if (!kept.isEmpty() && keptNames == givenNames) {
            audience = kept;
        } else {
            for (const QString& name : givenNames) audience << *audienceLabel(name);
        }
    }

    days = daysOf(initial);

    window.reset();
    const auto start = timeOf(initial.value(u"startTime"_s));
    const auto end = timeOf(initial.value(u"endTime"_s));
    // With both times the window is taken as it stands, even when the end comes first;
    // scheduleProblem() reports that. A start alone is applied to the default window, which
    // depends on halfDay, and an end alone leaves no window.
    if (start && end) window = TimeWindow(*start, *end);
    else if (start) window = defaultWindow().withStart(*start);

    const QJsonValue domains = initial.value(u"techDomains"_s);
    techDomains.clear();
    if (domains.isArray()) {
        for (const QJsonValue& d : domains.toArray()) {
            // Numbers are accepted as well as texts, so 3 becomes "3"; other kinds of value and
            // empty texts are dropped.
            const QString key = d.isString() ? d.toString() : d.isDouble() ? QString::number(d.toDouble()) : QString();
            if (!key.isEmpty()) techDomains << key;
        }
    }
}

// Keyed by the field's name in the map, with an empty result when nothing is missing. An event
// needs only its name, the requester and the employee ID; days and hours are left to
// scheduleProblem().
QMap<QString, QString> BaseInfoForm::check() const
{
    QMap<QString, QString> failed;
    const auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (event && blank(eventName)) failed.insert(u"eventName"_s, u"Event name is required"_s);
    if (blank(requesterName)) failed.insert(u"requesterName"_s, u"Name is required"_s);
    if (blank(employeeId)) failed.insert(u"employeeId"_s, u"Employee ID is required"_s);
    if (!event) {
        if (!vertical) failed.insert(u"vertical"_s, u"Please select a vertical"_s);
        if (blank(organizationName)) failed.insert(u"organizationName"_s, u"Organization name is required"_s);
        if (!organizationType) failed.insert(u"organizationType"_s, u"Please select organization type"_s);
        if (organizationType == u"OTHER"_s && blank(organizationTypeOther))
            failed.insert(u"organizationTypeOther"_s, u"Please specify organization type"_s);
        if (audience.isEmpty() && unlabelledAudience.isEmpty())
            failed.insert(u"targetAudience"_s, u"Please select at least one target audience"_s);
    }
    return failed;
}

// Gives one problem at a time, in the order days, hours, end after start. The test for a missing
// window has to come before isValid(), which reads it.
std::optional<QString> BaseInfoForm::scheduleProblem() const
{
    if (days.isEmpty()) return u"Pick at least one day."_s;
    if (!window) return u"Pick the hours."_s;
    if (!window->isValid()) return u"The end has to come after the start."_s;
    return std::nullopt;
}

namespace {

// The names sent: those of the chosen labels, then those no label shows.
QStringList audienceNames(const BaseInfoForm& form)
{
    QStringList names;
    // Labels that share a name send it once: "Business Leaders" and "Innovation Team" give
    // [MIDDLE_MANAGEMENT]. Names keep the order of first appearance, which applyInitial relies on
    // when it compares them.
    for (const QString& l : form.audience)
        if (!names.contains(BaseInfoForm::audienceName(l))) names << BaseInfoForm::audienceName(l);
    for (const QString& name : form.unlabelledAudience)
        if (!names.contains(name)) names << name;
    return names;
}

void insertAudience(JsonBody& map, const BaseInfoForm& form)
{
    if (form.audience.isEmpty() && form.unlabelledAudience.isEmpty()) return;
    map.insert(u"targetAudience"_s, textArray(audienceNames(form)));
    if (!form.audience.isEmpty()) map.insert(BaseInfoForm::draftLabelsKey(), textArray(form.audience));
}

}  // namespace

// Unlike partial(), this writes the main keys even when their value is empty, so the map itself
// does not show whether the form passed check() and scheduleProblem().
JsonBody BaseInfoForm::toMap() const
{
    JsonBody map;
    map.insert(u"requesterName"_s, requesterName.trimmed());
    map.insert(u"employeeId"_s, employeeId.trimmed());
    // In the event flow fixed values fill the vertical and organization type, and the event's name
    // also serves as organizationName.
    map.insert(u"vertical"_s, event ? u"OTHERS"_s : vertical.value_or(QString()));
    map.insert(u"organizationName"_s, event ? eventName.trimmed() : organizationName.trimmed());
    map.insert(u"organizationType"_s, event ? u"OTHER"_s : organizationType.value_or(QString()));
    if (event) map.insert(u"organizationTypeOther"_s, u"Orvo event"_s);
    else if (organizationType == u"OTHER"_s) map.insert(u"organizationTypeOther"_s, organizationTypeOther.trimmed());
    if (!event && !organizationDescription.trimmed().isEmpty())
        map.insert(u"organizationDescription"_s, organizationDescription.trimmed());
    if (!event && !objectiveInterest.trimmed().isEmpty()) map.insert(u"objectiveInterest"_s, objectiveInterest.trimmed());
    insertAudience(map, *this);
    if (!techDomains.isEmpty()) map.insert(u"techDomains"_s, textArray(techDomains));
    if (event && !eventName.trimmed().isEmpty()) map.insert(u"eventName"_s, eventName.trimmed());
    if (!areaBrief.isEmpty()) map.insert(u"areaBrief"_s, areaBrief);
    const QList<QDate> sorted = sortedDays();
    QStringList dates;
    for (const QDate& d : sorted) dates << MachineDate::date(d);
    // value(0) gives an empty text when no day is picked, where first() needs a non-empty list.
    map.insert(u"date"_s, dates.value(0));
    map.insert(u"eventDates"_s, textArray(dates));
    const TimeWindow w = effectiveWindow();
    map.insert(u"startTime"_s, w.startText());
    map.insert(u"endTime"_s, w.endText());
    return map;
}

// Writes only what is filled in, under the keys applyInitial() reads, and does not look at event,
// so no fixed values are put in.
JsonBody BaseInfoForm::partial() const
{
    JsonBody map;
    const auto addText = [&](const QString& key, const QString& value) {
        if (!value.trimmed().isEmpty()) map.insert(key, value.trimmed());
    };
    addText(u"requesterName"_s, requesterName);
    addText(u"employeeId"_s, employeeId);
    if (vertical) map.insert(u"vertical"_s, *vertical);
    addText(u"organizationName"_s, organizationName);
    if (organizationType) map.insert(u"organizationType"_s, *organizationType);
    addText(u"organizationTypeOther"_s, organizationTypeOther);
    addText(u"organizationDescription"_s, organizationDescription);
    addText(u"objectiveInterest"_s, objectiveInterest);
    insertAudience(map, *this);
    if (!techDomains.isEmpty()) map.insert(u"techDomains"_s, textArray(techDomains));
    addText(u"eventName"_s, eventName);
    if (!areaBrief.isEmpty()) map.insert(u"areaBrief"_s, areaBrief);
    if (!days.isEmpty()) {
        QStringList dates;
        for (const QDate& d : sortedDays()) dates << MachineDate::date(d);
        map.insert(u"date"_s, dates.first());
        map.insert(u"eventDates"_s, textArray(dates));
    }
    // Hours in the wrong order are left out, so a restored form has no window rather than an
    // invalid one.
    if (window && window->isValid()) {
        map.insert(u"startTime"_s, window->startText());
        map.insert(u"endTime"_s, window->endText());
    }
    return map;
}

// Uses the keys of applyInitial(), plus demoSelections, which that method does not read. No labels
// are added, so an audience comes back as the first label of each name.
JsonBody editBaseInfoSeed(const Booking& b)
{
    JsonBody seed;
    const auto textOrNull = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    seed.insert(u"requesterName"_s, textOrNull(b.requesterName));
    seed.insert(u"employeeId"_s, textOrNull(b.employeeId));
    seed.insert(u"vertical"_s, b.vertical ? QJsonValue(enumName(*b.vertical)) : QJsonValue(QJsonValue::Null));
    // An empty organizationName counts as missing, and companyName takes its place.
    const QString organization = b.organizationName && !b.organizationName->isEmpty() ? *b.organizationName : b.companyName;
    seed.insert(u"organizationName"_s, organization);
    seed.insert(u"organizationType"_s,
                b.organizationType ? QJsonValue(enumName(*b.organizationType)) : QJsonValue(QJsonValue::Null));
    seed.insert(u"organizationTypeOther"_s, textOrNull(b.organizationTypeOther));
    seed.insert(u"organizationDescription"_s, textOrNull(b.organizationDescription));
    seed.insert(u"objectiveInterest"_s, textOrNull(b.objectiveInterest));
    QStringList audience;
    for (TargetAudience a : b.targetAudience.value_or(QList<TargetAudience>())) audience << enumName(a);
    seed.insert(u"targetAudience"_s, textArray(audience));
    seed.insert(u"demoSelections"_s, textArray(b.demoSelections.value_or(QStringList())));
    seed.insert(u"techDomains"_s, textArray(b.techDomains.value_or(QStringList())));
    if (b.eventName) seed.insert(u"eventName"_s, *b.eventName);
    if (b.areaBrief) seed.insert(u"areaBrief"_s, *b.areaBrief);
    // The booking's days and hours, so that an edit does not ask for them again.
    QStringList dates;
    for (const QDateTime& d : b.eventDates) dates << MachineDate::date(d.date());
    if (dates.isEmpty() && b.date.isValid()) dates << MachineDate::date(b.date.date());
    std::sort(dates.begin(), dates.end());
    // Two date-times on the same day give the same text and are merged into one.
    dates.removeDuplicates();
    if (!dates.isEmpty()) {
        seed.insert(u"date"_s, dates.first());
        seed.insert(u"eventDates"_s, textArray(dates));
    }
    if (!b.startTime.isEmpty()) seed.insert(u"startTime"_s, b.startTime);
    if (b.endTime && !b.endTime->isEmpty()) seed.insert(u"endTime"_s, *b.endTime);
    return seed;
}

}  // namespace orvo
