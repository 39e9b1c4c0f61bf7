#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace orvo {

// Builds a panel's content; `context` is the widget the content is placed in (use it to close
// the panel, open further panels or replace the step).
using ContentBuilder = std::function<QWidget*(QWidget* context)>;

class StepShell;

// The host inside every adaptive panel: a stack of steps of which the last one is shown. A step
// flow swaps in a next step, returns to a named earlier one, or rewinds; hidden steps keep
// their state. Content is rebuilt from its builder when the language changes.
class FlowStepHost : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEntranceMs = 240;

    FlowStepHost(ContentBuilder firstBuilder, std::optional<QString> firstStepId, bool desktop,
                 QWidget* parent = nullptr);
    ~FlowStepHost() override;

    bool desktop() const { return desktop_; }
    int stepCount() const { return int(steps_.size()); }
    QList<std::optional<QString>> stepIds() const;
    // The content of the visible step (may be null while being rebuilt).
    QWidget* visibleContent() const;
    QWidget* contentAt(int index) const;
    bool backwards() const { return backwards_; }

    // Shows `builder` as a new step, or, when `stepId` names a step already in the host, cuts
    // back to that step (its content and state kept; `builder` unused).
    void swap(const ContentBuilder& builder, const std::optional<QString>& stepId);
    // Cuts back to the step named `id` (the first step when absent). False when there is no such
    // step or it is already the visible one.
    bool rewind(const std::optional<QString>& id);

    // The host that holds `widget`, if any.
    static FlowStepHost* of(const QWidget* widget);
    // The most recently created host still alive.
    static FlowStepHost* top();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    // The visible step changed (a swap, a return or a rewind); the panel adapts its size.
    void stepChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Steps are placed by hand: a step whose content changed size passes the news on to the panel.
    bool event(QEvent* event) override;

private:
    struct Step {
        ContentBuilder builder;
        std::optional<QString> id;
        StepShell* shell = nullptr;
    };
    StepShell* createShell(int index, const ContentBuilder& builder);
    void cutAfter(int index);
    void showLast(bool replayEntrance);
    void rebuildForLanguage();
    static void dropFocus();

    QList<Step> steps_;
    bool desktop_;
    bool backwards_ = false;
};

// The frame of one step: plays the entrance (fade and a 4 % horizontal slide) when shown.
class StepShell : public QWidget {
    Q_OBJECT
public:
    StepShell(bool hasPrevious, QWidget* parent = nullptr);
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Plays the entrance from the start: from the right, or from the left when `backwards`.
    void playEntrance(bool backwards);
    bool entranceRunning() const;
    double entrance() const { return entrance_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyEntrance();

    QPointer<QWidget> content_;
    QVariantAnimation* animation_ = nullptr;
    double entrance_;
    bool backwards_ = false;
};

}  // namespace orvo
