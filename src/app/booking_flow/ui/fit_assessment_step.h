#pragma once

#include "booking_flow/fit_assessment_state.h"
#include "booking_flow/flow_presenter.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;
class QToolButton;
class QVariantAnimation;
class QVBoxLayout;

namespace orvo {

class FlowChip;
class FitQuestionCard;
class FitResultPanel;
class Spinner;

// The five progress bars of the fit assessment: bar i is emerald while i is below the number of
// answers held.
class FitProgressBars : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChangeMs = 240;

    explicit FitProgressBars(QWidget* parent = nullptr);
    // Bars that change colour do so over 240 ms.
    void setAnswered(int count);
    int answered() const { return answered_; }
    QSize sizeHint() const override { return {200, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int answered_ = 0;
    int from_ = 0;
    double change_ = 1.0;
    QVariantAnimation* animation_;
};

// The first step of a new engagement booking: five questions about the client, its name and
// vertical, scoring by the backend, the verdict's reveal and the result panel; Continue saves the
// assessment and hands it to the flow. Its state lives in a FitAssessmentState; the step shows it.
class FitAssessmentStep : public QWidget {
    Q_OBJECT
public:
    // How long a tapped option holds the step before it moves on, and how long the question card
    // and the result panel take to swap.
    static constexpr int kTransitionMs = 260;

    FitAssessmentStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent = nullptr);

    const FitAssessmentState& state() const { return state_; }
    FitQuestionCard* questionCard() const { return card_; }
    FitResultPanel* resultPanel() const { return panel_; }
    QLineEdit* companyField() const { return company_; }
    QList<FlowChip*> verticalChips() const { return chips_; }
    QToolButton* backButton() const { return back_; }
    QWidget* footer() const { return footer_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QString footerText() const;
    QString counterText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showCurrent();
    // The old card fades out where it was while `next` fades in, sliding into place from 5 % of
    // its width to the right.
    void playSwap(const QPixmap& old, const QRect& oldRect, QWidget* next);
    void refreshChrome();
    void pick(int value);
    void settle();
    void previous();
    void restart();
    void reportPartial();
    QCoro::Task<void> score();
    QCoro::Task<void> save();
    void scrollToResult();

    StepInputs inputs_;
    QPointer<QScrollArea> scroll_;
    FitAssessmentState state_;
    bool watchingPanel_ = false;
    bool reported_ = false;

    QLabel* stepLabel_;
    QLabel* title_;
    QToolButton* close_;
    QLabel* subtitle_;
    QLabel* clientLabel_;
    QLineEdit* company_;
    QWidget* chipRow_;
    QList<FlowChip*> chips_;
    FitProgressBars* bars_;
    QLabel* counter_;
    QWidget* body_;  // what scrolls: the header, the questions and the result
    QVBoxLayout* content_;
    FitQuestionCard* card_ = nullptr;
    FitResultPanel* panel_ = nullptr;
    QPointer<QVariantAnimation> swap_;
    QWidget* footer_;
    QToolButton* back_;
    QLabel* hint_;
    Spinner* spinner_;
};

}  // namespace orvo
