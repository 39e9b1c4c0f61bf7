// The upload's reply, as the ticket chat and the ticket creation read it: the attachment it
// describes, or the refusal of a reply that names no file of the backend.
#include "fuzz_support.h"
#include "support/new_ticket_form.h"
#include "support/ticket_attachment.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) {
        std::optional<QJsonObject> chat, created;
        try {
            chat = TicketAttachment::bodyFromUpload(reply);
        } catch (const ApiException&) {
        }
        try {
            created = NewTicketForm::attachmentFromUpload(reply);
        } catch (const ApiException&) {
        }
        if (chat != created) fuzz::failure("the chat and the ticket creation read one reply differently");
        if (chat && (!chat->value(QStringLiteral("fileUrl")).isString() || chat->value(QStringLiteral("fileUrl")).toString().isEmpty()))
            fuzz::failure("an attachment without its address");
    });
    return 0;
}
