// The GIF service's replies (as JSON) and the emoji catalogue's text format (the same bytes read
// as emoji-test.txt), with a search and the skin tones over what was read.
#include "fuzz_support.h"
#include "ticket_chat/emoji_catalogue.h"
#include "ticket_chat/gif_search.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) {
        for (const GifResult& gif : GifSearch::decode(reply)) (void)gif.postedUrl();
    });
    const QList<EmojiGroup> groups = EmojiCatalogue::parse(fuzz::bytes(data, size));
    for (const Emoji& emoji : EmojiCatalogue::search(groups, QStringLiteral("face"), 20))
        for (int tone = 0; tone <= 5; ++tone) (void)EmojiCatalogue::toned(emoji, tone);
    return 0;
}
