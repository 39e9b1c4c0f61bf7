#pragma once

#include "core/form_draft.h"
#include "support/ticket_enums.h"

#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

class QWidget;

namespace orvo {

// The dialog that resolves or closes a ticket: it says the conversation ends, and takes an
// optional note (at most 4000 characters) that goes to the person as a message. The note is kept in
// `draft` as it is typed and comes back when the dialog opens again; the caller clears the draft
// once the note was taken.
class ClosingNoteDialog {
public:
    static constexpr int kMaxNote = 4000;
    // The note, trimmed (empty: none) when confirmed; nothing when cancelled or dismissed.
    static QCoro::Task<std::optional<QString>> ask(QWidget* context, TicketStatus status, FormDraft draft = {});
};

}  // namespace orvo
