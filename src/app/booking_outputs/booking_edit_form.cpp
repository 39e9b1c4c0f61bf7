/*
 * Carries an engagement booking through editing: fromBooking flattens it into plain text fields
 * and codes, EditFormRules judges those fields, and body() turns them back into the JSON that is
 * sent. Neither body() nor answersComplete() runs the field checks, so validation has to happen
 * before the body is used. The list in questions() ties the questionnaire together, since its keys
 * decide which answers are loaded and which are sent.
 */
#include "booking_outputs/booking_edit_form.h"

#include "bookings/attendee.h"
#include "bookings/booking.h"
#include "bookings/booking_enums.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Text of blanks alone counts as no value and becomes JSON null, not an empty string.
QJsonValue textOrNull(const QString& value)
{
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

// Gives any stored answer a text the form can edit: 5 becomes "5", true becomes "true", and a list
// such as ["AI","IoT"] becomes its compact JSON.
QString answerText(const QJsonValue& value)
{
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toDouble());
    if (value.isBool()) return value.toBool() ? u"true"_s : u"false"_s;
    // Has to come before the last return: toObject() on a null gives an empty object, and the
    // answer would then read "{}" and pass as filled in.
    if (value.isNull() || value.isUndefined()) return QString();
    return QString::fromUtf8(QJsonDocument(value.isArray() ? QJsonDocument(value.toArray())
                                                           : QJsonDocument(value.toObject()))
                                 .toJson(QJsonDocument::Compact));
}

}  // namespace

AttendeeFields AttendeeFields::fromAttendee(const Attendee& attendee)
{
    return {attendee.name, attendee.email, attendee.role.value_or(QString()), attendee.position.value_or(QString())};
}

JsonBody AttendeeFields::toJson() const
{
    return JsonBody{{u"name"_s, name.trimmed()},
                    {u"email"_s, email.trimmed()},
                    {u"role"_s, textOrNull(role)},
                    {u"position"_s, textOrNull(position)}};
}

// Fills gaps so that the form can always be shown: a missing engagement type becomes ORVO_VISIT,
// and a missing organization name is taken from the company name. A missing vertical or
// organization type stays unset, which the checks then report.
BookingEditForm BookingEditForm::fromBooking(const Booking& booking)
{
    BookingEditForm form;
    form.bookingId = booking.id;
    form.engagementType = booking.engagementType ? enumName(*booking.engagementType) : u"ORVO_VISIT"_s;
    form.requesterName = booking.requesterName.value_or(QString());
    form.employeeId = booking.employeeId.value_or(QString());
    form.organizationName = booking.organizationName.value_or(booking.companyName);
    form.organizationTypeOther = booking.organizationTypeOther.value_or(QString());
    form.organizationDescription = booking.organizationDescription.value_or(QString());
    form.objectiveInterest = booking.objectiveInterest.value_or(QString());
    if (booking.vertical) form.vertical = enumName(*booking.vertical);
    if (booking.organizationType) form.organizationType = enumName(*booking.organizationType);
    for (const TargetAudience audience : booking.targetAudience.value_or(QList<TargetAudience>()))
        form.targetAudience.append(enumName(audience));
    for (const Attendee& attendee : booking.attendees.value_or(QList<Attendee>()))
        form.attendees.append(AttendeeFields::fromAttendee(attendee));
    // Seeds every question with a blank answer first, so that unanswered ones are present and
    // answersComplete() can see them.
    for (const auto& [key, question] : EditFormRules::questions()) {
        Q_UNUSED(question)
        form.answers.insert(key, QString());
    }
    if (booking.questionnaireAnswers) {
        // Only seeded keys are taken over, which keeps the map to the known questions. Stored
        // answers {"q1": "AI", "q9": "x"} give q1 = "AI", leave q2 to q5 blank and drop q9.
        for (auto it = booking.questionnaireAnswers->begin(); it != booking.questionnaireAnswers->end(); ++it)
            if (form.answers.contains(it.key())) form.answers[it.key()] = answerText(it.value());
    }
    return form;
}

// Decides two things in body(): whether the answers are sent at all, and the value of
// requiresAlignmentCall.
bool BookingEditForm::questionnaireRequired() const
{
    return engagementType == u"INNOVATION_EXCHANGE"_s || engagementType == u"HACKATHON"_s;
}

bool BookingEditForm::otherTypeShown() const { return organizationType == u"OTHER"_s; }

// Relies on the keys seeded by fromBooking, because std::all_of is true for an empty map. The
// engagement type is not considered here, so a visit with blank answers gives false; ask
// questionnaireRequired() first.
bool BookingEditForm::answersComplete() const
{
    return std::all_of(answers.begin(), answers.end(), [](const QString& answer) { return !answer.trimmed().isEmpty(); });
}

JsonBody BookingEditForm::body() const
{
    // Trimmed once and sent under three keys, organizationName, companyName and accountName, so
    // that they cannot differ.
    const QString organization = organizationName.trimmed();
    JsonBody body;
    body.insert(u"engagementType"_s, engagementType)
        .insert(u"requesterName"_s, requesterName.trimmed())
        .insert(u"employeeId"_s, employeeId.trimmed())
        .insert(u"vertical"_s, vertical.value_or(QString()))
        .insert(u"organizationName"_s, organization)
        .insert(u"organizationType"_s, organizationType.value_or(QString()));
    // Text typed for another type may still be in the field after the type has changed; it is sent
    // only while the type is OTHER.
    if (otherTypeShown()) body.insert(u"organizationTypeOther"_s, organizationTypeOther.trimmed());
    if (!organizationDescription.trimmed().isEmpty())
        body.insert(u"organizationDescription"_s, organizationDescription.trimmed());
    if (!objectiveInterest.trimmed().isEmpty()) body.insert(u"objectiveInterest"_s, objectiveInterest.trimmed());
    body.insert(u"targetAudience"_s, QJsonArray::fromStringList(targetAudience));
    if (questionnaireRequired()) {
        JsonBody answersBody;
        // Walks the question list instead of the map, so the keys and their order come from
        // questions(). The answers go out as typed, without trimming.
        for (const auto& [key, question] : EditFormRules::questions()) {
            Q_UNUSED(question)
            answersBody.insert(key, answers.value(key));
        }
        body.insert(u"questionnaireAnswers"_s, answersBody);
    }
    body.insert(u"requiresAlignmentCall"_s, questionnaireRequired());
    if (!attendees.isEmpty()) {
        QJsonArray list;
        for (const AttendeeFields& attendee : attendees) list.append(attendee.toJson().toObject());
        body.insert(u"attendees"_s, list);
    }
    // Never zero: three attendees give 3, while an empty list gives 1 and leaves the "attendees"
    // key out.
    body.insert(u"expectedAttendees"_s, attendees.isEmpty() ? 1 : int(attendees.size()));
    body.insert(u"companyName"_s, organization);
    body.insert(u"accountName"_s, organization);
    return body;
}

namespace EditFormRules {

namespace {
// The shared rule behind the plain text checks. Blanks alone fail, in line with body() and
// toJson(), which trim these values before sending.
QString requiredText(const QString& value, const QString& message)
{
    return value.trimmed().isEmpty() ? message : QString();
}
}  // namespace

QString requesterNameError(const QString& value) { return requiredText(value, u"Name is required"_s); }
QString employeeIdError(const QString& value) { return requiredText(value, u"Employee ID is required"_s); }
// Unset and empty text both fail, since body() writes an unset vertical as empty text.
QString verticalError(const std::optional<QString>& value)
{
    return value && !value->isEmpty() ? QString() : u"Please select a vertical"_s;
}
QString organizationNameError(const QString& value) { return requiredText(value, u"Organization name is required"_s); }
QString organizationTypeError(const std::optional<QString>& value)
{
    return value && !value->isEmpty() ? QString() : u"Please select organization type"_s;
}
// Takes the whole form because the rule depends on the chosen type: for any type but OTHER the
// field is hidden and its content passes.
QString organizationTypeOtherError(const BookingEditForm& form)
{
    if (!form.otherTypeShown()) return QString();
    return requiredText(form.organizationTypeOther, u"Please specify organization type"_s);
}
QString attendeeNameError(const QString& value) { return requiredText(value, u"Name is required"_s); }
// The emptiness test trims but the pattern does not. Blanks alone give "Email is required", while
// a good address with a blank in front gives "Enter a valid email".
QString attendeeEmailError(const QString& value)
{
    if (value.trimmed().isEmpty()) return u"Email is required"_s;
    return isValidEmail(value) ? QString() : u"Enter a valid email"_s;
}

// At least one label ending in a dot must stand before the last one, so a host of "lab" fails, and
// "lab.x" fails because its last label has one character. By default \w covers only ASCII letters,
// digits and the underscore, so accented letters are refused. The pattern is static so that it is
// compiled once.
bool isValidEmail(const QString& value)
{
    // The hyphen stands last in the first class: "[\w-\.]" is a range that PCRE refuses.
    static const QRegularExpression pattern(u"^[\\w.-]+@([\\w-]+\\.)+[\\w-]{2,}$"_s);
    return pattern.match(value).hasMatch();
}

// Attendees whose index is not in checkedAttendees are not looked at, so true says nothing about
// them.
bool baseInformationValid(const BookingEditForm& form, const QList<int>& checkedAttendees)
{
    bool valid = requesterNameError(form.requesterName).isEmpty() && employeeIdError(form.employeeId).isEmpty()
                 && verticalError(form.vertical).isEmpty() && organizationNameError(form.organizationName).isEmpty()
                 && organizationTypeError(form.organizationType).isEmpty()
                 && organizationTypeOtherError(form).isEmpty();
    for (const int index : checkedAttendees) {
        // An index may point past the list, for example 2 when two attendees are left. It is
        // skipped, because at() requires a valid index.
        if (index < 0 || index >= form.attendees.size()) continue;
        const AttendeeFields& attendee = form.attendees.at(index);
        valid = valid && attendeeNameError(attendee.name).isEmpty() && attendeeEmailError(attendee.email).isEmpty();
    }
    return valid;
}

// Each pair holds the code first, which is what the form stores and sends, then the label. The
// list is built on the first call and lives until the program ends, so the reference stays valid.
const QList<std::pair<QString, QString>>& verticals()
{
    static const QList<std::pair<QString, QString>> list{
        {u"BFSI"_s, u"BFSI (Banking, Financial Services & Insurance)"_s},
        {u"RETAIL_CPG"_s, u"Retail & CPG"_s},
        {u"LIFE_SCIENCES_HEALTHCARE"_s, u"Life Sciences & Healthcare"_s},
        {u"MANUFACTURING"_s, u"Manufacturing"_s},
        {u"HI_TECH"_s, u"Hi-Tech"_s},
        {u"CMT"_s, u"CMT (Communications, Media & Technology)"_s},
        {u"ERU"_s, u"ERU (Energy, Resources & Utilities)"_s},
        {u"TRAVEL_HOSPITALITY"_s, u"Travel & Hospitality"_s},
        {u"PUBLIC_SERVICES"_s, u"Public Services"_s},
        {u"BUSINESS_SERVICES"_s, u"Business Services"_s},
        {u"OTHERS"_s, u"Others"_s},
    };
    return list;
}

// audienceLabel() builds the labels from these codes, so a new code has to read well as words
// joined by underscores.
const QStringList& audienceCodes()
{
    static const QStringList codes{u"EXECUTIVES"_s, u"MIDDLE_MANAGEMENT"_s, u"TECHNICAL_TEAM"_s, u"TRAINEES"_s,
                                   u"STUDENTS"_s,   u"CELEBRITIES"_s,       u"PARTNERS"_s,       u"OTHER"_s};
    return codes;
}

// "TECHNICAL_TEAM" is split into two words, each keeps a capital first letter and is lowered after
// it, and they are joined as "Technical Team". Empty parts are skipped, so a doubled underscore
// adds no extra blank.
QString audienceLabel(const QString& code)
{
    QStringList words = code.split(u'_', Qt::SkipEmptyParts);
    for (QString& word : words) word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(u' ');
}

// A question added here is also seeded by fromBooking, demanded by answersComplete() and sent by
// body(). Changing a key means that answers stored under the old one are no longer loaded.
const QList<std::pair<QString, QString>>& questions()
{
    static const QList<std::pair<QString, QString>> list{
        {u"q1"_s, u"1. What are the main technology areas you want to explore?"_s},
        {u"q2"_s, u"2. What are your key business challenges or focus areas?"_s},
        {u"q3"_s, u"3. Who will be attending and what are their roles?"_s},
        {u"q4"_s, u"4. What specific problems are you looking to solve?"_s},
        {u"q5"_s, u"5. What do you hope to take away from this session?"_s},
    };
    return list;
}

}  // namespace EditFormRules

}  // namespace orvo
