#pragma once

#include "booking_flow/flow_presenter.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace orvo {

class PanelRoute;

// Plays the celebration of a created booking over `context` and completes when it is over.
using BookingCelebration = std::function<QCoro::Task<void>(QWidget* context)>;
// The celebration the flow plays after a booking is created; until one is set it completes at once.
void setBookingCelebration(BookingCelebration celebration);

// The booking flow on the screen: each step in one adaptive panel (a dialog in a scrolling body on
// wide windows, a bottom sheet on narrow ones), the resume question as a plain dialog, a progress
// dialog that cannot be dismissed while a request runs, toasts, the celebration and the way to the
// own bookings through the navigation service. Things open over the screen the flow started on,
// or over the router's when that one is gone.
class PanelFlowPresenter : public FlowPresenter {
public:
    explicit PanelFlowPresenter(QWidget* launchContext);
    ~PanelFlowPresenter() override;

    bool isLive() const override;
    void showStep(const StepInputs& inputs, bool newPanel) override;
    bool returnTo(FlowStep step) override;
    void closePanel() override;
    QCoro::Task<bool> askResume(QString organization) override;
    void showProgress() override;
    void hideProgress() override;
    void notify(FlowNotice kind, const QString& message, int durationMs) override;
    QCoro::Task<void> celebrate() override;
    void openOwnBookings(const std::optional<QString>& bookingId) override;

    // How tall a step's bottom sheet starts, as a share of the window's height.
    static double sheetHeightFactor(FlowStep step);

private:
    QWidget* liveContext() const;

    QPointer<QWidget> launch_;
    // A widget of the step shown last (set again when the panel rebuilds it).
    std::shared_ptr<QPointer<QWidget>> step_ = std::make_shared<QPointer<QWidget>>();
    QPointer<PanelRoute> progress_;
};

}  // namespace orvo
