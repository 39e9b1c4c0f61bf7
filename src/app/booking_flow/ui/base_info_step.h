#pragma once

#include "booking_flow/base_info_form.h"
#include "booking_flow/flow_presenter.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;

namespace orvo {

class AreaBriefSection;
class EventDatesPicker;
class FlowChip;
class FlowLayout;
class FlowPanelShell;
class StepField;

// "Select Target Audience": the five labels with a check box each, on a copy of the choice;
// Done makes the copy the choice (a label added goes to the end), Cancel changes nothing.
class AudienceDialog : public QWidget {
    Q_OBJECT
public:
    AudienceDialog(const QStringList& chosen, QWidget* parent = nullptr);
    QStringList chosen() const { return chosen_; }
    QCheckBox* box(const QString& label) const;

signals:
    void done();
    void cancelled();

private:
    QStringList chosen_;
    QList<QCheckBox*> boxes_;
};

// The base information step: who requests, for which organisation (an engagement) or which event,
// the target audience, the technology domains, the days and hours and the area brief. Next checks
// the form and the schedule and hands over the base-information map; leaving the step hands what
// was filled to the draft.
class BaseInfoStep : public QWidget {
    Q_OBJECT
public:
    BaseInfoStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent = nullptr);
    ~BaseInfoStep() override;

    FlowPanelShell* frame() const { return frame_; }
    const BaseInfoForm& form() const { return form_; }
    StepField* field(const QString& name) const { return fields_.value(name); }
    QComboBox* verticalBox() const { return vertical_; }
    QComboBox* organizationTypeBox() const { return organizationType_; }
    QWidget* audienceField() const { return audienceBox_; }
    QList<FlowChip*> audienceChips() const { return audienceChips_; }
    QList<FlowChip*> domainChips() const { return domainChips_; }
    EventDatesPicker* datesPicker() const { return dates_; }
    AreaBriefSection* areaBrief() const { return brief_; }
    // The message under a field that is not a text field ("vertical", "organizationType",
    // "targetAudience"), empty when none.
    QString errorOf(const QString& name) const;
    // Opens the target-audience dialog (also what a click on the field does).
    AudienceDialog* openAudienceDialog();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildForm();
    void syncAudience();
    void syncDomains();
    void syncOrganizationType();
    void setError(const QString& name, const std::optional<QString>& key);
    void submit();
    void fillMockData();

    StepInputs inputs_;
    BaseInfoForm form_;
    FlowPanelShell* frame_ = nullptr;
    QHash<QString, StepField*> fields_;
    QHash<QString, QLabel*> errors_;
    QComboBox* vertical_ = nullptr;
    QComboBox* organizationType_ = nullptr;
    QWidget* audienceBox_ = nullptr;
    FlowLayout* audienceFlow_ = nullptr;
    QLabel* audienceHint_ = nullptr;
    QList<FlowChip*> audienceChips_;
    QList<FlowChip*> domainChips_;
    EventDatesPicker* dates_ = nullptr;
    AreaBriefSection* brief_ = nullptr;
    bool busy_ = false;
};

}  // namespace orvo
