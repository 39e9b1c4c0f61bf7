// A ticket's conversation hearing the chat socket's frames (the object itself, then each element
// of "frames"): live messages, read marks, typing and recording, and the reload a frame asks for
// (answered here with a failure, as a backend that cannot be reached).
#include "fuzz_support.h"
#include "session/user.h"
#include "fuzz_chat_channel.h"
#include "ticket_chat/ticket_conversation.h"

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
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        auto channel = std::make_shared<fuzz::QuietChannel>();
        User me;
        me.id = QStringLiteral("me");
        TicketConversation chat(json.value(QStringLiteral("data")).toObject().value(QStringLiteral("ticketId")).toString(),
                                channel, me);
        chat.start();
        channel->deliver(json);
        for (const QJsonValue& frame : json.value(QStringLiteral("frames")).toArray()) channel->deliver(frame.toObject());
        for (const TicketMessage& m : chat.messages()) (void)chat.isOwn(m);
        (void)chat.otherTyping();
        (void)chat.otherRecording();
        chat.close();
    });
    QCoreApplication::processEvents();
    return 0;
}
