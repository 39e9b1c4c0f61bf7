// Which ticket a send whose reply was lost made (NewTicketForm::madeTicketIn), from the person's
// list as the backend gives it, for a form put back from its draft. The input is
// {"draft": …, "data": [...]}: the form's draft as kept (texts, request id, when it was sent) and
// the list.
//  - Without a request id nothing is found; what is found is the id of a ticket of the list.
//  - A ticket carrying the form's request id is the one found (the first of them).
//  - The form's own draft, put back in a new form, finds the same ticket.
#include "fuzz_support.h"
#include "support/new_ticket_form.h"

using namespace orvo;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument doc = fuzz::document(data, size);
    const QJsonObject input = doc.object();
    const QJsonArray list = fuzz::listIn(doc, "data"_L1);

    NewTicketForm form;
    (void)form.applyDraft(input.value(u"draft"_s).toObject());
    const std::optional<QString> found = form.madeTicketIn(list);
    if (form.requestId.isEmpty() && found) fuzz::failure("a ticket found for a form never sent");

    std::optional<QString> carrying;
    bool listed = false;
    for (const QJsonValue& v : list) {
        const QJsonObject t = v.toObject();
        const QString id = t.value(u"id"_s).toString();
        if (id.isEmpty()) continue;
        listed = listed || (found && id == *found);
        if (!carrying && !form.requestId.isEmpty() && t.value(u"clientRequestId"_s).toString() == form.requestId) carrying = id;
    }
    if (found && !listed) fuzz::failure("the ticket found is not in the list");
    if (carrying && found != carrying) fuzz::failure("the ticket carrying the request id was not the one found");

    // Put back from its own draft: a form with something typed, whose send's outcome is unknown (only
    // then does a draft keep the time of the send), at a time a draft can write.
    const bool typed = !form.title.trimmed().isEmpty() || !form.description.trimmed().isEmpty();
    if (form.unconfirmed && typed && !form.sentAt.toUTC().toString(Qt::ISODateWithMs).isEmpty()) {
        NewTicketForm again;
        (void)again.applyDraft(form.draftData(false));
        if (again.requestId != form.requestId || again.madeTicketIn(list) != found)
            fuzz::failure("the form put back from its own draft finds another ticket");
    }
    return 0;
}
