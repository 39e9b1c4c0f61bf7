#pragma once

#include "booking_flow/flow_presenter.h"

#include <QAbstractButton>
#include <QList>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orvo {

class ClampedLabel;
class FlowPanelShell;

// One engagement format the user can pick: icon, title (with "Recommended" when the fit suggests
// it) and description; picked, it takes a green border, a tinted background and a check mark.
class EngagementTypeCard : public QAbstractButton {
    Q_OBJECT
public:
    EngagementTypeCard(const QString& typeName, const QString& title, const QString& description, const QString& icon,
                       bool recommended, QWidget* parent = nullptr);

    QString typeName() const { return typeName_; }
    bool isRecommended() const { return recommended_; }
    void setPicked(bool picked);
    bool isPicked() const { return picked_; }
    // Smaller margins, texts and icon; the description cut after 2 lines instead of 6.
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    QString title() const;
    QString description() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString typeName_;
    QString iconName_;
    bool recommended_;
    bool picked_ = false;
    bool compact_ = false;
    bool refreshing_ = false;
    QLabel* icon_;
    QLabel* title_;
    QLabel* pill_;
    ClampedLabel* description_;
    QLabel* check_;
};

// The engagement type step: the user picks "ORVO_VISIT", "INNOVATION_EXCHANGE" or "HACKATHON";
// the type the fit suggests is marked, none is preselected, and every card can be picked. Next
// hands the picked type to the flow. The pick lives as long as the step stays in the panel.
class EngagementTypeStep : public QWidget {
    Q_OBJECT
public:
    EngagementTypeStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent = nullptr);

    FlowPanelShell* frame() const { return frame_; }
    QList<EngagementTypeCard*> cards() const { return cards_; }
    std::optional<QString> picked() const { return picked_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    void pick(const QString& typeName);

    StepInputs inputs_;
    FlowPanelShell* frame_ = nullptr;
    QList<EngagementTypeCard*> cards_;
    std::optional<QString> picked_;
};

}  // namespace orvo
