/*
 * Turns the backend's questionnaire JSON into questions, keeps what the user answers, and writes
 * the answers back as JSON. questionsFromReply builds the list, and that list is passed again to
 * seed, firstMissing, answers and partial, because the answer store holds values by question id
 * only and needs the question's type to know which of its four maps to read. Reading an id with no
 * entry gives an empty value or nullopt, so the accessors work before seed has run.
 */
#include "booking_flow/questionnaire.h"

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Joins chosen options in answers() and partial() and splits them in splitChoices(), so a change
// here would stop texts already stored from splitting correctly.
const QString kSeparator = u", "_s;

// A missing key, a JSON null and a non-string value all give nullopt, while an empty string stays
// a present value.
std::optional<QString> optionalText(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (!v.isString()) return std::nullopt;
    return v.toString();
}

}  // namespace

Question Question::fromJson(const QJsonObject& json)
{
    Question q;
    q.id = json.value(u"id"_s).toString();
    q.question = json.value(u"question"_s).toString();
    q.typeName = json.value(u"type"_s).toString();
    // A missing or unrecognised type does not drop the question: it becomes unknown, and typeName
    // keeps the raw text.
    if (q.typeName == u"text"_s) q.type = Type::text;
    else if (q.typeName == u"single_choice"_s) q.type = Type::singleChoice;
    else if (q.typeName == u"multiple_choice"_s) q.type = Type::multipleChoice;
    else if (q.typeName == u"yes_no"_s) q.type = Type::yesNo;
    else q.type = Type::unknown;
    // Needs a JSON boolean: the string "true" or the number 1 reads as not required.
    q.required = json.value(u"required"_s).toBool(false);
    for (const QJsonValue& o : json.value(u"options"_s).toArray())
        if (o.isString()) q.options << o.toString();
    q.placeholder = optionalText(json, u"placeholder"_s);
    q.helpText = optionalText(json, u"helpText"_s);
    return q;
}

std::optional<QList<Question>> questionsFromReply(const QJsonObject& reply)
{
    const QJsonValue list = reply.value(u"questionnaire"_s);
    // An empty array passes this test and gives an empty list, which callers can tell apart from
    // the failure.
    if (!list.isArray()) return std::nullopt;
    QList<Question> out;
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isObject()) continue;
        Question q = Question::fromJson(v.toObject());
        if (q.id.isEmpty() || q.question.isEmpty()) continue;
        out << q;
    }
    return out;
}

// Scans from left to right and takes the longest matching option at each position. With options
// "A" and "A, B", the stored "A, B, C" first matches both; "A, B" wins with length 4, the scan
// resumes at 6, and "C", which is no option, runs to the end. The result is "A, B" and "C".
QStringList QuestionnaireAnswers::splitChoices(const QString& stored, const QStringList& options)
{
    QStringList out;
    qsizetype at = 0;
    while (at < stored.size()) {
        // The longest option that starts here and ends at the end or before a separator.
        qsizetype best = -1;
        for (const QString& option : options) {
            // An empty option would match at any position with length zero, so it is skipped
            // before the comparison.
            if (option.isEmpty() || option.size() <= best || !QStringView(stored).mid(at).startsWith(option)) continue;
            const qsizetype end = at + option.size();
            // The boundary test keeps the option "Red" from matching the start of "Redwood".
            if (end == stored.size() || QStringView(stored).mid(end).startsWith(kSeparator)) best = option.size();
        }
        qsizetype end;
        if (best >= 0) {
            end = at + best;
        } else {
            end = stored.indexOf(kSeparator, at);
            if (end < 0) end = stored.size();
        }
        const QString piece = stored.mid(at, end - at);
        // Empty pieces, as from two separators in a row, are dropped, and a repeated choice keeps
        // its first place only.
        if (!piece.isEmpty() && !out.contains(piece)) out << piece;
        // After the last piece this lands beyond the end of the text, which ends the loop.
        at = end + kSeparator.size();
    }
    return out;
}

// Overwrites the answer of each question in the list, so a key missing from the initial values, or
// one that is not a string, resets it to unanswered. Ids outside the list keep what they had.
void QuestionnaireAnswers::seed(const QList<Question>& questions, const QJsonObject& initial)
{
    for (const Question& q : questions) {
        const QJsonValue v = initial.value(q.id);
        const QString value = v.isString() ? v.toString() : QString();
        switch (q.type) {
        case Question::Type::text:
        // The text of an unknown type is stored too, but answers() and partial() leave it out.
        case Question::Type::unknown: texts_.insert(q.id, value); break;
        case Question::Type::singleChoice: singles_.insert(q.id, value); break;
        case Question::Type::multipleChoice:
            multiples_.insert(q.id, value.isEmpty() ? QStringList() : splitChoices(value, q.options));
            break;
        case Question::Type::yesNo:
            // The empty text is how an unanswered one is sent: it stays unanswered.
            if (value.isEmpty()) yesNo_.remove(q.id);
            else yesNo_.insert(q.id, value == u"Yes"_s ? YesNo::yes : YesNo::no);
            break;
        }
    }
}

void QuestionnaireAnswers::toggle(const QString& id, const QString& option)
{
    // The index operator creates an empty list on the first toggle of an id.
    QStringList& chosen = multiples_[id];
    if (chosen.contains(option)) chosen.removeAll(option);
    else chosen << option;
}

// Absence from the map is the unanswered state, as the enum has no value for it; this is why
// seed() removes the entry for an empty text.
std::optional<QuestionnaireAnswers::YesNo> QuestionnaireAnswers::yesNo(const QString& id) const
{
    const auto it = yesNo_.constFind(id);
    if (it == yesNo_.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QPair<QString, QString>> QuestionnaireAnswers::firstMissing(const QList<Question>& questions) const
{
    for (const Question& q : questions) {
        // A required question of an unknown type is passed over: it has no answer to give, and
        // reporting it would leave the user stuck.
        if (!q.required || q.type == Question::Type::unknown) continue;
        switch (q.type) {
        case Question::Type::text:
            // Trimmed as in answers(), so a text of spaces alone counts as missing instead of
            // being sent empty.
            if (text(q.id).trimmed().isEmpty()) return std::pair{u"This question is required"_s, q.question};
            break;
        case Question::Type::yesNo:
            if (!yesNo(q.id)) return std::pair{u"Please answer: %s"_s, q.question};
            break;
        case Question::Type::singleChoice:
            if (single(q.id).isEmpty()) return std::pair{u"Please select an option for: %s"_s, q.question};
            break;
        case Question::Type::multipleChoice:
            if (multiple(q.id).isEmpty()) return std::pair{u"Please select at least one option for: %s"_s, q.question};
            break;
        case Question::Type::unknown: break;
        }
    }
    return std::nullopt;
}

// Each question of a known type gets a key, answered or not. Choosing "B" and then "A" gives "B,
// A".
QJsonObject QuestionnaireAnswers::answers(const QList<Question>& questions) const
{
    QJsonObject out;
    for (const Question& q : questions) {
        switch (q.type) {
        case Question::Type::text: out.insert(q.id, text(q.id).trimmed()); break;
        case Question::Type::singleChoice: out.insert(q.id, single(q.id)); break;
        case Question::Type::multipleChoice: out.insert(q.id, multiple(q.id).join(kSeparator)); break;
        case Question::Type::yesNo: {
            const auto a = yesNo(q.id);
            // The unanswered case is tested first, so the optional is read only when it holds a
            // value.
            out.insert(q.id, !a ? QString() : *a == YesNo::yes ? u"Yes"_s : u"No"_s);
            break;
        }
        case Question::Type::unknown: break;
        }
    }
    return out;
}

// Formats values as answers() does but omits blank ones. The result can go back into seed(), where
// a missing key means unanswered.
QJsonObject QuestionnaireAnswers::partial(const QList<Question>& questions) const
{
    QJsonObject out;
    for (const Question& q : questions) {
        switch (q.type) {
        case Question::Type::text:
            if (!text(q.id).trimmed().isEmpty()) out.insert(q.id, text(q.id).trimmed());
            break;
        case Question::Type::singleChoice:
            if (!single(q.id).isEmpty()) out.insert(q.id, single(q.id));
            break;
        case Question::Type::multipleChoice:
            if (!multiple(q.id).isEmpty()) out.insert(q.id, multiple(q.id).join(kSeparator));
            break;
        case Question::Type::yesNo:
            if (const auto a = yesNo(q.id)) out.insert(q.id, *a == YesNo::yes ? u"Yes"_s : u"No"_s);
            break;
        case Question::Type::unknown: break;
        }
    }
    return out;
}

}  // namespace orvo
