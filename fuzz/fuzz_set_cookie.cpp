// The API client's Set-Cookie parser. Input: header values separated by NUL bytes.
#include "fuzz_support.h"
#include "core/api_service.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> values = fuzz::bytes(data, size).split('\0');
    for (const QString& pair : ApiService::parseSetCookie(values)) {
        // Only "name=value" texts survive: no attributes, no blanks around, never empty.
        if (pair.isEmpty()) fuzz::failure("empty cookie pair");
        if (pair.contains(u';') || pair.contains(u'\n')) fuzz::failure("attribute or line break left in a pair");
        if (pair != pair.trimmed()) fuzz::failure("blanks around a pair");
    }
    return 0;
}
