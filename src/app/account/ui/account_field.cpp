#include "account/ui/account_field.h"

#include "session/corporate_user.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace {
// The fields are drawn for the dark account pages and sheets: the dark theme's tokens.
const ThemeTokens& look() { return ThemeProvider::darkTheme(); }
// The domain box grows with what is typed up to this width, then shortens it in the middle.
constexpr int kSuffixMaxWidth = 160;
}  // namespace

AccountField::AccountField(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    edit_ = new QLineEdit(this);
    edit_->setMinimumHeight(44);
    row->addWidget(edit_, 1);
    if (kind == Kind::CorporateUser) {
        edit_->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhPreferLowercase);
        // Typed or pasted text is cleaned at once; the caret goes to the end.
        connect(edit_, &QLineEdit::textEdited, this, &AccountField::takeEdit);
        edit_->installEventFilter(this);
        auto* suffix = new QLabel(QStringLiteral("@…"), this);
        suffix_ = suffix;
        suffix->setObjectName(QStringLiteral("corporateSuffix"));
        suffix->setAlignment(Qt::AlignCenter);
        suffix->setMinimumHeight(44);
        row->addWidget(suffix);
    }
    if (kind == Kind::Password) {
        edit_->setEchoMode(QLineEdit::Password);
        edit_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
        eye_ = new QToolButton(edit_);
        eye_->setObjectName(QStringLiteral("eyeButton"));
        eye_->setCursor(Qt::PointingHandCursor);
        eye_->setFocusPolicy(Qt::NoFocus);
        eye_->setAutoRaise(true);
        auto* inner = new QHBoxLayout(edit_);
        inner->setContentsMargins(0, 0, 6, 0);
        inner->addStretch(1);
        inner->addWidget(eye_);
        connect(eye_, &QToolButton::clicked, this, [this] { emit eyeToggled(); });
        setHidden(true);
    }
    column->addLayout(row);
    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("fieldError"));
    errorLabel_->setProperty("error", true);
    errorLabel_->setWordWrap(true);
    errorLabel_->setStyleSheet(
        QStringLiteral("color: %1; %2").arg(ShellStyle::css(look().dangerText), ShellStyle::cssFontSize(TypeSize::label)));
    errorLabel_->hide();
    column->addWidget(errorLabel_);
    if (kind == Kind::CorporateUser) {
        // The name takes no character past its limit; once it holds that many the line under it says
        // why typing stops (a pasted name cut there is never cut silently).
        auto* limit = new LengthCounter(edit_, CorporateUser::kMaxLength, this, LengthCounter::Mode::StopsAtLimit);
        limit->setObjectName(QStringLiteral("fieldLimit"));
        limit->setFixedLook(&look());
        column->addWidget(limit);
    }
    joinToEnd();
}

void AccountField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) joinToEnd();
    QWidget::changeEvent(event);
}

void AccountField::joinToEnd()
{
    // The box and the eye sit at the field's end: the right edge left to right, the left edge right
    // to left. The side they join, and the room the text leaves them, follow the direction.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString end = rtl ? QStringLiteral("left") : QStringLiteral("right");
    const QString start = rtl ? QStringLiteral("right") : QStringLiteral("left");
    if (suffix_) {
        suffix_->setStyleSheet(QStringLiteral("QLabel#corporateSuffix { background: %1; color: %2;"
                                              " border: 1px solid %3; border-%4: none; padding: 0 12px;"
                                              " border-top-%5-radius: 8px; border-bottom-%5-radius: 8px; }")
                                   .arg(ShellStyle::css(look().surface), ShellStyle::css(look().textMuted),
                                        ShellStyle::css(look().inputBorder), start, end));
        edit_->setStyleSheet(QStringLiteral("QLineEdit { border-top-%1-radius: 0px; border-bottom-%1-radius: 0px; }").arg(end));
    }
    if (eye_) edit_->setTextMargins(rtl ? 32 : 0, 0, rtl ? 0 : 32, 0);
}

void AccountField::setText(const QString& text)
{
    edit_->setText(text);
    if (kind_ != Kind::CorporateUser) return;
    domainMode_ = false;
    domain_.clear();
    lastText_ = edit_->text();
    showDomain();
}

void AccountField::takeEdit(const QString& text)
{
    if (kind_ != Kind::CorporateUser) return;
    QString name = text;
    if (domainMode_ && text.startsWith(lastText_) && edit_->cursorPosition() == text.size()) {
        // Typed at the end after the "@": the domain goes on growing in the box.
        domain_ += text.mid(lastText_.size());
        name = lastText_;
    } else if (const qsizetype at = text.indexOf(QLatin1Char('@')); at >= 0) {
        // An "@" typed or pasted: the name ends there, the rest is the domain.
        domainMode_ = true;
        domain_ = text.mid(at + 1);
        name = text.left(at);
    }
    domain_ = domain_.toLower().remove(QLatin1Char('@')).simplified().remove(QLatin1Char(' '));
    const QString cleaned = CorporateUser::filterEdit(name);
    if (cleaned.isEmpty() && text.isEmpty()) {
        domainMode_ = false;
        domain_.clear();
    }
    if (cleaned != text) {
        edit_->setText(cleaned);
        edit_->setCursorPosition(int(cleaned.size()));
    }
    lastText_ = cleaned;
    showDomain();
}

void AccountField::showDomain()
{
    if (!suffix_) return;
    const QString full = domainMode_ ? QStringLiteral("@") + domain_ : QStringLiteral("@…");
    suffix_->setText(TextFit::elided(QFontMetrics(suffix_->font()), full, kSuffixMaxWidth, Qt::ElideMiddle));
    suffix_->setToolTip(full == suffix_->text() ? QString() : full);
    suffix_->setProperty("typed", domainMode_);
}

bool AccountField::eventFilter(QObject* watched, QEvent* event)
{
    // Backspace at the end of the name while a domain is shown takes back the domain first.
    if (watched == edit_ && domainMode_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier && !edit_->hasSelectedText() &&
            edit_->cursorPosition() == edit_->text().size()) {
            if (domain_.isEmpty())
                domainMode_ = false;
            else
                domain_.chop(1);
            showDomain();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AccountField::setError(const std::optional<QString>& error)
{
    error_ = error;
    errorLabel_->setText(error.value_or(QString()));
    errorLabel_->setVisible(error.has_value());
    edit_->setProperty("invalid", error.has_value());
    edit_->style()->unpolish(edit_);
    edit_->style()->polish(edit_);
}

void AccountField::setHidden(bool hidden)
{
    if (kind_ != Kind::Password) return;
    edit_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    // Open eye while the text is hidden, struck-out eye while it is shown.
    eye_->setIcon(MaterialIcon::icon(hidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off"),
                                     look().textMuted, 20));
    eye_->setToolTip(hidden ? tipHidden_ : tipShown_);
}

void AccountField::setEyeTooltips(const QString& whileHidden, const QString& whileShown)
{
    tipHidden_ = whileHidden;
    tipShown_ = whileShown;
    if (eye_) eye_->setToolTip(isHidden() ? tipHidden_ : tipShown_);
}

}  // namespace orvo
