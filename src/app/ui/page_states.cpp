/*
 * Builds the widgets a list page shows around or in place of its entries. Each view is a child of
 * the given parent, and labels or buttons the caller must fill or connect come back through
 * pointers, which must not be null. Cards are added slice by slice, and a round number kept as a
 * property on the layout tells a waiting slice whether it is still wanted. Colours are read from
 * the theme when a view or style string is made, so an existing string keeps the old ones.
 */
#include "ui/page_states.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"

#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace orvo::page_states {

using namespace Qt::StringLiterals;

QWidget* spinnerView(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->addWidget(new Spinner(w, 32), 0, Qt::AlignCenter);
    return w;
}

QWidget* errorView(QWidget* parent, QLabel** text, QPushButton** retry, const QString& retryName)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    // This stretch and the equal one at the end share the spare height, which keeps the icon, text
    // and button in the middle.
    l->addStretch(1);
    auto* icon = new QLabel(w);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, t.dangerText, 56, w->devicePixelRatioF()));
    l->addWidget(icon);
    *text = new QLabel(w);
    (*text)->setObjectName(retryName + u"Text"_s);
    (*text)->setTextFormat(Qt::PlainText);
    (*text)->setWordWrap(true);
    (*text)->setAlignment(Qt::AlignCenter);
    (*text)->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.dangerText)));
    l->addWidget(*text);
    *retry = new QPushButton(w);
    (*retry)->setObjectName(retryName);
    (*retry)->setCursor(Qt::PointingHandCursor);
    (*retry)->setMinimumHeight(40);
    (*retry)->setStyleSheet(pillStyle(true));
    l->addWidget(*retry, 0, Qt::AlignCenter);
    l->addStretch(1);
    return w;
}

QLabel* leftOutLine(QWidget* parent, qsizetype leftOut)
{
    // Negative counts give null too, so a caller can pass total minus limit as it is: 150 entries
    // against 200 give -50 and no line.
    if (leftOut <= 0) return nullptr;
    auto* line = new QLabel(parent);
    line->setObjectName(u"leftOutLine"_s);
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    line->setText(trArgs(u"+%s more"_s, {LocalFormat::number(leftOut)}));
    line->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    return line;
}

namespace {

constexpr const char* kSliceRound = "orvoCardSliceRound";

// Adds one slice, then queues the next with a zero timer, so the event loop runs in between. For
// 20 cards the slices are 0 to 7, 8 to 15 and 16 to 19. The layout is the timer's context and is
// held by QPointer, so its destruction ends the chain.
void addSlice(QPointer<QBoxLayout> layout, int round, int position, qsizetype from, qsizetype count,
              std::shared_ptr<const std::function<QWidget*(qsizetype)>> make)
{
    if (!layout || layout->property(kSliceRound).toInt() != round) return;
    const qsizetype to = std::min(count, from + kCardsPerSlice);
    // The index counts from the layout's start: with position 1, card 8 goes in at 9. Items ahead
    // of `position` must therefore stay as they are until the last slice is in.
    for (qsizetype k = from; k < to; ++k) layout->insertWidget(position + int(k), (*make)(k));
    if (to < count)
        QTimer::singleShot(0, layout, [=] { addSlice(layout, round, position, to, count, make); });
}

}  // namespace

// The first slice is in place when this returns; later ones still call `make`, so what it captures
// must live until they are done.
void addCardsInSlices(QBoxLayout* layout, int position, qsizetype count, std::function<QWidget*(qsizetype)> make)
{
    // A layout without the property reads as 0, so its first round is 1. Raising the number stops
    // older slices even when `count` is 0, but cards they have already added stay.
    const int round = layout->property(kSliceRound).toInt() + 1;
    layout->setProperty(kSliceRound, round);
    addSlice(layout, round, position, 0, count, std::make_shared<const std::function<QWidget*(qsizetype)>>(std::move(make)));
}

QWidget* emptyView(QWidget* parent, const QString& iconName, QLabel** text)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->addStretch(1);
    auto* icon = new QLabel(w);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcon::pixmap(iconName, ShellStyle::mutedColor(), 56, w->devicePixelRatioF()));
    l->addWidget(icon);
    *text = new QLabel(w);
    (*text)->setWordWrap(true);
    (*text)->setAlignment(Qt::AlignCenter);
    (*text)->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    l->addWidget(*text);
    l->addStretch(1);
    return w;
}

QWidget* refusedView(QWidget* parent, QLabel** text)
{
    QWidget* w = emptyView(parent, u"lock_outline"_s, text);
    w->setObjectName(u"pageRefused"_s);
    return w;
}

// The 20px radius is half the 40px minimum height errorView gives its button, which makes the ends
// half circles at that height.
QString pillStyle(bool filled)
{
    const ThemeTokens& t = ShellStyle::tokens();
    return filled ? u"QPushButton { background: %1; color: %2; border: none; border-radius: 20px; padding: 0 18px; font-weight: 600; }"
                    u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(t.buttonBackground), ShellStyle::css(t.buttonText),
                                                                      ShellStyle::css(t.raisedStrong))
                  : u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 20px; padding: 0 18px;"
                    u" font-weight: 600; } QPushButton:disabled { color: %3; }"_s.arg(ShellStyle::css(t.onSurface),
                                                                                     ShellStyle::css(t.outline), ShellStyle::css(t.textFaint));
}

QString fieldStyle()
{
    const ThemeTokens& t = ShellStyle::tokens();
    // The later QComboBox rule overrides the shared right padding: 34px keeps the text clear of
    // the 30px drop-down part.
    return u"QLineEdit, QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 8px 12px; }"
           u"QLineEdit:focus, QComboBox:focus { border-color: %4; }"
           u"QComboBox { padding-right: 34px; }"
           u"QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 30px; border: none;"
           u" background: transparent; }"
           u"QComboBox::down-arrow { image: url(:/orvo/icons/stepper-down.svg); width: 10px; height: 6px; }"_s.arg(
               ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface), ShellStyle::css(t.inputBorder),
               ShellStyle::css(t.inputBorderFocused));
}

}  // namespace orvo::page_states
