// The length of a recorded voice note, read from its MPEG-4 boxes. Input: the file's bytes.
#include "fuzz_support.h"
#include "ticket_chat/voice_note_length.h"

#include <QBuffer>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = fuzz::bytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // A length is positive and at most a day; anything else reads as no sound.
    if (const std::optional<qint64> ms = voice_note_length::of(file); ms && (*ms <= 0 || *ms > qint64(24) * 3600 * 1000))
        fuzz::failure("a voice note length out of range");
    return 0;
}
