#include "ui/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace orvo {

namespace {

// The value field a widget belongs to: itself, or the field whose inner part it is (a spin box's
// line edit, an editable drop-down's line edit). Scroll bars are not value fields.
QWidget* valueFieldOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QScrollBar*>(w)) return nullptr;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w))
            return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

QAbstractScrollArea* scrollAreaAround(QWidget* field)
{
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area;
        if (w->isWindow()) break;
    }
    return nullptr;
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            // A field that took the focus from a passing wheel would then change with the next notch.
            if (auto* field = qobject_cast<QWidget*>(watched); field && valueFieldOf(field) == field &&
                                                               field->focusPolicy() == Qt::WheelFocus)
                field->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
        QWidget* field = valueFieldOf(static_cast<QWidget*>(watched));
        if (!field || field->hasFocus()) return false;
        // The wheel goes to the page around the field, as if the field were not there.
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (QAbstractScrollArea* area = scrollAreaAround(field)) {
            QWidget* viewport = area->viewport();
            const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
            QWheelEvent forwarded(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                                  wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(viewport, &forwarded);
        }
        return true;
    }
};

}  // namespace

bool wheelChangesField(const QWidget* field)
{
    QWidget* valueField = valueFieldOf(const_cast<QWidget*>(field));
    return !valueField || valueField->hasFocus();
}

void installWheelGuard()
{
    static WheelGuard* guard = nullptr;
    if (guard || !qApp) return;
    guard = new WheelGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace orvo
