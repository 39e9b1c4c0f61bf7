// The TV wall's and the kiosk's rules over the agenda reply they load.
#include "display_modes/kiosk_rules.h"
#include "display_modes/tv_rules.h"
#include "fuzz_support.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One guard spans the whole body, so a format error raised by the wall's rules also ends the
    // run for this object before the kiosk's rules are reached.
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) { fuzz::refusesOnlyWithFormatErrors([&] {
        // The same day as the text 2026-03-04 used below; the two have to change together, or the
        // wall's and the kiosk's checks look at different days.
        const QDate today(2026, 3, 4);
        const tv_rules::Agenda agenda = tv_rules::readAgenda(reply);
        const tv_rules::WeekView view = tv_rules::weekView(agenda, today);
        const QList<tv_rules::Scene> scenes = tv_rules::scenesWithContent(view);
        // Holds for an empty agenda too: the wall needs at least one scene to show, and nextScene
        // is handed this list.
        if (scenes.isEmpty()) fuzz::failure("the wall has no scene");
        (void)tv_rules::nextScene(tv_rules::Scene::week, scenes);
        for (const QJsonObject& e : agenda.engagements) {
            (void)tv_rules::daysAway(tv_rules::engagementDay(e), today);
            (void)tv_rules::isOnNow(e, QStringLiteral("2026-03-04"), 10 * 60);
            (void)tv_rules::visitMinutes(e.value(QStringLiteral("duration")).toString());
        }
        for (const QJsonObject& b : agenda.roomBookings) (void)tv_rules::coversNow(b, 10 * 60);

        // The kiosk picks its day from the raw reply, not from the agenda decoded for the wall.
        const QList<QJsonObject> day = kiosk_rules::bookingsOfDay(reply, QStringLiteral("2026-03-04"));
        for (const RoomType room : {RoomType::AGILE_SPACE, RoomType::BRIEFING_ROOM, RoomType::CONFERENCE_ROOM, RoomType::THINKING_SPACE}) {
            // The room's day, made once, answers as the day's bookings of every room do.
            const kiosk_rules::RoomDay ofRoom = kiosk_rules::roomDay(day, room);
            // Times are minutes of the day, so 9 * 60 is 540, nine o'clock. The count may run from
            // zero up to kStartCount, both included.
            const int free = kiosk_rules::freeStartCount(ofRoom, 9 * 60);
            if (free < 0 || free > kiosk_rules::kStartCount) fuzz::failure("free starts out of range");
            // The overload on the whole day's bookings must agree with the one on the prepared
            // RoomDay, as must inUseNow below.
            if (free != kiosk_rules::freeStartCount(day, room, 9 * 60)) fuzz::failure("free starts differ by the way they are read");
            if (kiosk_rules::inUseNow(ofRoom, 9 * 60) != kiosk_rules::inUseNow(day, room, 9 * 60)) fuzz::failure("in use differs");
            const double occupancy = kiosk_rules::dayOccupancy(ofRoom);
            // Written as a negated range so that NaN fails as well: each comparison with NaN is
            // false, and a test for below 0 or above 1 would let it pass.
            if (!(occupancy >= 0 && occupancy <= 1)) fuzz::failure("occupancy out of range");
            (void)kiosk_rules::isStartFree(ofRoom, 10 * 60, 60, 9 * 60);
            // The first bookings kept in a RoomDay are limited to kNamedBookings, however many the
            // room has that day.
            if (ofRoom.first.size() > kiosk_rules::kNamedBookings) fuzz::failure("more named bookings than a card shows");
        }
    }); });
    return 0;
}
