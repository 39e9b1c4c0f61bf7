#pragma once

#include "booking_flow/fit_assessment_state.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;

namespace orvo {

class FilledButton;

// The result of a fit assessment, drawn in the verdict's colour: a header band (icon, call sign,
// headline, total "of 25"), the recommended path and its body, the cleared note, the scores by
// dimension, the next moves and the coaching; then Continue and Answer again when the reply
// allows going on, else the blocked box and Start over.
class FitResultPanel : public QWidget {
    Q_OBJECT
public:
    FitResultPanel(const FitPreview& preview, std::function<void()> onContinue, std::function<void()> onRestart,
                   QWidget* parent = nullptr);

    const FitPreview& preview() const { return preview_; }
    // Continue shows a spinner and, like Answer again, takes no click while saving.
    void setSaving(bool saving);
    FilledButton* continueButton() const { return continue_; }
    QAbstractButton* restartButton() const { return restart_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FitPreview preview_;
    FilledButton* continue_ = nullptr;
    QAbstractButton* restart_ = nullptr;
};

}  // namespace orvo
