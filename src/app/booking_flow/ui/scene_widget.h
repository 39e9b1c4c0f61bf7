#pragma once

#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace orvo {

// A painted scene that plays once: one progress value from 0 to 1, driven by a QVariantAnimation,
// read in paintEvent. After its first frame it starts (or, with motion off, finishes at once
// without animating); a click or a key skips the rest. Its owner's onDone runs exactly once: at
// the end, on a skip or at once under reduced motion; never when the scene goes before that.
class SceneWidget : public QWidget {
    Q_OBJECT
public:
    SceneWidget(int durationMs, std::function<void()> onDone, QWidget* parent = nullptr);

    // Replaces the owner's callback (before the scene ends).
    void setOnDone(std::function<void()> onDone) { onDone_ = std::move(onDone); }
    double progress() const { return progress_; }
    bool isFinished() const { return finished_; }
    bool isRunning() const;
    // Test seam and benchmark: shows the frame at `v` without touching the animation.
    void setProgress(double v);
    // Without motion the scene ends right after its first frame; a scene that confirms something
    // (the kiosk's booking) shows its last frame instead, for as long as it would have played.
    void setHeldWhenStill(bool held) { heldWhenStill_ = held; }

protected:
    // Draws the frame at `v` over the whole widget.
    virtual void paintFrame(QPainter& painter, double v) = 0;
    // The scene has started to play (not under reduced motion).
    virtual void started() {}
    // Each new progress value while playing.
    virtual void advanced(double) {}

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void begin();
    void finish();

    QVariantAnimation* animation_;
    std::function<void()> onDone_;
    double progress_ = 0;
    bool scheduled_ = false;
    bool finished_ = false;
    bool heldWhenStill_ = false;
};

}  // namespace orvo
