// The area queue reply (AreaQueue.fromJson) and the rules of its screen applied to what was
// decoded: the tab chosen, the bookings and rows shown and the texts of a card.
#include "fuzz_support.h"
#include "approvals/area_queue.h"

#include <QLocale>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls this once, before the first input, so what it sets up is shared by every
    // run.
    fuzz::initialise();
    return 0;
}

// Decodes each object once, then narrows step by step: the areas give a tab, the tab gives the
// visible areas, and those pick the bookings and the rows of each card.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        const AreaQueue queue = AreaQueue::fromJson(json);
        // A fixed day instead of the clock, so that an input that fails once fails again on any
        // later date.
        const QDate today(2025, 3, 12);
        for (const QString& area : queue.areas) (void)area_queue::pendingFor(queue, area);
        // Both ways into the screen: no tab remembered, and a remembered one that the decoded
        // areas may or may not contain.
        for (const std::optional<QString>& previous : {std::optional<QString>(), std::optional<QString>(QStringLiteral("business"))}) {
            const std::optional<QString> tab = area_queue::chooseTab(queue, previous);
            // No tab at all is accepted; only a tab that was chosen has to be among the queue's
            // areas.
            if (tab && !queue.areas.contains(*tab)) fuzz::failure("a tab chosen outside the user's areas");
            const QStringList visible = area_queue::visibleAreas(queue, tab);
            for (const bool onlyMine : {false, true}) {
                for (const QJsonObject& booking : area_queue::visibleBookings(queue, onlyMine, visible)) {
                    for (const AreaQueueRow& row : area_queue::rowsOf(booking, visible))
                        if (row.ticked < 0 || row.total < 0) fuzz::failure("a row with a negative count");
                    (void)area_queue::titleOf(booking);
                    const std::optional<int> days = area_queue::daysUntil(booking, today);
                    // daysPill takes a plain number, so isSoon has to answer false when there is
                    // no day count; dereferencing an empty optional is undefined.
                    if (area_queue::isSoon(days)) (void)area_queue::daysPill(*days);
                    (void)area_queue::dateLine(booking, QLocale(QLocale::English));
                }
            }
        }
    });
    return 0;
}
