#pragma once
// Texts cut where they stand, for tests of layouts in long languages: a one-line label narrower
// than its text, a wrapped label shorter than its lines, a button narrower than its text asks.
// Labels that elide (ElidedLabel) or clamp (ClampedLabel) say so themselves and are not counted;
// what is out of sight (scrolled away, in a shut section) is not looked at.

#include "ui/elided_label.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace orvo::test {

inline QString describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1#%2 \"%3\" (%4x%5)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text)
        .arg(w->width()).arg(w->height());
}

inline bool inSight(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0 && !w->visibleRegion().isEmpty();
}

// Whether an ancestor up to `root` cuts `w` off at its left or right edge (scroll areas, which
// show their content by parts, excepted).
inline bool clippedSideways(const QWidget* w, const QWidget* root)
{
    for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        if (a->objectName() == QLatin1String("qt_scrollarea_viewport")) return false;
        const QRect inA(w->mapTo(a, QPoint(0, 0)), w->size());
        if (inA.left() < -1 || inA.right() > a->width() + 1) return true;
        if (a == root) break;
    }
    return false;
}

inline QStringList cutTexts(const QWidget* root)
{
    QStringList cut;
    const auto all = root->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!inSight(w)) continue;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().trimmed().isEmpty()) continue;
            if (clippedSideways(label, root)) {
                cut << describe(label, label->text()) + QStringLiteral(" beyond its container");
                continue;
            }
            if (qobject_cast<const ElidedLabel*>(label)) continue;
            if (label->wordWrap()) {
                if (label->height() + 1 < label->heightForWidth(label->width())) cut << describe(label, label->text());
            } else if (label->width() + 1 < label->minimumSizeHint().width()) {
                cut << describe(label, label->text());
            }
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().trimmed().isEmpty()) continue;
            if (auto* tool = qobject_cast<const QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            if (button->width() + 1 < button->sizeHint().width() || clippedSideways(button, root)) cut << describe(button, button->text());
        }
    }
    return cut;
}

}  // namespace orvo::test
