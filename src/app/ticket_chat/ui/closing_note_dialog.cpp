/*
 * Builds a modal form on a PanelRoute, shows it and suspends the calling coroutine until the route
 * closes. The two buttons only close the route with a bool; the note itself is read from the
 * editor after the coroutine resumes. The length counter and the draft keeper are attached to the
 * same form before it is shown, so a restored text is in place when the dialog opens.
 */
#include "ticket_chat/ui/closing_note_dialog.h"

#include "core/l10n/l10n.h"
#include "ticket_chat/chat_status.h"
#include "ui/dialog_actions.h"
#include "ui/draft_notice.h"
#include "ui/fields_draft.h"
#include "ui/focus_drop.h"
#include "ui/length_counter.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

// Status and draft are taken by value, so they live in the coroutine frame across the suspension;
// context is used only before it.
QCoro::Task<std::optional<QString>> ClosingNoteDialog::ask(QWidget* context, TicketStatus status, FormDraft draft)
{
    // The route is built on context->window(), so without a context the answer is the same as a
    // cancel.
    if (!context) co_return std::nullopt;
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fg = t.onSurface;
    const QColor color = chat_status::color(status);
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"closingNoteDialog"_s);
    route->setMaxWidth(460);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(chat_status::label(status), content);
    title->setObjectName(u"closingTitle"_s);
    title->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(fg.name()));
    layout->addWidget(title);
    auto* text = new QLabel(trArgs(u"This will close the conversation. The ticket status will change to \"%s\"."_s,
                                   {chat_status::label(status)}),
                            content);
    text->setWordWrap(true);
    // A QLabel guesses its format by default; plain text keeps any markup-like characters in the
    // translated label literal.
    text->setTextFormat(Qt::PlainText);
    text->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
    layout->addWidget(text);
    auto* fieldLabel = new QLabel(orvo::tr(u"What was done? (optional)"_s), content);
    fieldLabel->setStyleSheet(u"color: %1;"_s.arg(fg.name()));
    layout->addWidget(fieldLabel);
    auto* note = new QPlainTextEdit(content);
    note->setObjectName(u"closingNote"_s);
    note->setTabChangesFocus(true);
    const int line = note->fontMetrics().lineSpacing();
    // The editor grows between two and four text lines: with a line spacing of 18 px, from 52 to
    // 88 px.
    note->setMinimumHeight(2 * line + 16);
    note->setMaximumHeight(4 * line + 16);
    note->setStyleSheet(u"QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px; color: %3; }"_s
                            .arg(ShellStyle::css(t.inputFill), ShellStyle::css(t.inputBorder), ShellStyle::css(fg)));
    layout->addWidget(note);
    auto* hintRow = new QHBoxLayout;
    auto* hint = new QLabel(orvo::tr(u"Goes to the person as a message."_s), content);
    hint->setWordWrap(true);
    hint->setStyleSheet(u"color: %1; font-size: %2px;"_s.arg(ShellStyle::mutedColor().name()).arg(typePixels(TypeSize::label)));
    hintRow->addWidget(hint, 1);
    auto* counter = new LengthCounter(note, kMaxNote, content);
    hintRow->addWidget(counter, 0, Qt::AlignTop);
    layout->addLayout(hintRow);
    const DialogActions actions = DialogActions::make(content, orvo::tr(u"Cancel"_s), orvo::tr(u"Confirm"_s), color);
    QPushButton* cancel = actions.cancel;
    QPushButton* confirm = actions.confirm;
    cancel->setObjectName(u"closingCancel"_s);
    confirm->setObjectName(u"closingConfirm"_s);
    layout->addLayout(actions.row);
    // Nothing typed is cut: a note over the limit is not taken until it is shortened.
    counter->blockWhileOver(confirm);
    auto* kept = new FieldsDraft(content, draft);
    if (kept->restore()) {
        auto* notice = new DraftNotice(content);
        // Index 2 puts the notice after the title and the explanation, above the field's label;
        // adding a widget before those shifts it.
        layout->insertWidget(2, notice);
        QObject::connect(notice, &DraftNotice::discarded, kept, &FieldsDraft::discard);
    }
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(QVariant(false)); });
    QObject::connect(confirm, &QPushButton::clicked, route, [route] { route->close(QVariant(true)); });
    route->setContent(content);
    route->open();
    focusSoon(note);
    // The editor may be destroyed by the time the coroutine resumes; the guarded pointer then
    // reads as null and the text as empty, where the raw one would dangle.
    QPointer<QPlainTextEdit> field(note);
    const std::optional<QVariant> answer = co_await route->waitClosed();
    const QString typed = field ? field->toPlainText().trimmed() : QString();
    // Closing without a result and Cancel's false both end here. A confirmed blank note goes on to
    // return an empty string, so callers must test the optional and not the text.
    if (!answer || !answer->toBool()) co_return std::nullopt;
    co_return typed;
}

}  // namespace orvo
