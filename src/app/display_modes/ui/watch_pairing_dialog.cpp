#include "display_modes/ui/watch_pairing_dialog.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "ui/focus_drop.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "display_modes/display_modes_api.h"
#include "display_modes/pairing_writes.h"
#include "display_modes/watch_pairing.h"
#include "ui/panel_route.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Keeps the code field a code, edit by edit (watch_pairing::applyCodeEdit); it remembers the code it
// last left in the field, which every change of the field's text passes through.
class CodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const watch_pairing::CodeEdit edit = watch_pairing::applyCodeEdit(held_, input, pos);
        input = edit.text;
        pos = edit.cursor;
        held_ = edit.text;
        return Acceptable;
    }

private:
    mutable QString held_;
};

}  // namespace

WatchPairingDialog::WatchPairingDialog(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), text_(new QLabel(this)), code_(new QLineEdit(this)), error_(new QLabel(this)),
      note_(new QLabel(this)), cancel_(new QPushButton(this)), connect_(new QPushButton(this)), spinner_(new Spinner(connect_, 18, 2.0))
{
    setObjectName(u"watchPairing"_s);
    const ThemeTokens& t = ShellStyle::tokens();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(12);
    title_->setObjectName(u"watchPairingTitle"_s);
    title_->setFont(ShellStyle::displayFont(this, TypeSize::title, QFont::DemiBold));
    text_->setObjectName(u"watchPairingText"_s);
    text_->setWordWrap(true);
    text_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    code_->setObjectName(u"watchPairingCode"_s);
    code_->setPlaceholderText(u"ABC234"_s);
    // Capitals only, and only the code's characters: I, O, 0, 1 and signs have no effect, and a
    // pasted code keeps its six characters (the field has no length limit of its own, which would
    // cut a pasted "kjy-ufb" before its hyphen is taken out).
    code_->setValidator(new CodeValidator(code_));
    code_->setAlignment(Qt::AlignCenter);
    // The code is Latin letters and digits only.
    code_->setFont(ScriptText::spaced(ShellStyle::displayFont(this, TypeSize::heading, QFont::Bold), 6, u"ABC234"_s));
    code_->setInputMethodHints(Qt::ImhUppercaseOnly | Qt::ImhNoPredictiveText);
    error_->setObjectName(u"watchPairingError"_s);
    error_->setWordWrap(true);
    error_->setTextFormat(Qt::PlainText);
    error_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.danger)));
    note_->setObjectName(u"watchPairingNote"_s);
    note_->setWordWrap(true);
    note_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    for (QWidget* w : {static_cast<QWidget*>(title_), static_cast<QWidget*>(text_), static_cast<QWidget*>(code_),
                       static_cast<QWidget*>(error_), static_cast<QWidget*>(note_)})
        layout->addWidget(w);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_->setObjectName(u"watchPairingCancel"_s);
    cancel_->setFlat(true);
    connect_->setObjectName(u"watchPairingConnect"_s);
    connect_->setMinimumWidth(110);
    connect_->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px; font-weight: 600; }"_s
                                .arg(ShellStyle::css(t.buttonText), ShellStyle::css(t.buttonBackground)));
    for (QPushButton* b : {cancel_, connect_}) {
        b->setCursor(Qt::PointingHandCursor);
        actions->addWidget(b);
    }
    layout->addLayout(actions);
    spinner_->hide();

    connect(code_, &QLineEdit::returnPressed, this, [this] { connect_->click(); });
    // What the last try was told is about the code it tried: a new code being typed clears it.
    connect(code_, &QLineEdit::textEdited, this, [this] {
        if (errorText_.isEmpty() || sending_) return;
        errorText_.clear();
        refresh();
    });
    connect(cancel_, &QPushButton::clicked, this, &WatchPairingDialog::closeRequested);
    connect(connect_, &QPushButton::clicked, this, [this] {
        if (approved_) emit closeRequested();
        else fireAndForget(approve(), u"[Watch] pairing"_s);
    });
    refresh();
}

QCoro::Task<void> WatchPairingDialog::approve()
{
    if (sending_) co_return;
    const QString code = code_->text().trimmed().toUpper();
    if (!watch_pairing::isWholeCode(code)) {
        errorText_ = orvo::tr(u"Type the six characters shown on the watch."_s);
        refresh();
        code_->setFocus(Qt::OtherFocusReason);
        co_return;
    }
    QPointer<WatchPairingDialog> self(this);
    sending_ = true;
    errorText_.clear();
    refresh();
    const WriteResult result = co_await pairing_writes::approve(ApiService::instance(), code);
    if (!self) co_return;
    sending_ = false;
    // Unsure: said under the code, which stays, as the watch shows whether it was accepted.
    if (!result.done()) errorText_ = result.message;
    else approved_ = true;
    refresh();
    if (!result.done()) focusCode();
}

// The code field has the keyboard, its text chosen: typing again replaces the refused code.
void WatchPairingDialog::focusCode()
{
    code_->setFocus(Qt::OtherFocusReason);
    code_->selectAll();
}

void WatchPairingDialog::refresh()
{
    title_->setText(approved_ ? orvo::tr(u"Watch connected"_s) : orvo::tr(u"Connect a watch"_s));
    text_->setText(approved_ ? orvo::tr(u"Your watch is signing in now."_s)
                             : orvo::tr(u"Open the app on your watch and type the code it shows."_s));
    note_->setText(orvo::tr(u"The watch will have the same access as this account."_s));
    cancel_->setText(orvo::tr(u"Cancel"_s));
    connect_->setText(sending_ ? QString() : approved_ ? orvo::tr(u"Done"_s) : orvo::tr(u"Connect"_s));
    error_->setText(errorText_);
    error_->setVisible(!errorText_.isEmpty() && !approved_);
    code_->setVisible(!approved_);
    note_->setVisible(!approved_);
    cancel_->setVisible(!approved_);
    code_->setEnabled(!sending_);
    cancel_->setEnabled(!sending_);
    connect_->setEnabled(!sending_);
    spinner_->setVisible(sending_);
    spinner_->move((connect_->width() - spinner_->width()) / 2, (connect_->height() - spinner_->height()) / 2);
}

void WatchPairingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

QCoro::Task<void> showWatchPairing(QWidget* context)
{
    if (!context) co_return;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"watchPairingDialog"_s);
    route->setMaxWidth(420);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* dialog = new WatchPairingDialog;
    QObject::connect(dialog, &WatchPairingDialog::closeRequested, route, [route] { route->close(std::nullopt); });
    route->setContent(dialog);
    route->open();
    // Ready for the code at once.
    focusSoon(dialog->findChild<QLineEdit*>(u"watchPairingCode"_s));
    co_await route->waitClosed();
}

}  // namespace orvo
