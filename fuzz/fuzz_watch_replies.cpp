// The watch's replies: its agenda and the pairing code and poll.
#include "display_modes/watch_agenda.h"
#include "display_modes/watch_pairing.h"
#include "fuzz_support.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No guard for format errors here: a malformed reply has to come back as an empty result, and
    // an exception leaving these readers ends the run. The same object goes to the agenda and the
    // pairing readers, whichever of them accepts it.
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) {
        if (const auto items = watch_agenda::watchItems(reply)) {
            // A fixed moment instead of the clock, so that an input picks the same items on every
            // run.
            const QList<watch_agenda::WatchItem> today =
                watch_agenda::itemsOfDay(*items, QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
            for (const watch_agenda::WatchItem& item : today) {
                (void)watch_agenda::minutesOf(item.start);
                (void)watch_agenda::dayFraction(item.start);
            }
            // Goes over the whole agenda, since a room's name is wanted for items of other days
            // too.
            for (const watch_agenda::WatchItem& item : *items)
                if (item.room) (void)watch_agenda::roomName(*item.room);
        }
        if (const auto code = watch_pairing::readCodeReply(reply)) {
            // Zero passes.
            if (code->validSeconds < 0) fuzz::failure("validity below 0");
            (void)watch_pairing::countdownText(code->validSeconds);
            (void)watch_pairing::pollPath(code->code, code->secret);
        }
        (void)watch_pairing::readPollReply(reply);
    });
    return 0;
}
