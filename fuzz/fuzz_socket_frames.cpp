// The support socket's frames as they arrive (WebSocketService::onFrame): the texts the socket reads,
// parsed on a worker a batch at a time and handed to the subscribers a few dozen per turn. The input
// is the texts one after another, each ended by a 0x1e byte; a text of the single byte 0x01 is the
// session ending (the socket closed, what is queued dropped), of 0x02 the window's thread turning
// until everything read so far has been handed out.
//  - The subscribers hear exactly the frames of the texts read since the session last ended (the
//    texts frameOf takes), each once, in the order they were read; what came before the session
//    ended reaches nobody. (A frame lost keeps the run turning until libFuzzer's time-out.)
#include "core/reconnecting_socket.h"
#include "fuzz_support.h"
#include "support/web_socket_service.h"

#include <QCoreApplication>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise();
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WebSocketService& service = WebSocketService::instance();
    auto* socket = service.findChild<ReconnectingSocket*>();
    if (!socket) fuzz::failure("the service has no socket");

    QList<QJsonObject> heard;
    const QMetaObject::Connection listening =
        QObject::connect(&service, &WebSocketService::messageReceived, [&heard](const QJsonObject& frame) { heard.append(frame); });
    QList<QJsonObject> expected;  // handed out, or on their way
    qsizetype settled = 0;        // of them, handed out already
    const auto turnUntilHandedOut = [&] {
        while (heard.size() < expected.size()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        if (heard != expected) fuzz::failure("the subscribers heard other frames than those read");
        settled = expected.size();
    };

    const QByteArray input = fuzz::bytes(data, size);
    qsizetype from = 0;
    for (int texts = 0; from < input.size() && texts < 400; ++texts) {
        qsizetype end = input.indexOf('\x1e', from);
        if (end < 0) end = input.size();
        const QByteArray text = input.mid(from, end - from);
        from = end + 1;
        if (text == "\x01") {
            service.disconnect();
            expected.resize(settled);
        } else if (text == "\x02") {
            turnUntilHandedOut();
        } else {
            const QString read = QString::fromUtf8(text);
            if (const std::optional<QJsonObject> frame = WebSocketService::frameOf(read)) expected.append(*frame);
            emit socket->textReceived(read);
        }
    }
    turnUntilHandedOut();
    QObject::disconnect(listening);
    return 0;
}
