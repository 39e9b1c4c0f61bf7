// An area's sign-off as the booking's area entries hold it (sign_off::fromEntries) and as a stored
// draft holds it (applyDraft), with the panel's rules applied to the result. Input: the entries (a
// list, or an object's "entries") and a draft (an object's "draft", else the object itself).
#include "fuzz_support.h"
#include "approvals/sign_off_rules.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument doc = fuzz::document(data, size);
    const QJsonArray entries = fuzz::listIn(doc, QLatin1StringView("entries"));
    const QJsonValue draftValue = doc.object().value(QLatin1StringView("draft"));
    const QJsonObject draft = draftValue.isObject() ? draftValue.toObject() : doc.object();
    for (const ApprovalArea area : areas::requiredAreas()) {
        SignOffState state = sign_off::fromEntries(entries, area, QStringLiteral("u1"));
        const QJsonObject loaded = sign_off::snapshot(area, state);
        sign_off::applyDraft(state, draft);
        const QJsonObject stored = sign_off::snapshot(area, state);
        // A draft of what the panel holds, applied again, changes nothing.
        SignOffState again = state;
        sign_off::applyDraft(again, stored);
        if (!sign_off::sameWork(sign_off::snapshot(area, again), stored)) fuzz::failure("a draft changed the work it holds");
        (void)sign_off::sameWork(loaded, stored);

        const int ticked = sign_off::tickedCount(area, state);
        if (ticked < 0 || ticked > sign_off::countedKeys(area).size()) fuzz::failure("ticked count outside the checklist");
        const double progress = sign_off::progress(area, state);
        if (!(progress >= 0.0 && progress <= 1.0)) fuzz::failure("progress outside 0..1");
        (void)sign_off::openItems(area, state);
        (void)sign_off::missingRequired(area, state);
        (void)sign_off::canSignOff(area, state);
        (void)sign_off::missingSentence(area, state);
        (void)sign_off::savedItems(state);
        for (auto it = state.fields.cbegin(); it != state.fields.cend(); ++it) {
            const QStringList rooms = sign_off::roomsOf(it.value());
            if (!rooms.isEmpty()) (void)sign_off::toggleRoom(it.value(), rooms.first());
        }
        const QJsonObject savedFields = sign_off::savedFields(state);
        for (auto it = savedFields.constBegin(); it != savedFields.constEnd(); ++it)
            if (it.value().toString().trimmed().isEmpty()) fuzz::failure("a blank field saved");
        (void)sign_off::signersLine(state);
        (void)sign_off::signersSentence(state);
        (void)sign_off::allSigned(state);
    }
    return 0;
}
