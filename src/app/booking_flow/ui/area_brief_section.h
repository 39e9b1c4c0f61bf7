#pragma once

#include "booking_flow/area_brief.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QPushButton;

namespace orvo {

class FlowChip;
class StepField;

// The area brief at the end of the base information step: per area (Business, Marketing,
// Tech & Design) its signals as chips and a free note; every change reports the brief.
class AreaBriefSection : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const JsonBody& brief)>;

    AreaBriefSection(const QJsonObject& initial, OnChanged onChanged, QWidget* parent = nullptr);

    const areas::AreaBrief& brief() const { return brief_; }
    FlowChip* chip(areas::ApprovalArea area, const QString& key) const { return chips_.value(areaWireName(area) + u'/' + key); }
    StepField* note(areas::ApprovalArea area) const { return notes_.value(int(area)); }
    QPushButton* quickFill() const { return quickFill_; }

private:
    void sync();
    void report();
    void fillForTesting();

    areas::AreaBrief brief_;
    OnChanged onChanged_;
    QHash<QString, FlowChip*> chips_;
    QHash<int, StepField*> notes_;
    QPushButton* quickFill_ = nullptr;
};

}  // namespace orvo
