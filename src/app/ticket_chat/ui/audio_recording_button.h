#pragma once

#include "ticket_chat/microphone.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class QVariantAnimation;

namespace orvo {

// The composer's hold-to-record button: held, it starts a recording 100 ms after the press; let go,
// it sends it; dragged more than 150 px towards the composer (left, right when right to left)
// before letting go, it discards it. While a
// recording runs, a pill beside the button shows a pulsing red dot and the elapsed time, and turns
// red with "Release to cancel" once letting go would discard.
class AudioRecordingButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 100;
    static constexpr int kCancelDistance = 150;
    // How long a key let go waits for a press of the same moment (the key's repeat) before the
    // button is let go.
    static constexpr int kKeyRepeatGraceMs = 50;

    explicit AudioRecordingButton(QWidget* parent = nullptr);

    std::function<void()> onStart;
    std::function<void()> onStop;
    std::function<void()> onCancel;

    // `capturing`: sound is being captured; until then the pill says that the microphone is
    // getting ready instead of the elapsed time.
    void setRecording(bool recording, int seconds, bool capturing = true);
    // A recording let go is being finished: the pill stays, its clock stopped, and says so. A new
    // recording may start meanwhile: its pill runs and says that the previous one is finished.
    void setFinishing(bool finishing);
    bool isFinishing() const { return finishing_; }
    bool isRecording() const { return recording_; }
    // Pressed (by the mouse or a key) and not let go yet.
    bool isHeld() const { return pressed_; }
    // When the recording asked for by onStart begins: the press (read off its input event, however
    // late the window's thread got to it) plus the start delay; when the microphone got ready, if
    // it was still getting ready then. Never later than now.
    std::chrono::steady_clock::time_point startMoment() const;
    // When the button was let go, read off the input event (for onStop).
    std::chrono::steady_clock::time_point releaseMoment() const { return releasedAt_; }
    // What the microphone offers (ready unless told). While it gets ready, a held button shows
    // the pill saying so and starts recording once it is ready, if still held; without a
    // microphone a press does nothing.
    void setMicrophone(Microphone microphone);
    Microphone microphone() const { return microphone_; }
    void setDisabled(bool disabled);
    bool isCancelling() const { return cancelling_; }
    double dragOffset() const { return dragOffset_; }
    // The pill's text while recording ("00:07", "Microphone getting ready…" before sound is
    // captured, "Release to cancel", "Finishing the voice message…" or, while a new one records,
    // "Finishing the previous voice message…" on a second line).
    QString pillText() const;
    // Whether the pill beside the button is shown.
    bool showsPill() const;

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void press(std::chrono::steady_clock::time_point at);
    void release(std::chrono::steady_clock::time_point at);
    void updatePill();
    void retranslate();

    bool pressed_ = false;
    bool startRequested_ = false;
    bool stopPending_ = false;
    bool recording_ = false;
    bool capturing_ = true;
    bool finishing_ = false;
    // Held while the microphone got ready: recording starts once it is ready.
    bool waitingForMicrophone_ = false;
    Microphone microphone_ = Microphone::ready;
    bool disabled_ = false;
    bool cancelling_ = false;
    double dragOffset_ = 0;
    int seconds_ = 0;
    std::chrono::steady_clock::time_point pressedAt_;
    std::chrono::steady_clock::time_point releasedAt_;
    // The microphone got ready while held: recording starts from then.
    std::optional<std::chrono::steady_clock::time_point> readyAt_;
    QTimer* startDelay_;
    // A hold key let go, not acted on yet: when (for the note) and the event's own time.
    QTimer* keyRelease_;
    std::chrono::steady_clock::time_point keyReleasedAt_;
    quint64 keyReleaseStamp_ = 0;
    QVariantAnimation* pulse_;
    QWidget* pill_ = nullptr;
};

}  // namespace orvo
