#include "ui/accessibility.h"
#include "ui/wrapping_text_edit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace orvo {

namespace {

const char kRole[] = "orvoAccessibleRole";
const char kSelected[] = "orvoAccessibleSelected";
const char kNamedByTooltip[] = "orvoNamedByKit";

// A text as a screen reader should say it: markup laid out, on one line, and for a button's or a
// label's text the "&" that marks a shortcut gone ("&&" is a shown "&").
QString spoken(const QString& text, bool shortcutMarks = true)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    for (qsizetype i = shortcutMarks ? plain.indexOf(QLatin1Char('&')) : -1; i >= 0 && i + 1 < plain.size(); i = plain.indexOf(QLatin1Char('&'), i + 1))
        plain.remove(i, 1);
    return plain.simplified();
}

// The first text `widget` shows, in the order it was built (a dialog's title comes first).
QString firstText(const QWidget* widget)
{
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(widget)) continue;
        const QString text = spoken(label->text());
        if (!text.isEmpty()) return text;
    }
    return {};
}

bool isPressable(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::PageTab || role == QAccessible::MenuItem ||
           role == QAccessible::ListItem || role == QAccessible::Link;
}

class KitAccessible : public QAccessibleWidget {
public:
    KitAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) name = spoken(button->text());
            if (name.isEmpty() && isPressable(role())) name = spoken(widget()->toolTip(), false);
            if (name.isEmpty() && isPressable(role())) name = firstText(widget());
            if (name.isEmpty() && (role() == QAccessible::Dialog || role() == QAccessible::AlertMessage)) {
                name = spoken(widget()->windowTitle(), false);
                if (name.isEmpty()) name = firstText(widget());
            }
            if (!name.isEmpty()) return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property(kSelected);
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            s.checkable = true;
            s.checked = button->isChecked();
        }
        if (role() == QAccessible::Dialog) s.modal = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isPressable(role()) && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isPressable(role())) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            button->click();
            return;
        }
        // A painted control reacts to the mouse: a press and a release at its middle.
        const QPointF middle = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

// A drop-down as a screen reader meets it: named by its label or its name (Qt's own names a
// drop-down by its current item on Linux, so a "Category" read "Question"), its item is its value
// and the list it opens its child.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }

    QString text(QAccessible::Text t) const override
    {
        const QString value = combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        if (t == QAccessible::Value) return value;
        const QString own = QAccessibleWidget::text(t);
        // One with neither label nor name still says something: its item, as Qt's own does.
        return own.isEmpty() && t == QAccessible::Name ? value : own;
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction()) return;
        if (combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
    }
};

QAccessibleInterface* kitInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(object)) return new ComboAccessible(combo);
    const QVariant role = object->property(kRole);
    if (!role.isValid()) return nullptr;
    return new KitAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

// The control of `field` that takes the keyboard: its focus proxy, a text or value field inside
// it, or the field itself.
QWidget* focusTarget(QWidget* field)
{
    if (QWidget* proxy = field->focusProxy()) return proxy;
    if (qobject_cast<QLineEdit*>(field) || qobject_cast<QTextEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) || qobject_cast<WrappingTextEdit*>(field) ||
        qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QAbstractButton*>(field))
        return field;
    for (QWidget* child : field->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QTextEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) || qobject_cast<WrappingTextEdit*>(child) ||
            qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child))
            return child;
    }
    return field;
}

class AccessibilityFilter : public QObject {
public:
    using QObject::QObject;

    void label(QLabel* label, QWidget* target)
    {
        labels_.insert(target, label);
        connect(target, &QObject::destroyed, this, [this, target] { labels_.remove(target); });
        nameFromLabel(target);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ToolTipChange:
            nameButton(watched);
            break;
        case QEvent::Show:
        case QEvent::LanguageChange:
            nameButton(watched);
            nameFromLabel(watched);
            break;
        case QEvent::FocusIn:
            nameFromLabel(watched);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A button that shows no text of its own is named by its tooltip (an icon button), or else by
    // the first text it shows inside it (a tile of labels); a name given by hand stays.
    static void nameButton(QObject* watched)
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button) return;
        const bool ours = button->property(kNamedByTooltip).toBool();
        if (!ours && !button->accessibleName().isEmpty()) return;
        QString name;
        if (button->text().isEmpty()) {
            name = spoken(button->toolTip(), false);
            if (name.isEmpty()) name = firstText(button);
        }
        if (name == button->accessibleName()) return;
        button->setAccessibleName(name);
        button->setProperty(kNamedByTooltip, !name.isEmpty());
    }

    void nameFromLabel(QObject* watched)
    {
        if (labels_.isEmpty() || !watched->isWidgetType()) return;
        auto* target = static_cast<QWidget*>(watched);
        const auto it = labels_.constFind(target);
        if (it == labels_.constEnd() || !it.value()) return;
        const QString name = spoken(it.value()->text());
        if (target->accessibleName() != name) target->setAccessibleName(name);
    }

    QHash<QWidget*, QPointer<QLabel>> labels_;
};

AccessibilityFilter*& filter()
{
    static AccessibilityFilter* installed = nullptr;
    return installed;
}

}  // namespace

void installAccessibility()
{
    if (filter() || !qApp) return;
    filter() = new AccessibilityFilter(qApp);
    qApp->installEventFilter(filter());
    QAccessible::installFactory(kitInterface);
    QObject::connect(qApp, &QObject::destroyed, [] { filter() = nullptr; });
}

void labelField(QLabel* label, QWidget* field)
{
    if (!label || !field) return;
    QWidget* target = focusTarget(field);
    label->setBuddy(target);
    installAccessibility();
    if (filter()) filter()->label(label, target);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRole, int(role));
    // An interface made before (a name set first announces itself) is made again with the role.
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made && made->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleSelected(QWidget* widget, bool selected) { widget->setProperty(kSelected, selected); }

}  // namespace orvo
