#pragma once

#include "display_modes/tv_rules.h"
#include "display_modes/ui/tv_scene.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

namespace orvo {

class ClockTimer;
class Spinner;

// The venue's wall display at "/tv": without any input it cycles through its scenes (this week,
// today, the launch film, coming up, today's rooms), each for 12 seconds (the film 30), under a
// header with the date, the venue line and the time. It reads the agenda every 60 seconds (one read
// at a time) and keeps its clock every 10 seconds. It holds motion still while shown. A failed read
// shows no message: the first one leaves the wall empty (the week, then the film) until a later
// read brings data; a later one keeps what is shown.
class TvScreen : public QWidget {
    Q_OBJECT
public:
    explicit TvScreen(QWidget* parent = nullptr);

    tv_rules::Scene currentScene() const { return scene_; }
    int sceneCounter() const { return counter_; }
    bool isLoading() const { return loading_; }
    const TvSnapshot& snapshot() const { return snapshot_; }
    QWidget* sceneWidget() const { return body_; }
    // Where the scene dots are drawn.
    QRect indicatorRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void poll();
    QCoro::Task<void> load();
    void tick();
    void scheduleNextScene();
    void nextScene();
    void showScene();
    void refreshSnapshot();
    QRect bodyRect() const;
    void placeChildren();

    tv_rules::Agenda agenda_;
    TvSnapshot snapshot_;
    tv_rules::Scene scene_ = tv_rules::Scene::week;
    int counter_ = 0;
    bool loading_ = true;
    bool polling_ = false;
    QPointer<QWidget> body_;
    Spinner* spinner_;
    QPixmap mark_;
    ClockTimer* dataTimer_;
    ClockTimer* clockTimer_;
    ClockTimer* sceneTimer_;
};

}  // namespace orvo
