// Drafts read back from the preferences: the input is the kept text itself (what a broken or older
// preferences file may hold), read as the ticket form and the ticket chat read their draft. A draft
// gives back texts and choices the form can show, files to read again by place (at most six), and
// the chat's texts that were not sent as failed entries.
#include "core/draft_store.h"
#include "fuzz_preferences.h"
#include "fuzz_support.h"
#include "session/user.h"
#include "support/new_ticket_form.h"
#include "fuzz_chat_channel.h"
#include "ticket_chat/ticket_conversation.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise();
    static QCoreApplication app(*argc, *argv);
    (void)fuzz::preferences();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    // The check of age and shape, at a fixed moment.
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    if (const std::optional<QJsonObject> kept = DraftStore::validData(text, now)) {
        NewTicketForm form;
        const NewTicketForm::Restored restored = form.applyDraft(*kept);
        if (restored.files.size() > NewTicketForm::kMaxFiles) fuzz::failure("more files than the form takes");
        for (const NewTicketForm::DraftFile& file : restored.files)
            if (file.path.isEmpty()) fuzz::failure("a file to read again from no place");
        (void)form.titleError();
        (void)form.descriptionError();
        (void)form.draftData(restored.platformChosen);
    }

    // The chat's draft, read as the chat opens (the draft store checks its age against the clock).
    fuzz::preferences().values.clear();
    fuzz::preferences().values.insert(DraftStore::preferenceKey(QStringLiteral("chat:me:tk_1")), text);
    {
        User me;
        me.id = QStringLiteral("me");
        TicketConversation chat(QStringLiteral("tk_1"), std::make_shared<fuzz::QuietChannel>(), me);
        chat.start();
        for (const PendingEntry& entry : chat.pending()) {
            if (entry.content.trimmed().isEmpty()) fuzz::failure("a blank text restored");
            if (entry.requestId.size() > 64) fuzz::failure("a request id longer than the chat sends");
        }
        (void)chat.keptComposerText();
        chat.close();
    }
    QCoreApplication::processEvents();
    return 0;
}
