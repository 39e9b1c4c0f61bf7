/*
 * Builds a modal form from parts: the constructor makes a content widget with a heading, the add
 * methods append to its column in call order, and open() hands the content to the route that shows
 * it. The fields go in first, then keepDraft() and open(), because both work on what the content
 * holds at that moment. setBusy() locks the form during a request and unlocks it after a failure;
 * close() passes a result to the route. The object belongs to its content widget and deletes
 * itself when that is destroyed.
 */
#include "ui/form_dialog.h"

#include "core/l10n/l10n.h"
#include "ui/dialog_actions.h"
#include "ui/draft_notice.h"
#include "ui/fields_draft.h"
#include "ui/focus_drop.h"
#include "ui/length_counter.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr const char* kDialogProperty = "orvoFormDialog";
}

// Create it with new and never delete it: the destroyed handler below does that. The content has
// no parent until open() passes it to the route.
FormDialog::FormDialog(QWidget* context, const QString& objectName, const QString& title, const QString& text, int maxWidth)
{
    route_ = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route_->setObjectName(objectName);
    route_->setMaxWidth(maxWidth);
    route_->setSurfaceColor(ShellStyle::panelColor());
    // Asked through the current value of busy_, so setBusy() needs no extra call for Esc.
    route_->setEscapeAllowed([this] { return !busy_; });
    content_ = new QWidget;
    // Stored as a void pointer to exactly this type, which of() casts back.
    content_->setProperty(kDialogProperty, QVariant::fromValue(static_cast<void*>(this)));
    // The dialog's state goes with its content.
    QObject::connect(content_, &QObject::destroyed, [this] { delete this; });
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(24, 24, 24, 16);
    column_->setSpacing(12);
    auto* heading = new QLabel(title, content_);
    heading->setObjectName(u"dialogTitle"_s);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setFont(ShellStyle::displayFont(content_, TypeSize::title, QFont::DemiBold));
    heading->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    column_->addWidget(heading);
    if (!text.isEmpty()) {
        text_ = new QLabel(text, content_);
        text_->setObjectName(u"dialogText"_s);
        text_->setTextFormat(Qt::PlainText);
        text_->setWordWrap(true);
        text_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        column_->addWidget(text_);
    }
}

QLabel* FormDialog::addCaption(const QString& text)
{
    auto* l = new QLabel(text, content_);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(ShellStyle::font(content_, TypeSize::label, QFont::DemiBold));
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    column_->addWidget(l);
    return l;
}

QLabel* FormDialog::addNote(const QString& text)
{
    auto* l = new QLabel(text, content_);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(ShellStyle::font(content_, TypeSize::label));
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    column_->addWidget(l);
    return l;
}

// The line starts hidden and takes no room in the column; the caller keeps the pointer, sets the
// text and shows it.
QLabel* FormDialog::addErrorLine(const QString& objectName)
{
    auto* l = new QLabel(content_);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(ShellStyle::font(content_, TypeSize::label));
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
    l->hide();
    column_->addWidget(l);
    return l;
}

// The colours are written into the string at the call, so a sheet made earlier keeps the old
// theme's colours.
QString FormDialog::fieldStyle()
{
    const ThemeTokens& t = ShellStyle::tokens();
    return u"QPlainTextEdit, QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px; }"
           u"QPlainTextEdit:focus, QLineEdit:focus { border-color: %4; }"
           u"QPlainTextEdit:disabled, QLineEdit:disabled { color: %5; }"_s.arg(
               ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface), ShellStyle::css(t.inputBorder),
               ShellStyle::css(t.inputBorderFocused), ShellStyle::css(t.textFaint));
}

QPushButton* FormDialog::addButtons(const QString& confirmLabel, Tone tone)
{
    const ThemeTokens& t = ShellStyle::tokens();
    // A neutral tone leaves the colour invalid, which then selects the plain button text colour
    // for the spinner.
    const QColor fill = tone == Tone::danger ? t.danger : tone == Tone::success ? t.success : QColor();
    const QColor fg = fill.isValid() ? t.onStatus : t.buttonText;
    const DialogActions actions = DialogActions::make(content_, tr(u"Cancel"_s), confirmLabel, fill, 96);
    cancel_ = actions.cancel;
    cancel_->setObjectName(u"dialogCancel"_s);
    confirmLabel_ = confirmLabel;
    confirm_ = actions.confirm;
    confirm_->setObjectName(u"dialogConfirm"_s);
    // The spinner sits in a layout inside the button itself, centred where the label is drawn.
    auto* inner = new QHBoxLayout(confirm_);
    inner->setContentsMargins(0, 0, 0, 0);
    spinner_ = new Spinner(confirm_, 16, 2.0, fg);
    spinner_->setObjectName(u"dialogSpinner"_s);
    inner->addWidget(spinner_, 0, Qt::AlignCenter);
    spinner_->hide();
    column_->addLayout(actions.row);
    // Cancel goes straight to the route, not through close(), so no draft is finished.
    QPointer<PanelRoute> route = route_;
    QObject::connect(cancel_, &QPushButton::clicked, content_, [route] {
        if (route) route->close();
    });
    return confirm_;
}

void FormDialog::keepDraft(const FormDraft& draft)
{
    // Only the first valid draft counts; later calls do nothing.
    if (draft_ || !draft.isValid()) return;
    draft_ = new FieldsDraft(content_, draft);
    if (!draft_->restore()) return;
    auto* notice = new DraftNotice(content_);
    // The heading is item 0 and the optional text item 1, so the notice lands right above the
    // fields.
    column_->insertWidget(text_ ? 2 : 1, notice);
    FieldsDraft* kept = draft_;
    QObject::connect(notice, &DraftNotice::discarded, kept, [kept] { kept->discard(); });
}

void FormDialog::setBusy(bool busy)
{
    busy_ = busy;
    if (route_) route_->setDismissible(!busy);
    // Reaches nested buttons, line edits and plain text edits. Going idle enables them all, so the
    // length counters must have their say on the confirming button afterwards.
    for (QWidget* w : content_->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            w->setEnabled(!busy);
    }
    if (confirm_) {
        confirm_->setText(busy ? QString() : confirmLabel_);
        spinner_->setVisible(busy);
        // A field over its limit keeps the confirming button off.
        if (!busy)
            for (LengthCounter* counter : content_->findChildren<LengthCounter*>()) counter->blockWhileOver(confirm_);
    }
}

void FormDialog::open(QWidget* first)
{
    // A field may start over its limit, for example from a restored draft, so the button is
    // checked before the dialog shows.
    if (confirm_)
        for (LengthCounter* counter : content_->findChildren<LengthCounter*>()) counter->blockWhileOver(confirm_);
    route_->setContent(content_);
    route_->open();
    if (first)
        focusSoon(first);
    else
        dropFocusSoon();
}

bool FormDialog::isOpen() const { return route_ && !route_->isClosing(); }

void FormDialog::close(std::optional<QVariant> result)
{
    // Any result finishes the draft, even one holding a null QVariant; only nullopt leaves it
    // kept.
    if (result && draft_) draft_->finish();
    if (route_) route_->close(std::move(result));
}

FormDialog* FormDialog::of(const QWidget* widget)
{
    // Starts at the widget itself and climbs its parents; null when none carries the property.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kDialogProperty);
        if (v.isValid()) return static_cast<FormDialog*>(v.value<void*>());
    }
    return nullptr;
}

}  // namespace orvo
