/*
 * Asks for a text in a PanelRoute and hands the answer back through a coroutine. ask() builds the
 * labels, the field and the buttons, opens the route and then waits for it to close. Each change
 * of the text runs one closure that rewrites the guidance and the counter and switches the confirm
 * button. The buttons end the wait by closing the route, with a value or with none. The dialog's
 * members are read before that wait, and the closures work on local copies.
 */
#include "bookings/ui/reason_dialog.h"

#include "core/l10n/l10n.h"
#include "ui/focus_drop.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// A plain-text field that grows with its lines up to three. Nothing typed or pasted is cut: a
// reason over the maximum is said so under it and refused until shortened.
class PromptField : public QPlainTextEdit {
public:
    explicit PromptField(QWidget* parent) : QPlainTextEdit(parent)
    {
        // Tab moves on to the buttons instead of typing a tab character, so the dialog can be used
        // from the keyboard.
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { fit(); });
        // No textChanged has fired yet, so the height of the empty field is set here.
        fit();
    }

private:
    void fit()
    {
        // QPlainTextEdit's document layout reports its height in lines, not pixels, and a wrapped
        // line counts as well. That is why the value is multiplied by the line spacing below.
        const int lines = int(document()->size().height());
        const int line = fontMetrics().lineSpacing();
        // Up to three lines the field grows; past them it scrolls.
        setVerticalScrollBarPolicy(lines > 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // The line count is held between 1 and 3, then the margins, the frame and 10 spare pixels
        // are added. With a spacing of 16, a margin of 4 and a frame of 1, five lines give 3 * 16
        // + 8 + 2 + 10 = 68.
        setFixedHeight(qBound(1, lines, 3) * line + 2 * int(document()->documentMargin()) + 2 * frameWidth() + 10);
    }
};

}  // namespace

QCoro::Task<std::optional<QString>> TextPromptDialog::ask(QWidget* context) const
{
    // Without a widget there is no window to open over, so the caller gets the same answer as for
    // a cancelled dialog.
    if (!context) co_return std::nullopt;
    const ThemeTokens& t = ShellStyle::tokens();
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"textPromptDialog"_s);
    route->setMaxWidth(460);
    route->setSurfaceColor(ShellStyle::panelColor());

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    auto* titleLabel = new QLabel(title, content);
    titleLabel->setObjectName(u"promptTitle"_s);
    titleLabel->setWordWrap(true);
    // The caller's text is shown literally: without this, QLabel could take characters such as
    // "<b>" for markup.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    titleLabel->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    layout->addWidget(titleLabel);
    layout->addSpacing(8);
    auto* messageLabel = new QLabel(message, content);
    messageLabel->setObjectName(u"promptMessage"_s);
    messageLabel->setWordWrap(true);
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    layout->addWidget(messageLabel);
    layout->addSpacing(16);
    auto* fieldLabel = new QLabel(label, content);
    fieldLabel->setObjectName(u"promptLabel"_s);
    fieldLabel->setTextFormat(Qt::PlainText);
    fieldLabel->setFont(ShellStyle::font(content, TypeSize::label, QFont::Medium));
    fieldLabel->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    layout->addWidget(fieldLabel);
    layout->addSpacing(4);
    auto* field = new PromptField(content);
    field->setObjectName(u"promptField"_s);
    field->setPlaceholderText(hint);
    field->setStyleSheet(u"QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 4px; }"
                         " QPlainTextEdit:focus { border-color: %4; }"_s.arg(ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface),
                                                                               ShellStyle::css(t.inputBorder),
                                                                               ShellStyle::css(t.inputBorderFocused)));
    layout->addWidget(field);

    // Both stay null when there are no rules, so the closure below must return before it uses
    // them.
    QLabel* guidance = nullptr;
    QLabel* counter = nullptr;
    if (rules) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 4, 0, 0);
        guidance = new QLabel(content);
        guidance->setObjectName(u"promptGuidance"_s);
        guidance->setFont(ShellStyle::font(content, TypeSize::label));
        // A fixed height keeps the row from jumping when the guidance text appears or goes away.
        guidance->setFixedHeight(20);
        counter = new QLabel(content);
        counter->setObjectName(u"promptCounter"_s);
        counter->setFont(ShellStyle::font(content, TypeSize::label));
        counter->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
        line->addWidget(guidance, 1);
        line->addWidget(counter);
        layout->addLayout(line);
    }
    layout->addSpacing(16);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), content);
    cancel->setObjectName(u"promptCancel"_s);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }"_s.arg(
        ShellStyle::css(t.onSurface)));
    actions->addWidget(cancel);
    auto* confirm = new QPushButton(confirmLabel, content);
    confirm->setObjectName(u"promptConfirm"_s);
    confirm->setCursor(Qt::PointingHandCursor);
    // A default-made QColor is invalid, so a caller that sets no confirmColor gets the normal text
    // colour.
    const QColor colour = confirmColor.isValid() ? confirmColor : t.onSurface;
    confirm->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; font-weight: 600; }"
                           " QPushButton:disabled { color: %2; }"_s.arg(ShellStyle::css(colour), ShellStyle::css(t.textFaint)));
    actions->addWidget(confirm);
    layout->addLayout(actions);

    // A copy of the rules for the closures: they run during the wait and so must not reach back
    // into this object, which the caller may have made as a temporary.
    const std::optional<ReasonRules> rule = rules;
    const auto follow = [=] {
        if (!rule) return;
        const QString typed = field->toPlainText();
        const ReasonRules::Guidance g = rule->guidance(typed);
        guidance->setText(g.text);
        guidance->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(g.error ? t.dangerText : t.textMuted)));
        counter->setText(rule->counter(typed));
        confirm->setEnabled(rule->isValid(typed));
    };
    // Run once by hand, because the untouched field sends no textChanged: the guidance, the
    // counter and the confirm button must already fit the empty text when the dialog opens.
    follow();
    QObject::connect(field, &QPlainTextEdit::textChanged, content, follow);
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(std::nullopt); });
    QObject::connect(confirm, &QPushButton::clicked, route, [route, field, rule] {
        const QString typed = field->toPlainText();
        // The text is checked again at the moment of the click, so the route cannot close with a
        // refused reason even if the button's state lagged behind.
        if (rule && !rule->isValid(typed)) return;
        // With rules "  ill  " is answered as "ill"; without them the spaces are kept.
        route->close(QVariant(rule ? typed.trimmed() : typed));
    });
    route->setContent(content);
    route->open();
    field->setFocus();
    const std::optional<QVariant> answer = co_await route->waitClosed();
    // Closing without a value and closing with an invalid QVariant both mean no answer. An empty
    // text confirmed without rules is still a valid QVariant, so it comes back as an empty string
    // and not as nullopt.
    if (!answer || !answer->isValid()) co_return std::nullopt;
    co_return answer->toString();
}

}  // namespace orvo
