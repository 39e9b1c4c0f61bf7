// The agenda builder's replies: the agenda of a load or a change (agenda_builder::read) with what
// the builder makes of its blocks (rooms, problems, days, a block dialog's starting values), and
// the publishing reply (publishOutcome).
#include "fuzz_support.h"
#include "calendar/agenda_builder_rules.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        using namespace agenda_builder;
        const QDate today(2025, 3, 12);
        const Agenda agenda = read(json);
        (void)durationText(agenda.summary.minutes);
        for (const QJsonObject& block : agenda.blocks) {
            (void)roomOf(block);
            for (const QString& code : problemsOf(block)) (void)problemText(code);
            const BlockDraft draft = draftFor(block, agenda.blocks, today);
            if (!draft.day.isValid() || !draft.start.isValid() || !draft.end.isValid())
                fuzz::failure("a block dialog starting from an invalid day or time");
            const auto [first, last] = dayRange(draft.day);
            if (!(first <= draft.day && draft.day < last)) fuzz::failure("the day outside its own range");
        }
        qsizetype grouped = 0;
        for (const DayGroup& day : groupByDay(agenda.blocks)) grouped += day.blocks.size();
        if (grouped != agenda.blocks.size()) fuzz::failure("days do not hold every block once");
        const BlockDraft fresh = draftFor(std::nullopt, agenda.blocks, today);
        if (!fresh.day.isValid()) fuzz::failure("a new block without a day");
        if (const std::optional<PublishOutcome> outcome = publishOutcome(json))
            if (outcome->text.isEmpty()) fuzz::failure("a publishing toast without a text");
    });
    return 0;
}
