// The two public pages: a visitor's badge record and an event's invitation record, with the
// event page's check of what it can show (a shown event has its title and its day).
#include "fuzz_support.h"
#include "invites/public_pages.h"

#include <QLocale>

using namespace orvo;
namespace pp = orvo::public_pages;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& record) {
        (void)pp::imageRightsAccepted(record);
        (void)pp::visitDate(record);
        fuzz::refusesOnlyWithFormatErrors([&] {
            const BadgeData badge = pp::badgeOf(record);
            (void)pp::downloadName(std::optional<QString>(badge.name));
        });
        const bool showable = pp::isShowableEvent(record);
        for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Japanese)}) {
            if (pp::dayText(record, locale).isEmpty() && showable) fuzz::failure("an event shown without its day");
            for (const pp::ProgrammeDay& day : pp::programmeOf(record)) {
                (void)pp::dayHeading(day.date, locale);
                for (const pp::ProgrammeEntry& entry : day.entries) (void)pp::ownerAreaLabelKey(entry.ownerArea);
            }
        }
        (void)pp::hoursText(record);
        (void)pp::googleLink(record);
        (void)pp::outlookLink(record);
    });
    return 0;
}
