#include "ui/type_ahead.h"

#include "ui/panel_route.h"
#include "ui/wrapping_text_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <utility>

namespace orvo {
namespace {

constexpr const char* kName = "orvoTypeAhead";

int& limitMs()
{
    static int ms = 1000;
    return ms;
}

struct HeldKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    quint32 scanCode, virtualKey, nativeModifiers;
};

// A control that is really there for the keyboard: shown, enabled, not on a panel on its way out.
bool live(const QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled()) return false;
    const PanelRoute* route = PanelRoute::of(w);
    return !(route && route->isClosing());
}

// Keys that keep their own meaning while a page opens: Esc (it closes what opens), shortcuts with
// Ctrl, Alt or Meta, and modifier keys alone.
bool passes(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_unknown: return true;
    default: return false;
    }
}

// One window's wait: an application-wide filter (keys go to whatever has the focus, which may be
// outside anything this window's widgets could filter) that lives while the wait does.
class Wait : public QObject {
public:
    explicit Wait(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QString::fromLatin1(kName));
        limit_.setSingleShot(true);
        connect(&limit_, &QTimer::timeout, this, [this] { end(nullptr); });
    }
    static Wait* of(const QWidget* window, bool make)
    {
        if (auto* w = window->findChild<Wait*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) return w;
        return make ? new Wait(const_cast<QWidget*>(window)) : nullptr;
    }

    bool active() const { return active_; }
    void start()
    {
        if (!active_) {
            active_ = true;
            qApp->installEventFilter(this);
        }
        limit_.start(limitMs());
    }
    // Hands what was held to `field` (nothing: drops it) and stops waiting.
    void end(QWidget* field)
    {
        if (!active_) return;
        active_ = false;
        limit_.stop();
        qApp->removeEventFilter(this);
        const QList<HeldKey> held = std::exchange(held_, {});
        QPointer<QWidget> target(field);
        for (const HeldKey& k : held) {
            if (!target) break;
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text, k.autoRepeat);
            QCoreApplication::sendEvent(target, &press);
            if (!target) break;
            QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text, k.autoRepeat);
            QCoreApplication::sendEvent(target, &release);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !window_ || w->window() != window_) return false;
        const bool control = w != window_ && !qobject_cast<PanelRoute*>(w) && live(w);
        if (type == QEvent::FocusIn) {
            // The keyboard found its place: a text field gets what was held once it has taken the
            // focus; another control ends the wait (held keys are never a button's press).
            if (!control) return false;
            if (!TypeAhead::isTextField(w)) {
                end(nullptr);
                return false;
            }
            QMetaObject::invokeMethod(
                this,
                [this, field = QPointer<QWidget>(w)] {
                    if (active_ && field && field->hasFocus() && live(field)) end(field);
                },
                Qt::QueuedConnection);
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (control) {
            // A key reaches a control: what was held goes first, if that control takes text.
            end(TypeAhead::isTextField(w) ? w : nullptr);
            return false;
        }
        if (passes(key)) return false;
        if (type == QEvent::ShortcutOverride) {
            // Held for the field to come, so no single-key shortcut takes it.
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress)
            held_.append(HeldKey{key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->nativeScanCode(),
                                 key->nativeVirtualKey(), key->nativeModifiers()});
        return true;
    }

private:
    QPointer<QWidget> window_;
    QTimer limit_;
    QList<HeldKey> held_;
    bool active_ = false;
};

}  // namespace

void TypeAhead::wait(QWidget* window)
{
    if (window) Wait::of(window->window(), true)->start();
}

void TypeAhead::settle(QWidget* window)
{
    if (!window) return;
    if (Wait* w = Wait::of(window->window(), false)) w->end(nullptr);
}

bool TypeAhead::waiting(const QWidget* window)
{
    const Wait* w = window ? Wait::of(window->window(), false) : nullptr;
    return w && w->active();
}

void TypeAhead::setLimitForTesting(int ms) { limitMs() = ms; }

bool TypeAhead::isTextField(const QWidget* widget)
{
    if (!widget) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return qobject_cast<const WrappingTextEdit*>(widget) != nullptr;
}

}  // namespace orvo
