#include "ui/accessibility.h"
#include "core/l10n/l10n.h"
#include "ui/clamped_label.h"
#include "ui/elided_label.h"
#include "ui/wrapping_text_edit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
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
#include <QTimer>
#include <QToolButton>

namespace orvo {

namespace {

const char kRole[] = "orvoAccessibleRole";
const char kSelected[] = "orvoAccessibleSelected";
const char kNamedByTooltip[] = "orvoNamedByKit";
const char kNamedByHint[] = "orvoNamedByHint";
const char kRowLeft[] = "orvoRowLeft";

// A text as a screen reader should say it: markup laid out, on one line, and for a button's or a
// label's text the "&" that marks a shortcut gone ("&&" is a shown "&").
QString spoken(const QString& text, bool shortcutMarks = true)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    for (qsizetype i = shortcutMarks ? plain.indexOf(QLatin1Char('&')) : -1; i >= 0 && i + 1 < plain.size(); i = plain.indexOf(QLatin1Char('&'), i + 1))
        plain.remove(i, 1);
    return plain.simplified();
}

// The whole text of one piece of text `widget` shows (a cut label's whole text), or nothing.
QString shownText(const QWidget* widget)
{
    if (const auto* elided = qobject_cast<const ElidedLabel*>(widget)) return spoken(elided->fullText());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return spoken(label->text());
    if (const auto* clamped = qobject_cast<const ClampedLabel*>(widget)) return spoken(clamped->text(), false);
    return {};
}

// The texts `widget` shows, in the order they were built (a dialog's title comes first).
QStringList shownTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QWidget* child : widget->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(widget)) continue;
        const QString text = shownText(child);
        if (!text.isEmpty() && !texts.contains(text)) texts << text;
    }
    return texts;
}

QString firstText(const QWidget* widget)
{
    const QStringList texts = shownTexts(widget);
    return texts.isEmpty() ? QString() : texts.first();
}

// A tile says all it shows: "18, Waiting on you", not the bare "18".
QString allTexts(const QWidget* widget) { return shownTexts(widget).join(QStringLiteral(", ")); }

// A dialog's name: its own window title, else the window title its content gives (a step of a
// flow names itself by its title, not by its "STEP 1 OF 2" line), else the first text it shows.
QString dialogName(const QWidget* dialog)
{
    QString name = spoken(dialog->windowTitle(), false);
    if (!name.isEmpty()) return name;
    for (const QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child->isWindow() || !child->isVisibleTo(dialog)) continue;
        name = spoken(child->windowTitle(), false);
        if (!name.isEmpty()) return name;
    }
    return firstText(dialog);
}

// The hint a field shows while it is empty: its name when nothing else names it.
QString hintOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return spoken(line->placeholderText(), false);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return spoken(plain->placeholderText(), false);
    if (const auto* rich = qobject_cast<const QTextEdit*>(field)) return spoken(rich->placeholderText(), false);
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) return spoken(combo->placeholderText(), false);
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
            if (name.isEmpty() && isPressable(role())) name = allTexts(widget());
            if (name.isEmpty() && (role() == QAccessible::Dialog || role() == QAccessible::AlertMessage)) name = dialogName(widget());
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
        if (!own.isEmpty() || t != QAccessible::Name) return own;
        // One with neither label nor name is named by its hint ("Action"), or else still says
        // something: its item, as Qt's own does.
        const QString hint = hintOf(combo());
        return hint.isEmpty() ? value : hint;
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
            nameButton(watched);
            nameFromLabel(watched);
            nameByHint(watched);
            break;
        case QEvent::LanguageChange:
            nameButton(watched);
            nameFromLabel(watched);
            // The page sets its new hints as it hears of the change, maybe after its fields.
            if (isNamedByHint(watched))
                QTimer::singleShot(0, watched, [this, field = QPointer<QObject>(watched)] {
                    if (field) nameByHint(field);
                });
            break;
        case QEvent::FocusIn:
            nameFromLabel(watched);
            nameByHint(watched);
            takeUpRow(watched);
            break;
        case QEvent::FocusOut:
            leaveRow(watched, static_cast<QFocusEvent*>(event)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A button that shows no text of its own is named by its tooltip (an icon button), or else by
    // the texts it shows inside it (a tile of labels); a name given by hand stays. The icon
    // buttons inside a text field are named by their action (Qt's own clear button: "Clear").
    static void nameButton(QObject* watched)
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button) return;
        // Ours while it is still the name the kit gave (a name set by hand afterwards stays).
        const bool ours = !button->accessibleName().isEmpty() && button->accessibleName() == button->property(kNamedByTooltip).toString();
        if (!ours && !button->accessibleName().isEmpty()) return;
        QString name;
        if (button->text().isEmpty()) {
            name = spoken(button->toolTip(), false);
            if (name.isEmpty()) name = allTexts(button);
            if (name.isEmpty()) name = fieldActionName(button);
        }
        if (name == button->accessibleName()) return;
        button->setAccessibleName(name);
        button->setProperty(kNamedByTooltip, name);
    }

    static QString fieldActionName(const QAbstractButton* button)
    {
        const auto* tool = qobject_cast<const QToolButton*>(button);
        if (!tool || !tool->defaultAction() || !qobject_cast<const QLineEdit*>(tool->parentWidget())) return {};
        const QAction* action = tool->defaultAction();
        const QString own = spoken(action->toolTip().isEmpty() ? action->text() : action->toolTip());
        if (!own.isEmpty()) return own;
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction")) return orvo::tr(QStringLiteral("Clear"));
        return {};
    }

    // Qt reports a list's current row as focused whether or not the list has the keyboard: with
    // two lists on a page, both said a row was focused. A list the keyboard leaves forgets its
    // current row (the selection stays) and takes it up again, without scrolling, when the
    // keyboard comes back. A popup opening or the window losing the activation is no leaving.
    static void leaveRow(QObject* watched, Qt::FocusReason reason)
    {
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (!view || !view->selectionModel() || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
        const QModelIndex current = view->selectionModel()->currentIndex();
        if (!current.isValid()) return;
        view->setProperty(kRowLeft, QVariant::fromValue(QPersistentModelIndex(current)));
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    static void takeUpRow(QObject* watched)
    {
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (!view || !view->selectionModel()) return;
        const QPersistentModelIndex left = view->property(kRowLeft).value<QPersistentModelIndex>();
        view->setProperty(kRowLeft, QVariant());
        if (!left.isValid() || left.model() != view->model() || view->selectionModel()->currentIndex().isValid()) return;
        const bool scrolls = view->hasAutoScroll();
        view->setAutoScroll(false);
        view->selectionModel()->setCurrentIndex(left, QItemSelectionModel::NoUpdate);
        view->setAutoScroll(scrolls);
    }

    // A field that no label and no name of its own names is named by its hint.
    bool isNamedByHint(QObject* watched) const
    {
        if (!watched->isWidgetType() || labels_.contains(static_cast<QWidget*>(watched))) return false;
        auto* field = static_cast<QWidget*>(watched);
        return field->accessibleName().isEmpty() || field->accessibleName() == field->property(kNamedByHint).toString();
    }

    void nameByHint(QObject* watched)
    {
        if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QPlainTextEdit*>(watched) && !qobject_cast<QTextEdit*>(watched))
            return;
        if (!isNamedByHint(watched)) return;
        auto* field = static_cast<QWidget*>(watched);
        const QString hint = hintOf(field);
        if (hint == field->accessibleName()) return;
        field->setAccessibleName(hint);
        field->setProperty(kNamedByHint, hint);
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
    // An interface made before is made again with the role. A name set first makes one even while
    // no screen reader listens (Qt announces the change, which looks the interface up and keeps it),
    // so this holds whether or not one listens yet.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleSelected(QWidget* widget, bool selected) { widget->setProperty(kSelected, selected); }

QString accessibleRowName(const QStringList& texts)
{
    QStringList parts;
    for (const QString& text : texts) {
        const QString said = spoken(text, false);
        if (!said.isEmpty() && !parts.contains(said)) parts << said;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace orvo
