// The engagement readiness view's reading of a booking's area entries (GET /api/areas/<id>) and the
// access-badges page's state from a booking reply (BadgesState.fromReply), with each badge's texts
// and QR payload. Input: the entries (a list, or an object's "entries") and a booking reply.
#include "fuzz_support.h"
#include "booking_outputs/access_badge.h"
#include "booking_outputs/badges_state.h"
#include "booking_outputs/qr_code.h"
#include "booking_outputs/readiness.h"
#include "core/json_fields.h"

using namespace orvo;

// Takes one input along two paths: a list of area entries goes through the readiness functions,
// and each object is read as a booking reply whose badges are walked from first to last. The
// readiness path looks up an entry for each area shown and derives its texts and counts from that.
// The badge path depends on the state's own cursor, so current() and next() have to be called in
// step.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

void readiness(const QJsonArray& entries)
{
    const QList<ReadinessArea> shown = Readiness::areasShown(entries);
    // This holds for an empty or unusable list too: the areas shown may depend on the entries, but
    // there is at least one.
    if (shown.isEmpty()) fuzz::failure("the readiness view shows no area");
    for (const ReadinessArea area : shown) {
        const QJsonObject entry = Readiness::entryFor(entries, area);
        (void)Readiness::standing(entry);
        if (Readiness::tickedCount(entry) < 0) fuzz::failure("negative ticked count");
        (void)Readiness::statusLine(entry, area);
        (void)Readiness::experienceChips(json::textForms(entry.value(QLatin1StringView("experiences")).toArray()));
    }
    (void)Readiness::allReady(entries);
}

void badges(const QJsonObject& reply)
{
    BadgesState state = BadgesState::fromReply(QStringLiteral("b1"), reply);
    if (state.status == BadgesState::Status::failed && state.error.isEmpty()) fuzz::failure("a failure without its reason");
    // The index only counts the rounds; next() moves the state. With two badges, the second round
    // reads the last one and calls next() once more, after which hasNext() must be false.
    for (int i = 0; i < state.badges.size(); ++i) {
        const BadgeData* badge = state.current();
        if (!badge) fuzz::failure("no current badge in a list of badges");
        const int hours = badge->hours();
        if (hours < 1 || hours > 8) fuzz::failure("badge hours outside 1..8");
        (void)badge->endTime();
        (void)badge->lengthText();
        (void)badge->lengthCaption();
        (void)badge->reference();
        (void)badge->shownPosition();
        (void)badge->publicUrl();
        const QByteArray payload = badge->qrPayload();
        if (!QJsonDocument::fromJson(payload).isObject()) fuzz::failure("QR payload is not a JSON object");
        // Payloads of 512 bytes or more are checked as JSON but not encoded.
        if (payload.size() < 512) (void)QrCode::encode(payload);
        state.next();
    }
    if (state.hasNext()) fuzz::failure("badges left after the last");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument doc = fuzz::document(data, size);
    readiness(fuzz::listIn(doc, QLatin1StringView("entries")));
    fuzz::forEachObject(data, size, badges);
    return 0;
}
