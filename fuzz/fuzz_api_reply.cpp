// The API client's reply mapping. Input: two bytes choosing the status (100 to 599), one byte
// choosing the Content-Type, then the body.
#include "fuzz_support.h"
#include "core/api_service.h"

#include <array>

using namespace orvo;

namespace {
int hookCalls = 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    ApiService::sessionExpiredHook = [] { ++hookCalls; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::array<QByteArray, 8> contentTypes{
        QByteArray("application/json"), QByteArray("application/json; charset=utf-8"), QByteArray("text/html"),
        QByteArray("application/json; charset=ISO-8859-1"), QByteArray("text/plain; charset=utf-16"),
        QByteArray("application/json; charset=\"bogus\""), QByteArray(), QByteArray("APPLICATION/JSON;CHARSET=UTF-8")};
    if (size < 3) return 0;
    ApiService::RawReply reply;
    reply.status = 100 + ((data[0] << 8) | data[1]) % 500;
    reply.contentType = contentTypes[data[2] % contentTypes.size()];
    reply.body = fuzz::bytes(data + 3, size - 3);

    const int callsBefore = hookCalls;
    bool unauthorized = false;
    try {
        const QJsonObject result = ApiService::mapReply(reply);
        if (reply.status < 200 || reply.status > 299) fuzz::failure("error status mapped to a result");
    } catch (const UnauthorizedException&) {
        unauthorized = true;
        if (reply.status != 401) fuzz::failure("UnauthorizedException for a status other than 401");
    } catch (const ApiException&) {
        // The backend's own message, or a translated fallback (an empty "error" text stays empty).
    }
    // The session-expired hook runs exactly when the reply ends the session.
    if ((hookCalls != callsBefore) != unauthorized) fuzz::failure("session hook and UnauthorizedException disagree");
    return 0;
}
