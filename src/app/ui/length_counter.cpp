#include "ui/length_counter.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr double kOneLineShowsFrom = 0.8;
}

LengthCounter::LengthCounter(QLineEdit* field, int most, QWidget* parent) : QLabel(parent), most_(most), showFrom_(kOneLineShowsFrom)
{
    setObjectName(field->objectName() + u"Counter"_s);
    connect(field, &QLineEdit::textChanged, this, &LengthCounter::follow);
    follow(field->text());
    followThemeChanges(this, [this] { refresh(); });
}

LengthCounter::LengthCounter(QPlainTextEdit* field, int most, QWidget* parent) : QLabel(parent), most_(most), showFrom_(0)
{
    setObjectName(field->objectName() + u"Counter"_s);
    connect(field, &QPlainTextEdit::textChanged, this, [this, field] { follow(field->toPlainText()); });
    follow(field->toPlainText());
    followThemeChanges(this, [this] { refresh(); });
}

void LengthCounter::blockWhileOver(QPushButton* button)
{
    blocked_ = button;
    refresh();
}

void LengthCounter::follow(const QString& text)
{
    const bool wasOver = isOver();
    typed_ = int(text.size());
    refresh();
    if (wasOver != isOver()) emit overChanged(isOver());
}

void LengthCounter::refresh()
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(ShellStyle::font(this, TypeSize::label));
    const bool over = isOver();
    const QString count = LocalFormat::counter(typed_, most_);
    setText(over ? orvo::trArgs(u"%s character(s) over the limit"_s, {typed_ - most_}) + u"  "_s + count : count);
    setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(over ? ShellStyle::tokens().dangerText : ShellStyle::mutedColor())));
    setVisible(over || typed_ >= most_ * showFrom_);
    if (blocked_) {
        // Every counter of the form that holds the same button has its say.
        bool anyOver = over;
        if (QWidget* form = parentWidget())
            for (const LengthCounter* other : form->findChildren<LengthCounter*>())
                anyOver = anyOver || (other->blocked_ == blocked_ && other->isOver());
        blocked_->setEnabled(!anyOver);
    }
}

void LengthCounter::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) refresh();
}

}  // namespace orvo
