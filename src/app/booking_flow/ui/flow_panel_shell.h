#pragma once

#include "booking_flow/flow_presenter.h"

#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVariantAnimation;

namespace orvo {

class ClampedLabel;
class ElidedLabel;
class Spinner;

// The footer of a step: a status text at the left (optional) and the step's one button at the
// right, black with white text. The button is disabled while busy or without an action; while
// busy its label gives way to a small spinner.
class FlowFooter : public QWidget {
    Q_OBJECT
public:
    FlowFooter(const QString& hint, const QString& label, std::function<void()> onPressed, bool busy = false,
               QWidget* parent = nullptr);

    void setHint(const QString& hint);
    void setLabel(const QString& label);
    // None disables the button.
    void setOnPressed(std::function<void()> onPressed);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    QPushButton* button() const { return button_; }
    QString hint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QLabel* hint_;
    QPushButton* button_;
    Spinner* spinner_;
    QString label_;
    std::function<void()> onPressed_;
    bool busy_ = false;
    bool refreshing_ = false;
};

// The segmented progress of a flow: one segment per step, green up to the current one.
class FlowProgress : public QWidget {
    Q_OBJECT
public:
    explicit FlowProgress(QWidget* parent = nullptr);
    // A change of step turns the segments in 240 ms.
    void setStep(int stepNumber, int totalSteps);
    int stepNumber() const { return step_; }
    int totalSteps() const { return total_; }
    // The colour segment `index` (from 1) has now.
    QColor segmentColor(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int step_ = 0;
    int from_ = 0;
    int total_ = 0;
    double change_ = 1.0;
    QVariantAnimation* animation_;
};

// What a step puts into the frame.
struct FlowFrame {
    QString title;
    QString stepLabel;  // may be empty
    int stepNumber = 1;
    int totalSteps = 1;
    QString subtitle;
    std::function<void()> onBack;
    QWidget* action = nullptr;        // one extra header control (the quick-fill button)
    QWidget* body = nullptr;          // the step's content
    FlowFooter* footer = nullptr;     // none: header and content only
    QScrollArea* scrollController = nullptr;  // the panel's; the frame makes one when none is given
};

// A step's frame with what the flow gives every step: its label, its place in the flow, Back, and
// the panel's scroll area.
FlowFrame stepFrame(const StepInputs& inputs, QScrollArea* scrollController);

// The frame every step of the booking flow but the fit assessment is drawn in: a header with a
// back arrow, the step label, an optional action and Close, the title, the subtitle and the
// segmented progress; the content scrolling below it; the footer at the bottom. On a narrow window
// (a bottom sheet) a drag handle comes first and the top corners are rounded. It holds no state:
// what Back and the footer do is given to it.
class FlowPanelShell : public QWidget {
    Q_OBJECT
public:
    explicit FlowPanelShell(FlowFrame frame, QWidget* parent = nullptr);
    // The frame as a step's only child, edge to edge.
    static FlowPanelShell* fill(FlowFrame frame, QWidget* step);

    FlowProgress* progress() const { return progress_; }
    FlowFooter* footer() const { return footer_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QString title() const;
    QString subtitle() const;
    // The step label as shown (capital letters).
    QString stepLabelText() const;
    QString fractionText() const;
    // The frame's shape: rounded at the top in a bottom sheet, at every corner in a dialog.
    QPainterPath outline() const;
    // Whether the frame is shown in a bottom sheet.
    bool isSheet() const { return sheet_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    bool sheet_ = false;
    QToolButton* back_;
    ElidedLabel* stepLabel_;
    QToolButton* close_;
    ClampedLabel* title_;
    ClampedLabel* subtitle_;
    FlowProgress* progress_;
    QLabel* fraction_;
    QWidget* line_;
    QScrollArea* scroll_;
    FlowFooter* footer_;
    bool applying_ = false;
};

// A bordered, rounded card for one repeated entry inside a step (an attendee): `inner` is the
// space inside the border, `outer` the space around it.
class FlowCard : public QWidget {
    Q_OBJECT
public:
    FlowCard(QWidget* child, const QMargins& inner, const QMargins& outer, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins outer_;
};

// Gives a text field inside a step its look: dense, outlined with corners rounded at 4, the label
// shown in grey at 14 pixels.
void decorateFlowField(QLineEdit* field, const QString& label, bool dark);

}  // namespace orvo
