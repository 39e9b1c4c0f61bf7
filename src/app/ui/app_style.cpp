#include "ui/app_style.h"

#include "core/theme_provider.h"
#include "ui/material_icon.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>

#include <optional>

// Qt's documented switch for shortcuts taken from texts (declared in its headers for the docs only).
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool on);

namespace orvo {

namespace {

struct IndicatorLook {
    QColor border, fill, mark;
};

// Unticked: the theme's input fill inside a muted border that reads on every surface of the theme;
// ticked: filled like the theme's buttons, the mark in their text colour.
IndicatorLook indicatorLook(const QStyleOption* option)
{
    const ThemeTokens& t = ThemeProvider::currentTokens();
    const bool on = option->state & (QStyle::State_On | QStyle::State_NoChange);
    IndicatorLook look;
    look.border = on ? t.buttonBackground : (option->state & QStyle::State_MouseOver ? t.onSurface : t.textMuted);
    look.fill = on ? t.buttonBackground : t.inputFill;
    look.mark = t.buttonText;
    if (!(option->state & QStyle::State_Enabled)) {
        for (QColor* c : {&look.border, &look.fill, &look.mark}) c->setAlphaF(c->alphaF() * 0.4f);
    }
    return look;
}

void drawCheck(const QStyleOption* option, QPainter* p)
{
    const IndicatorLook look = indicatorLook(option);
    const QRectF box = QRectF(option->rect).adjusted(0.75, 0.75, -0.75, -0.75);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(look.border, 1.5));
    p->setBrush(look.fill);
    p->drawRoundedRect(box, 3, 3);
    const double w = box.width(), h = box.height();
    QPen mark(look.mark, std::max(1.5, w / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(mark);
    p->setBrush(Qt::NoBrush);
    if (option->state & QStyle::State_NoChange) {
        p->drawLine(QPointF(box.left() + w * 0.25, box.center().y()), QPointF(box.right() - w * 0.25, box.center().y()));
    } else if (option->state & QStyle::State_On) {
        QPainterPath tick;
        tick.moveTo(box.left() + w * 0.22, box.top() + h * 0.52);
        tick.lineTo(box.left() + w * 0.42, box.top() + h * 0.72);
        tick.lineTo(box.left() + w * 0.78, box.top() + h * 0.30);
        p->drawPath(tick);
    }
    p->restore();
}

void drawRadio(const QStyleOption* option, QPainter* p)
{
    IndicatorLook look = indicatorLook(option);
    const QRectF box = QRectF(option->rect).adjusted(0.75, 0.75, -0.75, -0.75);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(look.border, 1.5));
    p->setBrush(ThemeProvider::currentTokens().inputFill);
    p->drawEllipse(box);
    if (option->state & QStyle::State_On) {
        p->setPen(Qt::NoPen);
        p->setBrush(look.fill);
        const double inset = box.width() * 0.25;
        p->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
    p->restore();
}

// Qt's own dialogs (choosing a file, printing, a page's setup) write their labels with shortcut
// marks ("File &name:", "&Open"): there the "&" stays a mark and is not drawn.
// The direction of the first letter of `text` that has one (digits and marks have none).
std::optional<Qt::LayoutDirection> ownDirection(QStringView text)
{
    for (const QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL) return Qt::LeftToRight;
        if (d == QChar::DirR || d == QChar::DirAL) return Qt::RightToLeft;
    }
    return std::nullopt;
}

Qt::Alignment ownEdge(Qt::LayoutDirection direction) { return Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft); }

// A text field's text starts from the edge of its own direction: an English title in the Arabic
// window starts on the left, an Arabic description in the English one on the right. An empty field
// (its hint) keeps the alignment it was given; a field given another than the leading edge (centred,
// trailing) keeps it.
void followTextDirection(QLineEdit* field)
{
    const Qt::Alignment given = field->alignment();
    if ((given & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft) || (given & Qt::AlignAbsolute)) return;
    const auto follow = [field, given](const QString& text) {
        const Qt::Alignment now = field->alignment();
        const std::optional<Qt::LayoutDirection> direction = ownDirection(text);
        const Qt::Alignment own = direction ? ownEdge(*direction) | (given & Qt::AlignVertical_Mask) : given;
        // Set by its page since: the page's choice stays.
        if (now != given && !(now & Qt::AlignAbsolute && field->property("orvoOwnEdge").toBool())) return;
        field->setProperty("orvoOwnEdge", direction.has_value());
        if (now != own) field->setAlignment(own);
    };
    QObject::connect(field, &QLineEdit::textChanged, field, follow);
    follow(field->text());
}

void followTextDirection(QPlainTextEdit* field)
{
    const Qt::Alignment given = field->document()->defaultTextOption().alignment();
    const auto follow = [field, given] {
        // The direction of the first line that has letters (the whole text is not read again on
        // every key).
        std::optional<Qt::LayoutDirection> direction;
        for (QTextBlock block = field->document()->firstBlock(); block.isValid() && !direction; block = block.next())
            direction = ownDirection(block.text());
        const Qt::Alignment own = direction ? ownEdge(*direction) : given;
        QTextOption option = field->document()->defaultTextOption();
        if (option.alignment() == own) return;
        option.setAlignment(own);
        field->document()->setDefaultTextOption(option);
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, field, follow);
    follow();
}

bool inQtsOwnDialog(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window) return false;
    for (const char* dialog : {"QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QColorDialog", "QFontDialog"})
        if (window->inherits(dialog)) return true;
    return false;
}

}  // namespace

void AppStyle::install()
{
    // No text gives a button an Alt shortcut ("R&D" would take Alt+D).
    ::qt_set_sequence_auto_mnemonic(false);
    if (!dynamic_cast<AppStyle*>(QApplication::style())) QApplication::setStyle(new AppStyle(QApplication::style()->name()));
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect: return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: drawCheck(option, painter); return;
    case PE_IndicatorRadioButton: drawRadio(option, painter); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Every push button with an icon and a label (styled by a style sheet or not) places its icon and
// then its label's box beside it, and hands the label here aligned towards the icon: on the left of
// its box left to right, on the right of it right to left. That side is already the one on screen,
// but the text painter reads it once more for the layout direction and moved an Arabic label to the
// far end of a wide button, away from its icon. The label is painted where the button asked, in its
// own direction.
// A label's plain text is placed by the label's layout direction, not by the text's: Qt aligns it by
// the text's own direction, so a Latin title or name in an Arabic window sat at the far left (and an
// Arabic name in an English window at the far right), away from everything around it. It keeps its
// own direction for shaping; an absolute alignment (the label's own choice) and centred text stay.
void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled, const QString& text,
                            QPalette::ColorRole role) const
{
    // Only the platform's own label of a right-to-left button (aligned right, towards its icon); a
    // style sheet's text-align lays the label out itself and reads its side as the painter does.
    const auto* button = dynamic_cast<const QPushButton*>(painter->device());
    if (button && !button->icon().isNull() && !button->text().isEmpty() && button->layoutDirection() == Qt::RightToLeft &&
        !(flags & Qt::AlignAbsolute) && (flags & Qt::AlignRight) && !(flags & (Qt::AlignLeft | Qt::AlignHCenter))) {
        flags |= Qt::AlignAbsolute;
        flags &= ~(Qt::TextForceLeftToRight | Qt::TextForceRightToLeft);
        flags |= text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    } else if (const auto* label = dynamic_cast<const QLabel*>(painter->device())) {
        const Qt::Alignment own = label->alignment();
        if (!(own & (Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignJustify)) && text == label->text()) {
            const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), own & Qt::AlignHorizontal_Mask);
            flags = (flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignAbsolute)) | int(side);
        }
    }
    // An "&" is part of the text, not the mark of a shortcut.
    if (!inQtsOwnDialog(dynamic_cast<const QWidget*>(painter->device())))
        flags &= ~int(Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
}

void AppStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (!widget->property("orvoFollowsText").toBool()) {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            widget->setProperty("orvoFollowsText", true);
            followTextDirection(line);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            widget->setProperty("orvoFollowsText", true);
            followTextDirection(plain);
        }
    }
    // A menu draws its entries' texts itself, reading "&" as a shortcut mark: each entry's text
    // has its "&" doubled, which the menu draws as one, now and whenever an entry comes or changes.
    if (auto* menu = qobject_cast<QMenu*>(widget); menu && !inQtsOwnDialog(menu->parentWidget())) {
        menu->removeEventFilter(this);
        menu->installEventFilter(this);
        for (QAction* action : menu->actions()) keepAmpersands(action);
    }
}

bool AppStyle::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) && qobject_cast<QMenu*>(watched))
        keepAmpersands(static_cast<QActionEvent*>(event)->action());
    return QProxyStyle::eventFilter(watched, event);
}

void AppStyle::keepAmpersands(QAction* action)
{
    if (!action) return;
    const QString text = action->text();
    const QString doubled = action->property("orvoTextAsGiven").toString().replace(u'&', u"&&"_qs);
    if (!text.contains(u'&') || text == doubled) return;
    action->setProperty("orvoTextAsGiven", text);
    action->setText(QString(text).replace(u'&', u"&&"_qs));
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_LineEditClearButton) {
        const int size = pixelMetric(PM_LineEditIconSize, option, widget);
        return MaterialIcon::themedIcon(QStringLiteral("cancel"), [] { return ThemeProvider::currentTokens().textMuted; }, size);
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The controls measure their text with its "&" read as a mark; the room of the "&" is added.
    QString text;
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        text = button->text;
    else if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
        text = tab->text;
    else if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option))
        text = tool->text;
    if (text.contains(u'&') && !inQtsOwnDialog(widget)) {
        const QFontMetrics& fm = option->fontMetrics;
        result.rwidth() += std::max(0, fm.horizontalAdvance(text) - fm.size(Qt::TextShowMnemonic, text).width());
    }
    return result;
}

}  // namespace orvo
