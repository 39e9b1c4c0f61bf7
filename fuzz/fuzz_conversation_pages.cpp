// A ticket's conversation loading the ticket with its messages (the input, as the backend's
// reply): the newest page, then every older page as the view scrolls up. The window always holds
// the messages it says it loaded, and the pages end.
#include "fuzz_preferences.h"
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
    (void)fuzz::preferences();  // the chat reads its draft as it opens
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) {
        User me;
        me.id = reply.value(QStringLiteral("createdById")).toString(QStringLiteral("me"));
        TicketConversation chat(QStringLiteral("tk_1"), std::make_shared<fuzz::QuietChannel>(reply), me);
        chat.start();
        const qsizetype sent = reply.value(QStringLiteral("messages")).toArray().size();
        for (qsizetype pages = 0; chat.hasMoreMessages() && chat.ticket(); ++pages) {
            if (pages > sent / TicketConversation::kPageSize + 2) fuzz::failure("the older pages never end");
            chat.loadMore();
        }
        if (chat.messages().size() != chat.loadedCount()) fuzz::failure("the window holds other messages than it counts");
        if (chat.messages().size() > sent) fuzz::failure("more messages than the reply holds");
        for (const TicketMessage& m : chat.messages()) (void)chat.isOwn(m);
        chat.close();
    });
    QCoreApplication::processEvents();
    return 0;
}
