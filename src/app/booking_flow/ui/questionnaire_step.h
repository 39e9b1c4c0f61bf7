#pragma once

#include "booking_flow/flow_presenter.h"
#include "booking_flow/questionnaire.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class FlowChip;
class FlowPanelShell;
class StepField;

// The questionnaire step: it loads the questions the backend defines for the engagement type,
// shows them (free text, one choice, several choices, yes/no), checks the required ones and hands
// over the answers. A question of a type the client does not know is left out, and the step says
// which ones it left out.
class QuestionnaireStep : public QWidget {
    Q_OBJECT
public:
    enum class Phase { loading, failed, loaded };

    QuestionnaireStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent = nullptr);
    ~QuestionnaireStep() override;

    FlowPanelShell* frame() const { return frame_; }
    Phase phase() const { return phase_; }
    QString failureText() const { return failure_; }
    const QList<Question>& questions() const { return questions_; }
    const QuestionnaireAnswers& answers() const { return answers_; }
    // The questions left out for their unknown type.
    QStringList skipped() const { return skipped_; }
    StepField* textField(const QString& id) const { return texts_.value(id); }
    QList<FlowChip*> chips(const QString& id) const { return chips_.value(id); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void phaseChanged();

private:
    QCoro::Task<void> load();
    void showPhase(Phase phase);
    void buildForm();
    QWidget* questionRow(int number, const Question& q);
    void syncChips(const Question& q);
    void submit();
    void fillMockData();

    StepInputs inputs_;
    FlowPanelShell* frame_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    QWidget* content_ = nullptr;
    QToolButton* quickFill_ = nullptr;
    Phase phase_ = Phase::loading;
    QString failure_;
    QList<Question> questions_;
    QStringList skipped_;
    QuestionnaireAnswers answers_;
    bool seeded_ = false;
    bool submitting_ = false;
    QHash<QString, StepField*> texts_;
    QHash<QString, QList<FlowChip*>> chips_;
};

}  // namespace orvo
