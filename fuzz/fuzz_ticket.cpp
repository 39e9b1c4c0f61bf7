// Ticket, TicketMessage and TicketAttachment: decoding, labels, and the round trip through toJson.
#include "fuzz_support.h"
#include "support/ticket.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The three decoders below each run in a guard of their own, so an object that one refuses
    // with a FormatException still reaches the other two.
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] {
            Ticket t = Ticket::fromJson(json);
            (void)t.getStatusLabel();
            (void)t.getPriorityLabel();
            (void)t.getCategoryLabel();
            const Ticket again = Ticket::fromJson(t.toJson().toObject());
            // Cleared after `again` was read from the JSON: with a messageCount of 3 in the input,
            // `t` holds 3 while `again` was read from JSON without it, and the comparison would
            // fail on a sound round trip.
            t.messageCount.reset();  // the counts are not written
            t.attachmentCount.reset();
            if (!(again == t)) fuzz::failure("Ticket round trip");
        });
        fuzz::refusesOnlyWithFormatErrors([&] {
            const TicketMessage m = TicketMessage::fromJson(json);
            // Nothing is reset here, so whatever the equality compares has to survive toJson.
            if (!(TicketMessage::fromJson(m.toJson().toObject()) == m)) fuzz::failure("TicketMessage round trip");
        });
        fuzz::refusesOnlyWithFormatErrors([&] {
            const TicketAttachment a = TicketAttachment::fromJson(json);
            if (!(TicketAttachment::fromJson(a.toJson().toObject()) == a)) fuzz::failure("TicketAttachment round trip");
        });
    });
    return 0;
}
