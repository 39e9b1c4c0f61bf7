/*
 * Runs a panel's flow as a stack of steps, each a StepShell around content made by a builder, with
 * the last one visible. swap and rewind set the direction, cut or extend the stack, then call
 * showLast, which shows the last shell and has it slide and fade in. No layout is involved: the
 * host sizes the shells, a shell sizes its content, and size changes travel back up through
 * LayoutRequest events. Live hosts are also kept in a shared list so that top can find the newest.
 */
#include "ui/flow_step_host.h"

#include "ui/focus_drop.h"

#include <QApplication>
#include <QEvent>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

namespace orvo {

namespace {

// Hosts alive, oldest first.
QList<QPointer<FlowStepHost>>& hostStack()
{
    static QList<QPointer<FlowStepHost>> stack;
    return stack;
}

constexpr double kSlideFraction = 0.04;

}  // namespace

// ---- StepShell ----------------------------------------------------------------------------------

StepShell::StepShell(bool hasPrevious, QWidget* parent) : QWidget(parent), entrance_(hasPrevious ? 0.0 : 1.0)
{
    // A first step starts at rest with entrance_ at 1; a later one starts at 0, fully transparent,
    // until playEntrance runs.
    setAttribute(Qt::WA_NoSystemBackground);
}

void StepShell::setContent(QWidget* content)
{
    if (content_) {
        content_->hide();
        // Deletion waits for the event loop, since the call may come from a handler inside the old
        // content.
        content_->deleteLater();
    }
    content_ = content;
    if (!content) return;
    // Content built here already keeps its place: a new parent would polish all of it again.
    if (content->parentWidget() != this) content->setParent(this);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    content->show();
    applyEntrance();
    updateGeometry();
}

void StepShell::playEntrance(bool backwards)
{
    backwards_ = backwards;
    if (!animation_) {
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(FlowStepHost::kEntranceMs);
        animation_->setEasingCurve(QEasingCurve::OutCubic);
        animation_->setStartValue(0.0);
        animation_->setEndValue(1.0);
        connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            entrance_ = v.toDouble();
            applyEntrance();
        });
        connect(animation_, &QVariantAnimation::finished, this, [this] {
            entrance_ = 1.0;
            applyEntrance();
        });
    }
    // Starting a running animation does nothing, so it is stopped first to make a replay begin at
    // 0.
    animation_->stop();
    entrance_ = 0.0;
    applyEntrance();
    animation_->start();
}

bool StepShell::entranceRunning() const
{
    return animation_ && animation_->state() == QAbstractAnimation::Running;
}

// Puts the content where entrance_ says. In a shell 500 wide the offset is 20 pixels at 0, 10 at
// 0.5 and none at 1, negative when going backwards. Also called on resize and for new content, so
// both fit into an entrance under way.
void StepShell::applyEntrance()
{
    if (!content_) return;
    const double offset = (backwards_ ? -kSlideFraction : kSlideFraction) * (1.0 - entrance_) * width();
    content_->setGeometry(rect().translated(int(offset), 0));
    if (entrance_ >= 1.0) {
        // Removing the effect deletes it and lets the content paint directly again; the next
        // entrance creates a new one.
        if (content_->graphicsEffect()) content_->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(content_->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(content_);
        content_->setGraphicsEffect(effect);
    }
    effect->setOpacity(entrance_);
}

void StepShell::resizeEvent(QResizeEvent*)
{
    applyEntrance();
}

bool StepShell::event(QEvent* event)
{
    // The content's size hint changed: so did the shell's.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
}

QSize StepShell::sizeHint() const
{
    return content_ ? content_->sizeHint() : QSize();
}

QSize StepShell::minimumSizeHint() const
{
    return content_ ? content_->minimumSizeHint() : QSize();
}

bool StepShell::hasHeightForWidth() const
{
    return content_ && content_->hasHeightForWidth();
}

int StepShell::heightForWidth(int width) const
{
    return content_ ? content_->heightForWidth(width) : -1;
}

// ---- FlowStepHost -------------------------------------------------------------------------------

FlowStepHost::FlowStepHost(ContentBuilder firstBuilder, std::optional<QString> firstStepId, bool desktop,
                           QWidget* parent)
    : QWidget(parent), desktop_(desktop)
{
    setAttribute(Qt::WA_NoSystemBackground);
    hostStack().append(this);
    Step first{std::move(firstBuilder), std::move(firstStepId), nullptr};
    steps_.append(first);
    // The step is already in the list while its builder runs, with a null shell, so contentAt has
    // to check for that.
    steps_.last().shell = createShell(0, steps_.last().builder);
    showLast(false);
}

void FlowStepHost::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuildForLanguage();
}

FlowStepHost::~FlowStepHost()
{
    hostStack().removeAll(this);
    // Also clears out entries whose host is gone, which QPointer has set to null.
    hostStack().removeAll(nullptr);
}

FlowStepHost* FlowStepHost::of(const QWidget* widget)
{
    // The search starts at the widget itself, so a host passed in is its own answer.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* host = qobject_cast<FlowStepHost*>(const_cast<QWidget*>(w))) return host;
    }
    return nullptr;
}

FlowStepHost* FlowStepHost::top()
{
    auto& stack = hostStack();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (*it) return it->data();
    return nullptr;
}

QList<std::optional<QString>> FlowStepHost::stepIds() const
{
    QList<std::optional<QString>> ids;
    for (const Step& s : steps_) ids.append(s.id);
    return ids;
}

QWidget* FlowStepHost::visibleContent() const
{
    return contentAt(int(steps_.size()) - 1);
}

QWidget* FlowStepHost::contentAt(int index) const
{
    if (index < 0 || index >= steps_.size() || !steps_[index].shell) return nullptr;
    return steps_[index].shell->content();
}

// Builds a step's shell hidden and at full size; showLast reveals it. The builder gets the shell,
// already a child of the host, as its context, so FlowStepHost::of works from there. An empty
// builder yields a blank widget.
StepShell* FlowStepHost::createShell(int index, const ContentBuilder& builder)
{
    auto* shell = new StepShell(index > 0, this);
    shell->setObjectName(QStringLiteral("flow-step-%1").arg(index));
    shell->setGeometry(rect());
    shell->hide();
    shell->setContent(builder ? builder(shell) : new QWidget);
    return shell;
}

void FlowStepHost::dropFocus()
{
    // Runs before steps are hidden, because Qt passes the focus on to another widget when the
    // focused one is hidden.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

void FlowStepHost::cutAfter(int index)
{
    // Keeps steps 0 to index: with four steps and index 1, the last two go, along with their
    // input. Nothing happens when index is already the last.
    while (steps_.size() > index + 1) {
        Step removed = steps_.takeLast();
        if (removed.shell) {
            removed.shell->hide();
            removed.shell->deleteLater();
        }
    }
}

// Brings shells in line with the stack after a change. Callers set backwards_ first, since it
// decides the side the entrance comes from. stepChanged is emitted even when the visible step
// stayed the same.
void FlowStepHost::showLast(bool replayEntrance)
{
    for (int i = 0; i < steps_.size(); ++i) {
        StepShell* shell = steps_[i].shell;
        const bool active = i == steps_.size() - 1;
        shell->setGeometry(rect());
        shell->setVisible(active);
        if (active && replayEntrance) shell->playEntrance(backwards_);
    }
    updateGeometry();
    emit stepChanged();
}

void FlowStepHost::swap(const ContentBuilder& builder, const std::optional<QString>& stepId)
{
    dropFocus();
    int found = -1;
    // A step without an id is never looked up and is always appended. A named one is appended only
    // when no step bears the name, so names stay unique in the stack.
    if (stepId) {
        for (int i = 0; i < steps_.size(); ++i)
            if (steps_[i].id == stepId) {
                found = i;
                break;
            }
    }
    if (found < 0) {
        backwards_ = false;
        steps_.append(Step{builder, stepId, nullptr});
        const int index = int(steps_.size()) - 1;
        steps_.last().shell = createShell(index, builder);
        showLast(true);
        // A new step opens ready for typing in its first field, as the panel's first step does.
        focusTypingFieldSoon(steps_.last().shell);
        return;
    }
    // With steps a, b, c, asking for a removes b and c and slides a in from the left; asking for c
    // removes nothing and replays nothing.
    const bool wasVisible = found == steps_.size() - 1;
    backwards_ = !wasVisible;
    cutAfter(found);
    // The visible step stays as it is: its entrance does not replay.
    showLast(!wasVisible);
}

bool FlowStepHost::rewind(const std::optional<QString>& id)
{
    int target = 0;
    if (id) {
        target = -1;
        for (int i = 0; i < steps_.size(); ++i)
            if (steps_[i].id == id) {
                target = i;
                break;
            }
        if (target < 0) return false;
    }
    // Refused before focus or direction is touched, so a false result leaves the host unchanged. A
    // host with a single step ends here when no id is given.
    if (target == steps_.size() - 1) return false;
    dropFocus();
    backwards_ = true;
    cutAfter(target);
    showLast(true);
    return true;
}

void FlowStepHost::rebuildForLanguage()
{
    // The content is built anew in the new language; unsaved input in the panel is dropped.
    for (Step& step : steps_) {
        if (!step.shell) continue;
        // Shell, id and place in the stack survive; only the content is replaced, in hidden steps
        // too. The builder runs before setContent retires the old widget, so both are briefly
        // children of the shell.
        step.shell->setContent(step.builder ? step.builder(step.shell) : new QWidget);
    }
    updateGeometry();
    emit stepChanged();
}

void FlowStepHost::resizeEvent(QResizeEvent*)
{
    // Hidden steps are resized as well, so one that is returned to already fits.
    for (const Step& s : steps_)
        if (s.shell) s.shell->setGeometry(rect());
}

bool FlowStepHost::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
}

QSize FlowStepHost::sizeHint() const
{
    // Size questions are answered by the visible step alone, so the host's hints change with each
    // step shown.
    return steps_.isEmpty() || !steps_.last().shell ? QSize() : steps_.last().shell->sizeHint();
}

QSize FlowStepHost::minimumSizeHint() const
{
    return steps_.isEmpty() || !steps_.last().shell ? QSize() : steps_.last().shell->minimumSizeHint();
}

bool FlowStepHost::hasHeightForWidth() const
{
    return !steps_.isEmpty() && steps_.last().shell && steps_.last().shell->hasHeightForWidth();
}

int FlowStepHost::heightForWidth(int width) const
{
    return hasHeightForWidth() ? steps_.last().shell->heightForWidth(width) : -1;
}

}  // namespace orvo
