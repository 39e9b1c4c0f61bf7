#pragma once

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QToolButton;
class QVariantAnimation;

namespace orvo {

class CinematicIntro;
class ClockTimer;

// "/intro-loop": a tool page that replays the logo film in a loop, shows a ruler of its timing and
// records it (the button or the U key) as an animated GIF of 62 frames of 640 by 640, saved as
// "orvo-intro.gif" in the Downloads folder (a new recording replaces the file of that name). The
// ruler, the progress and the outcome sit over the playing film. Its texts are the tool's own and
// are not translated.
class IntroLoopScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrames = 62;
    static constexpr int kSide = 640;
    static constexpr int kFrameDelay = 5;  // hundredths of a second

    explicit IntroLoopScreen(QWidget* parent = nullptr);
    ~IntroLoopScreen() override;

    int lap() const { return lap_; }
    bool isPaused() const { return paused_; }
    bool isRecording() const { return recording_; }
    double progress() const { return progress_; }
    std::optional<QString> notice() const { return notice_; }
    // Where the last recording was saved.
    QString savedPath() const { return savedPath_; }

signals:
    void recordingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startLap();
    void nextLap();
    QCoro::Task<void> record();
    void placeOverlays();
    void refreshButtons();
    void refreshStatus();
    void paintRuler(QPainter& p, const QRectF& box) const;
    void paintProgress(QPainter& p, const QRectF& box) const;

    int lap_ = 0;
    bool paused_ = false;
    bool recording_ = false;
    double progress_ = 0;
    std::optional<QString> notice_;
    QString savedPath_;
    QPointer<CinematicIntro> film_;
    QPointer<QWidget> stage_;
    QPointer<QVariantAnimation> recordingClock_;
    ClockTimer* gap_;
    QToolButton* pause_;
    QToolButton* replay_;
    QToolButton* record_;
    QWidget* ruler_;
    QWidget* progressBox_;
    QLabel* noticeLabel_;
};

}  // namespace orvo
