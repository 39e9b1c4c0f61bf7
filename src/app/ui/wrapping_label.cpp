/*
 * Keeps two texts: source_, as given, and the bounded one with break opportunities that the label
 * draws. The copy key and the menu both go through copySelection, which takes the breaks out
 * again.
 */
#include "ui/wrapping_label.h"

#include "core/l10n/l10n.h"
#include "ui/text_fit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace orvo {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setSourceText(text);
    TextFit::followLayoutDirection(this);
}

void WrappingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) TextFit::followLayoutDirection(this);
}

void WrappingLabel::showEvent(QShowEvent* event)
{
    // An alignment set after the label was built is placed for the layout direction too.
    TextFit::followLayoutDirection(this);
    QLabel::showEvent(event);
}

void WrappingLabel::setSourceText(const QString& text)
{
    source_ = text;
    setText(TextFit::breakable(TextFit::bounded(text, TextFit::kBlockLength)));
}

void WrappingLabel::copySelection() const
{
    // The selection comes from the drawn text, so what lies beyond the bound cannot be copied.
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(TextFit::withoutBreaks(selectedText()));
}

void WrappingLabel::keyPressEvent(QKeyEvent* event)
{
    // Caught before QLabel sees it: its own copying would put the breaks on the clipboard.
    if (event->matches(QKeySequence::Copy) && hasSelectedText()) {
        copySelection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void WrappingLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // A label whose text the mouse cannot select has nothing to copy, so QLabel decides what
    // happens.
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        QLabel::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    QAction* copy = menu.addAction(orvo::tr(QStringLiteral("Copy")));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &WrappingLabel::copySelection);
    menu.exec(event->globalPos());
}

}  // namespace orvo
