/*
 * Puts plain widgets in place of four pages of the booking flow, so that a test gets through a
 * step with one click. install() gives FlowSteps a factory for each of these steps; the widget it
 * makes keeps a copy of its StepInputs, and a click on Done or Back runs a callback from that
 * copy. install() has to run before the steps that should be fakes are built.
 */
#pragma once
// Stand-ins for the booking flow's steps that are not under test: each shows its label and hands
// canned data back through the flow's callbacks when its buttons are clicked.

#include "booking_flow/flow_presenter.h"
#include "booking_flow/ui/flow_steps.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo::test {

class FakeFlowStep : public QWidget {
public:
    FakeFlowStep(const StepInputs& inputs, QWidget* parent) : QWidget(parent), inputs_(inputs)
    {
        // The step's id ends the name, which tells the fakes apart; their labels and buttons have
        // the same names in each of them.
        setObjectName(QStringLiteral("fakeStep-") + stepId(inputs.step));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(inputs.stepLabel, this);
        label->setObjectName(QStringLiteral("fakeStepLabel"));
        layout->addWidget(label);
        auto* done = new QPushButton(QStringLiteral("Done"), this);
        done->setObjectName(QStringLiteral("fakeDone"));
        layout->addWidget(done);
        auto* back = new QPushButton(QStringLiteral("Back"), this);
        back->setObjectName(QStringLiteral("fakeBack"));
        layout->addWidget(back);
        setMinimumSize(360, 200);
        connect(done, &QPushButton::clicked, this, [this] { finish(); });
        connect(back, &QPushButton::clicked, this, [this] { inputs_.onBack(); });
    }

    StepInputs inputs() const { return inputs_; }

    // What each step hands over.
    static QJsonObject fit() { return object(R"({"id":"fit-1","verdict":"RACE","organizationName":"Acme","vertical":"BFSI"})"); }
    // The date and the single entry of eventDates are the same day, a booking from 09:00 to 13:00
    // on one day; change both together.
    static JsonBody baseInfo()
    {
        return JsonBody{{QStringLiteral("requesterName"), QStringLiteral("Carla")},
                        {QStringLiteral("vertical"), QStringLiteral("BFSI")},
                        {QStringLiteral("organizationName"), QStringLiteral("Acme")},
                        {QStringLiteral("date"), QStringLiteral("2031-03-12")},
                        {QStringLiteral("eventDates"), QJsonArray{QStringLiteral("2031-03-12")}},
                        {QStringLiteral("startTime"), QStringLiteral("09:00")},
                        {QStringLiteral("endTime"), QStringLiteral("13:00")}};
    }
    static QJsonArray attendees()
    {
        return QJsonArray{object(R"({"name":"Ana","email":"ana@acme.test"})")};
    }
    static QJsonObject answers() { return object(R"({"q1":"Yes"})"); }

    // Replaces every step but the engagement type with a fake.
    static void install()
    {
        for (FlowStep step : {FlowStep::fit, FlowStep::baseInfo, FlowStep::attendees, FlowStep::questionnaire})
            FlowSteps::set(step, [](const StepInputs& in, QScrollArea*, QWidget* parent) { return new FakeFlowStep(in, parent); });
    }

private:
    // A text that does not parse gives an empty object without a message, so the literals above
    // must stay valid JSON.
    static QJsonObject object(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }
    void finish()
    {
        // Hands over what the public functions above return, so a test can compare what the flow
        // received with fit() or baseInfo().
        switch (inputs_.step) {
        case FlowStep::fit: inputs_.onFitDone(fit()); break;
        case FlowStep::format: inputs_.onFormat(QStringLiteral("ORVO_VISIT")); break;
        case FlowStep::baseInfo: inputs_.onBaseInfo(baseInfo()); break;
        case FlowStep::attendees: inputs_.onAttendees(attendees()); break;
        case FlowStep::questionnaire: inputs_.onAnswers(answers()); break;
        }
    }

    StepInputs inputs_;
};

}  // namespace orvo::test
