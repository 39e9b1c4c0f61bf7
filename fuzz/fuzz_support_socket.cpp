// The support socket's step from a text to a chat frame: any text gives a frame or none, and a
// frame given once is given again, unchanged, from its own text.
#include "fuzz_support.h"
#include "support/web_socket_service.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const std::optional<QJsonObject> frame = WebSocketService::frameOf(text);
    if (!frame) return 0;
    const QJsonValue type = frame->value(QStringLiteral("type"));
    if ((!type.isString() && !type.isUndefined()) || type.toString() == QStringLiteral("pong"))
        fuzz::failure("a frame of no type the chat hears");
    const std::optional<QJsonObject> again =
        WebSocketService::frameOf(QString::fromUtf8(QJsonDocument(*frame).toJson(QJsonDocument::Compact)));
    if (again != frame) fuzz::failure("a frame's own text gives another frame");
    return 0;
}
