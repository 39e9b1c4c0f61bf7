#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace orvo {

class SoundProcess;

// The logo film: 3.11 seconds on a black stage (drifting dust, the mark out of a blur with a flash
// of orange light, a shine across it, the name fading in, then the whole picture dissolving). With
// its own clock it starts after its first frame and calls `done` once at its end; a press skips to
// the end in 420 ms; under reduced motion it ends at once. Unless `silent`, its own clock plays the
// reveal sound with it (a skip stops the sound; a desktop without sound output, or a sound that
// cannot play, leaves the film silent). With an outside clock (`clock`, values 0 to 1) it only
// draws and never ends by itself. Every frame follows from the clock value alone.
class CinematicIntro : public QWidget {
    Q_OBJECT
public:
    CinematicIntro(std::function<void()> done, QVariantAnimation* clock, bool silent, QWidget* parent = nullptr);

    double clockValue() const { return t_; }
    bool hasEnded() const { return ended_; }
    // The reveal sound was asked to play with this film.
    bool playedSound() const { return soundPlayed_; }
    static constexpr const char* kSound = "qrc:/orvo/sounds/intro-reveal.mp3";
    // How long the black stage may wait for the sound's player before the film runs without
    // them (tests give a machine under load more time).
    static void setSoundWaitMs(int ms) { soundWaitMs_ = ms; }
    // Draws the film at the clock value `t` into `painter` over `size` (the whole frame).
    static void paintFrame(QPainter& painter, const QSizeF& size, double t, const QPixmap& mark);
    static QPixmap markPixmap(int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void begin();
    void finish();
    void setValue(double t);
    void run();
    void loadSound();
    void playSound();

    std::function<void()> done_;
    QPointer<QVariantAnimation> clock_;
    bool ownClock_ = false;
    bool silent_ = false;
    bool soundLoading_ = false;
    bool running_ = false;
    static inline int soundWaitMs_ = 400;
    bool soundPlayed_ = false;
    QPointer<SoundProcess> sound_;  // the reveal sound's player, while it runs
    bool started_ = false;
    bool ended_ = false;
    double t_ = 0;
    QPixmap mark_;
};

}  // namespace orvo
