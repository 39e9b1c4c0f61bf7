// The ticket lists' state: a page of the list (its "data" decoded as a load does) and the chat
// socket's frames applied to it (the object itself, then each element of "frames"), before and
// after the page arrives.
#include "fuzz_support.h"
#include "support/ticket_list_state.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        QList<Ticket> page;
        fuzz::refusesOnlyWithFormatErrors([&] {
            for (const QJsonValue& item : json.value(QStringLiteral("data")).toArray())
                page.append(Ticket::fromJson(item.toObject()));
        });
        const QJsonArray frames = json.value(QStringLiteral("frames")).toArray();
        TicketListState state;
        state.applyLoaded(page);
        if (!page.isEmpty()) state.selected = page.first();
        (void)state.applyFrame(json);
        for (const QJsonValue& frame : frames) (void)state.applyFrame(frame.toObject());
        state.applyLoaded(page);
        for (const QJsonValue& frame : frames) (void)state.applyFrame(frame.toObject());
        if (state.archivedCount() > state.tickets.size()) fuzz::failure("more archived than tickets");
        for (const Ticket& t : std::as_const(state.tickets))
            if (state.indexOf(t.id) < 0) fuzz::failure("a held ticket is not found");
    });
    return 0;
}
