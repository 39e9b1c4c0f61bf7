/*
 * Builds the labelled entries, headings, notes, error lines and quick-fill button that the forms
 * of flow steps are made of. A StepField holds either a QLineEdit or a QPlainTextEdit, chosen once
 * in the constructor, and its other methods branch on which of the two is set. StepField::setText
 * stays silent towards listeners of edited: the line reports through textEdited, which ignores
 * programmatic changes, and the box checks applying_. The same flag keeps applyLook from
 * re-entering itself through changeEvent.
 */
#include "booking_flow/ui/step_form.h"

#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/quick_fill.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Walks the text once with a flag that says whether the next letter starts a word or sentence. For
// words "anna maria" becomes "Anna Maria"; for sentences "hi. ok" becomes "Hi. Ok". Letters are
// only ever raised, so capitals typed inside a word stay.
QString capitalised(const QString& text, StepField::Capitals capitals)
{
    if (capitals == StepField::Capitals::none) return text;
    QString out = text;
    bool next = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (next && c.isLetter()) {
            out[i] = c.toUpper();
            next = false;
        } else if (capitals == StepField::Capitals::words ? c.isSpace()
                                                           : (c == u'.' || c == u'!' || c == u'?')) {
            next = true;
        } else if (!c.isSpace()) {
            // Any other visible character uses up the start: in sentence mode "3 cats" stays as it
            // is, while in word mode the space sets the flag again and gives "3 Cats". Spaces in
            // sentence mode leave the flag alone, so it survives the gap after a full stop.
            next = false;
        }
    }
    return out;
}

}  // namespace

StepField::StepField(const QString& label, const QString& hint, int lines, QWidget* parent)
    : QWidget(parent), label_(new QLabel(label, this)), error_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    label_->setObjectName(u"fieldLabel"_s);
    layout->addWidget(label_);
    if (lines <= 1) {
        line_ = new QLineEdit(this);
        line_->setPlaceholderText(hint);
        line_->setAccessibleName(label);
        layout->addWidget(line_);
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& t) {
            const QString fixed = capitalised(t, capitals_);
            if (fixed != t) {
                // setText moves the cursor to the end, which would throw the user out of the
                // middle of a word. The old position still fits because capitalised() replaces
                // characters one for one.
                const int at = line_->cursorPosition();
                line_->setText(fixed);
                line_->setCursorPosition(at);
            }
            emit edited(fixed);
        });
    } else {
        box_ = new LimitedTextBox(this);
        box_->setPlaceholderText(hint);
        box_->setAccessibleName(label);
        // Without this, Tab would insert a tab character and keyboard users could not leave the
        // box with it.
        box_->setTabChangesFocus(true);
        const int lineHeight = QFontMetrics(FlowStyle::font(FlowStyle::kFieldLabel)).lineSpacing();
        // Measured with the font that applyLook gives the editor; the two must stay the same for
        // the line count to hold. A line spacing of 20 and 3 lines give 78 pixels.
        box_->setFixedHeight(lineHeight * lines + 18);
        layout->addWidget(box_);
        connect(box_, &QPlainTextEdit::textChanged, this, [this] {
            // textChanged also fires for changes made by code, unlike the line's textEdited, so
            // those made by setText are filtered out here.
            if (applying_) return;
            emit edited(box_->toPlainText());
        });
    }
    error_->setObjectName(u"fieldError"_s);
    error_->setTextFormat(Qt::PlainText);
    label_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->hide();
    layout->addWidget(error_);
    // Comes last because it styles the label, the editor and the error line, which must all exist
    // by then.
    applyLook();
}

QWidget* StepField::editor() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(box_);
}

QString StepField::text() const
{
    return line_ ? line_->text() : box_->toPlainText();
}

void StepField::setText(const QString& text)
{
    applying_ = true;
    if (line_) line_->setText(text);
    else box_->setPlainText(text);
    applying_ = false;
}

void StepField::setLabel(const QString& label)
{
    label_->setText(label);
    editor()->setAccessibleName(label);
}

void StepField::setHint(const QString& hint)
{
    if (line_) line_->setPlaceholderText(hint);
    else box_->setPlaceholderText(hint);
}

void StepField::setMaxLength(int length)
{
    // The field stops at its limit and says so under it once reached.
    delete limit_;
    // The counter is bound to its editor and its length when built, so a new limit means a new
    // counter; the previous one is deleted first to keep two from showing.
    if (line_) limit_ = new LengthCounter(line_, length, this, LengthCounter::Mode::StopsAtLimit);
    else limit_ = new LengthCounter(box_, length, this, LengthCounter::Mode::StopsAtLimit);
    limit_->setObjectName(u"fieldLimit"_s);
    // The cast relies on the QVBoxLayout installed in the constructor. Appending puts the counter
    // below the error line.
    static_cast<QVBoxLayout*>(layout())->addWidget(limit_);
}

void StepField::setError(const std::optional<QString>& messageKey)
{
    // The key is kept, not just its translation, so that a language change can translate it again.
    // It must be set before applyLook, which picks the border colour from it.
    errorKey_ = messageKey;
    error_->setText(messageKey ? orvo::tr(*messageKey) : QString());
    error_->setVisible(messageKey.has_value());
    applyLook();
}

QString StepField::errorText() const
{
    // isHidden reflects the field's own hide or show, so an error is reported even while the step
    // around it is not on screen.
    return error_->isHidden() ? QString() : error_->text();
}

void StepField::applyLook()
{
    if (applying_) return;
    applying_ = true;
    const ThemeTokens& t = FlowStyle::tokens();
    label_->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    ShellStyle::setStyleSheet(label_, u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    error_->setFont(FlowStyle::font(TypeSize::caption));
    ShellStyle::setStyleSheet(error_, u"color: %1;"_s.arg(ShellStyle::css(t.error)));
    const QString border = ShellStyle::css(errorKey_ ? t.error : t.separator);
    const QString sheet = u"%5 { background: transparent; color: %1; border: 1px solid %2; border-radius: %3px; padding: 6px 10px; }"
                          "%5:focus { border: 1px solid %4; }"_s;
    QWidget* e = editor();
    e->setFont(FlowStyle::font(FlowStyle::kFieldLabel));
    // The placeholder takes its colour from the palette, as the sheet below sets only the colour
    // of entered text.
    QPalette palette = e->palette();
    palette.setColor(QPalette::PlaceholderText, t.textMuted);
    e->setPalette(palette);
    // With an error set, the plain and the focused border both take the error colour, so focusing
    // the field does not hide the mark.
    ShellStyle::setStyleSheet(e, sheet.arg(ShellStyle::css(t.onSurface), border, QString::number(FlowStyle::kFieldRadius),
                                           ShellStyle::css(errorKey_ ? t.error : t.selected),
                                           line_ ? u"QLineEdit"_s : u"QPlainTextEdit"_s));
    applying_ = false;
}

void StepField::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the error is translated here: label and hint arrive translated, and the owner renews
    // them through setLabel and setHint.
    if (event->type() == QEvent::LanguageChange && errorKey_) error_->setText(orvo::tr(*errorKey_));
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyLook();
}

// Font and colour are read from the theme once, at creation; the label does not restyle itself
// later. The same holds for stepNote and stepError.
QLabel* stepHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Texts may come from outside (a question, a failure): shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(FlowStyle::font(TypeSize::body, QFont::Bold));
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    return label;
}

QLabel* stepNote(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Texts may come from outside (a question, a failure): shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(FlowStyle::font(TypeSize::label));
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));
    return label;
}

QLabel* stepError(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Texts may come from outside (a question, a failure): shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(FlowStyle::font(TypeSize::label));
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::tokens().error)));
    // Starts hidden, and setting a text does not show it: the caller does both.
    label->hide();
    return label;
}

// Only builds the button; the caller connects its click and decides, with stepQuickFillEnabled,
// whether to offer it.
QToolButton* quickFillButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(u"quickFill"_s);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(orvo::tr(u"Fill with mock data"_s));
    button->setAccessibleName(orvo::tr(u"Fill with mock data"_s));
    button->setIcon(MaterialIcon::icon(u"flash_on"_s, FlowStyle::tokens().warning, 20));
    return button;
}

namespace {

// One value for the whole process, returned by reference so that the setter below can write it. It
// stays in force until it is set to none again.
std::optional<bool>& forcedQuickFill()
{
    static std::optional<bool> forced;
    return forced;
}

}  // namespace

bool stepQuickFillEnabled()
{
    // A forced false counts as an answer too; only none falls through to the signed-in user.
    if (forcedQuickFill()) return *forcedQuickFill();
    return quickFillEnabled(AppContext::auth());
}

void setStepQuickFillForTesting(std::optional<bool> enabled)
{
    forcedQuickFill() = enabled;
}

}  // namespace orvo
