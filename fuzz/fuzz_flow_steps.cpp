// What the booking flow's steps read: the fit preview reply, attendee maps, the area brief and the
// questionnaire reply with the answers a draft or a booking seeds it with.
#include "fuzz_support.h"
#include "booking_flow/area_brief.h"
#include "booking_flow/attendee_rules.h"
#include "booking_flow/fit_assessment_state.h"
#include "booking_flow/questionnaire.h"

using namespace orvo;

// Each input is parsed as JSON and run through four checks: the attendee check gets one list taken
// from the whole document, while the other three get each object that forEachObject hands over.
// Calls cast to void only have to return, and their results are not judged. Where two results must
// agree, a mismatch goes to fuzz::failure. libFuzzer calls LLVMFuzzerInitialize once, before the
// first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

void fitPreview(const QJsonObject& json)
{
    const FitPreview preview = FitPreview::fromJson(json);
    (void)preview.revealVerdict();
    for (const QString& key : preview.scores.keys()) (void)dimensionScoreColor(preview.scoreOf(key));
}

void attendees(const QJsonArray& list)
{
    QList<AttendeeEntry> entries;
    for (const QJsonValue& v : list) {
        const AttendeeEntry entry = AttendeeEntry::fromJson(v.toObject());
        (void)entry.isBlank();
        (void)entry.toJson().toJson();
        (void)attendee_rules::checkName(entry.name);
        (void)attendee_rules::checkEmail(entry.email);
        entries << entry;
    }
    // Entries were appended whatever isBlank() and the two checks said, so both functions get the
    // unfiltered list and have to count the same number.
    const QJsonArray sent = attendee_rules::filled(entries);
    if (sent.size() != attendee_rules::filledCount(entries)) fuzz::failure("filled list and count disagree");
}

void areaBrief(const QJsonObject& json)
{
    using namespace areas;
    AreaBrief brief = AreaBrief::fromJson(json);
    // The comparison starts from the first report, not from json, which may hold fields the brief
    // does not keep.
    const QJsonObject reported = brief.report().toObject();
    // What is reported reads back as the same brief.
    if (AreaBrief::fromJson(reported).report().toObject() != reported) fuzz::failure("area brief changed on its way back");
    for (ApprovalArea area : requiredAreas()) {
        if (brief.note(area).size() > AreaBrief::kNoteLimit) fuzz::failure("note longer than its limit");
        for (const ProposalSignal& s : signalsOf(area)) {
            // Each signal is toggled once and stays flipped, so later signals are tried on a brief
            // already changed by earlier ones. One that was off must now be on, and the reverse.
            const bool on = brief.isOn(area, s.key);
            brief.toggle(area, s.key);
            if (brief.isOn(area, s.key) == on) fuzz::failure("toggle left the signal as it was");
        }
    }
}

void questionnaire(const QJsonObject& json)
{
    const std::optional<QList<Question>> questions = questionsFromReply(json);
    if (!questions) return;
    for (const Question& q : *questions)
        if (q.id.isEmpty() || q.question.isEmpty()) fuzz::failure("question without an id or a text kept");
    QuestionnaireAnswers answers;
    // Seeds come from the same object as the questions; toObject() makes an empty object of an
    // "answers" value that is missing or not an object.
    answers.seed(*questions, json.value(QLatin1StringView("answers")).toObject());
    (void)answers.firstMissing(*questions);
    (void)answers.partial(*questions);
    const QJsonObject sent = answers.answers(*questions);
    for (auto it = sent.begin(); it != sent.end(); ++it)
        if (!it.value().isString()) fuzz::failure("an answer sent as something other than text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument doc = fuzz::document(data, size);
    attendees(fuzz::listIn(doc, QLatin1StringView("attendees")));
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fitPreview(json);
        // Accepts both a brief nested under "areaBrief" and a bare one: when that key holds no
        // object, the whole object is read as the brief.
        areaBrief(json.value(QLatin1StringView("areaBrief")).isObject()
                      ? json.value(QLatin1StringView("areaBrief")).toObject() : json);
        questionnaire(json);
    });
    return 0;
}
