#include "ticket_chat/ui/audio_recording_button.h"

#include "core/l10n/l10n.h"
#include "core/timeline_marks.h"
#include "core/motion.h"
#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/chat_palette.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <chrono>
#include <utility>

namespace orvo {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// The pill drawn beside the button, over the composer, while a recording runs.
class RecordingPill : public QWidget {
public:
    RecordingPill(AudioRecordingButton* button, QVariantAnimation* pulse, QWidget* parent)
        : QWidget(parent), button_(button), pulse_(pulse)
    {
        setObjectName(u"recordingPill"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(pulse, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The texts run as the pill does (a painter starts in the application's direction).
        p.setLayoutDirection(layoutDirection());
        const bool cancelling = button_->isCancelling();
        // Laid out from the leading edge: the far side of the button, whichever way the text runs.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const auto place = [this, rtl](const QRectF& r) { return rtl ? QRectF(width() - r.right(), r.top(), r.width(), r.height()) : r; };
        // The texts start at the pill's leading edge: TextFit reads a plain left as the leading side.
        const Qt::Alignment leading = Qt::AlignVCenter | Qt::AlignLeft;
        p.setPen(Qt::NoPen);
        p.setBrush(cancelling ? chat_palette::cancelling() : chat_palette::pill());
        p.drawRoundedRect(rect(), 20, 20);
        int x = 16;
        if (button_->dragOffset() > 50) {
            QColor arrow = cancelling ? chat_palette::white() : chat_palette::grey(0.5);
            MaterialIcon::paint(p, place(QRectF(x, (height() - 20) / 2.0, 20, 20)),
                                MaterialIcon::forDirection(u"arrow_back"_s, layoutDirection()), arrow);
            x += 28;
        }
        if (!cancelling) {
            // Still (and grey) once let go, unless a new recording runs.
            const bool still = button_->isFinishing() && !button_->isRecording();
            QColor dot = still ? chat_palette::grey(0.5) : chat_palette::recording();
            if (!still) dot.setAlphaF(0.5 + 0.5 * pulse_->currentValue().toDouble());
            p.setBrush(dot);
            p.drawEllipse(place(QRectF(x, (height() - 10) / 2.0, 10, 10)));
            x += 18;
        }
        QFont f = font();
        f.setPixelSize(typePixels(TypeSize::body));
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(cancelling ? chat_palette::white() : chat_palette::pillText());
        // What does not fit the pill ends in an ellipsis rather than being cut mid-letter.
        const auto fitted = [this, &x](const QFont& font, const QString& text) {
            return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, int(width() - x)));
        };
        const QString time = fitted(f, button_->pillText().section(u'\n', 0, 0));
        TextFit::draw(p, place(QRectF(x, 0, width() - x, height())), leading, time);
        if (const QString second = button_->pillText().section(u'\n', 1); !second.isEmpty()) {
            x += QFontMetrics(f).horizontalAdvance(time) + 8;
            f.setPixelSize(typePixels(TypeSize::label));
            f.setWeight(QFont::Normal);
            p.setFont(f);
            p.setPen(cancelling ? chat_palette::white() : chat_palette::pillText());
            TextFit::draw(p, place(QRectF(x, 0, width() - x, height())), leading, fitted(f, second));
        }
    }

private:
    AudioRecordingButton* button_;
    QVariantAnimation* pulse_;
};

}  // namespace

AudioRecordingButton::AudioRecordingButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"recordButton"_s);
    setFixedSize(48, 48);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab like every control; the focus ring follows its circle.
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 24.0);
    setAccessibleRole(this, QAccessible::Button);  // named by its tooltip
    retranslate();
    // A key let go is acted on a moment later, unless a press of the same moment follows: the
    // display server's repeat of a held key, which may reach the window as a release and a press
    // with one time (not marked as a repeat), keeps the button held. The note still ends at the
    // release's own time.
    keyRelease_ = new QTimer(this);
    keyRelease_->setSingleShot(true);
    keyRelease_->setInterval(kKeyRepeatGraceMs);
    connect(keyRelease_, &QTimer::timeout, this, [this] { release(keyReleasedAt_); });
    startDelay_ = new QTimer(this);
    startDelay_->setSingleShot(true);
    startDelay_->setInterval(kStartDelayMs);
    connect(startDelay_, &QTimer::timeout, this, [this] {
        if (!pressed_ || !onStart) return;
        if (microphone_ == Microphone::gettingReady) {
            waitingForMicrophone_ = true;
            updatePill();
            return;
        }
        if (microphone_ == Microphone::none) return;
        startRequested_ = true;
        onStart();
    });
    pulse_ = new QVariantAnimation(this);
    pulse_->setStartValue(0.0);
    pulse_->setKeyValueAt(0.5, 1.0);
    pulse_->setEndValue(0.0);
    pulse_->setDuration(2000);
    pulse_->setLoopCount(-1);
}

QString AudioRecordingButton::pillText() const
{
    const bool gettingReady = waitingForMicrophone_ || (recording_ && !capturing_) || (finishing_ && !capturing_);
    const QString time = gettingReady ? orvo::tr(u"Microphone getting ready…"_s) : attachment_kinds::formatDuration(qint64(seconds_) * 1000);
    if (cancelling_) return time + u'\n' + orvo::tr(u"Release to cancel"_s);
    if (finishing_ && !recording_) return time + u'\n' + orvo::tr(u"Finishing the voice message…"_s);
    if (finishing_) return time + u'\n' + orvo::tr(u"Finishing the previous voice message…"_s);
    return time;
}

std::chrono::steady_clock::time_point AudioRecordingButton::startMoment() const
{
    const Clock::time_point from = readyAt_ ? *readyAt_ : pressedAt_ + std::chrono::milliseconds(kStartDelayMs);
    return std::min(from, Clock::now());
}

bool AudioRecordingButton::showsPill() const { return pill_ && pill_->isVisible(); }

void AudioRecordingButton::setFinishing(bool finishing)
{
    if (finishing == finishing_) return;
    finishing_ = finishing;
    updatePill();
    update();
}

void AudioRecordingButton::setMicrophone(Microphone microphone)
{
    if (microphone == microphone_) return;
    microphone_ = microphone;
    retranslate();
    if (waitingForMicrophone_ && microphone_ != Microphone::gettingReady) {
        // Held until now: a ready microphone records, none records nothing (and says nothing).
        waitingForMicrophone_ = false;
        readyAt_ = Clock::now();
        if (microphone_ == Microphone::ready && pressed_ && onStart) {
            startRequested_ = true;
            onStart();
        }
    }
    updatePill();
    update();
}

void AudioRecordingButton::retranslate()
{
    // Named by its tooltip, which says what the button offers now.
    switch (microphone_) {
    case Microphone::ready: setToolTip(orvo::tr(u"Voice message"_s)); break;
    case Microphone::gettingReady: setToolTip(orvo::tr(u"Microphone getting ready…"_s)); break;
    case Microphone::none: setToolTip(orvo::tr(u"No microphone"_s)); break;
    }
}

void AudioRecordingButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void AudioRecordingButton::setRecording(bool recording, int seconds, bool capturing)
{
    const bool changed = recording != recording_ || seconds != seconds_ || capturing != capturing_;
    recording_ = recording;
    seconds_ = seconds;
    capturing_ = capturing;
    if (!changed) return;
    if (recording_ && stopPending_) {
        // Let go while the recording was still starting: it is sent as soon as it has started.
        stopPending_ = false;
        startRequested_ = false;
        if (onStop) QTimer::singleShot(0, this, [this] { if (onStop) onStop(); });
    }
    if (recording_ && Motion::enabled()) pulse_->start();
    else pulse_->stop();
    updatePill();
    update();
}

void AudioRecordingButton::setDisabled(bool disabled)
{
    disabled_ = disabled;
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void AudioRecordingButton::updatePill()
{
    QWidget* host = parentWidget();
    if (!(recording_ || finishing_ || waitingForMicrophone_) || !host) {
        if (pill_) pill_->hide();
        return;
    }
    if (!pill_) pill_ = new RecordingPill(this, pulse_, host);
    // Beside the button on the composer's side (left of it, right of it right to left), 12 px clear
    // of it, as tall as the button, and inside the composer.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int room = rtl ? host->width() - (x() + this->width()) - 12 : x() - 12;
    const int width = std::clamp(room, 0, 320);
    pill_->setGeometry(rtl ? x() + this->width() + 12 : x() - 12 - width, y(), width, height());
    pill_->show();
    pill_->raise();
    pill_->update();
}

void AudioRecordingButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ShellStyle::isDark();
    const bool red = recording_ || finishing_;
    QColor fill = disabled_ ? chat_palette::disabled() : red ? chat_palette::recording() : dark ? chat_palette::white() : chat_palette::black();
    // A microphone still getting ready is drawn faint; one that is missing, crossed out.
    if (!disabled_ && !red && microphone_ == Microphone::gettingReady) fill.setAlphaF(0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    const QColor icon = (dark && !red && !disabled_) ? chat_palette::black() : chat_palette::white();
    const QString glyph = red ? u"mic"_s : microphone_ == Microphone::none ? u"mic_off"_s : u"mic_none"_s;
    MaterialIcon::paint(p, QRectF(12, 12, 24, 24), glyph, icon);
}

namespace {

// Display servers count input events in milliseconds of the monotonic clock (X11, Wayland): an
// event from the last few seconds is placed at its own time, so that a window's thread that got to
// it late does not move it. Any other count (an event made by a program, another clock) reads as
// now.
constexpr quint32 kLatestEventAgeMs = 3000;

quint32 monotonicMs(Clock::time_point at)
{
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}

Clock::time_point momentOf(const QInputEvent* event)
{
    const Clock::time_point now = Clock::now();
    const quint32 age = monotonicMs(now) - quint32(event->timestamp());
    if (event->timestamp() == 0 || age > kLatestEventAgeMs) return now;
    return now - std::chrono::milliseconds(age);
}

// For the frame log: when the window's thread got to a press or a release, against the event's own
// time.
void markHold(const char* what, const QInputEvent* event)
{
    if (!timeline::sink()) return;
    timeline::mark("Voice", u"%1 (event at %2, handled at %3)"_s.arg(QLatin1StringView(what)).arg(event->timestamp()).arg(monotonicMs(Clock::now())));
}

}  // namespace

void AudioRecordingButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        markHold("pressed", event);
        press(momentOf(event));
    }
}

void AudioRecordingButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !recording_) return;
    // Towards the composer: leftwards, rightwards right to left.
    const double x = event->position().x();
    const double away = layoutDirection() == Qt::RightToLeft ? x - width() : -x;
    dragOffset_ = std::max(0.0, away);
    cancelling_ = dragOffset_ > kCancelDistance;
    if (pill_) pill_->update();
}

void AudioRecordingButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        markHold("released", event);
        release(momentOf(event));
    }
}

// The keyboard holds the button as the mouse does: Space (or Enter) held records, let go sends,
// and Esc while holding discards.
void AudioRecordingButton::keyPressEvent(QKeyEvent* event)
{
    const bool holdKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (holdKey && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            if (keyRelease_->isActive()) {
                keyRelease_->stop();
                // The same moment as the release before it: the key's repeat, still held.
                if (event->timestamp() != 0 && event->timestamp() == keyReleaseStamp_) return;
                release(keyReleasedAt_);
            }
            markHold("pressed", event);
            press(momentOf(event));
        }
        return;
    }
    if (event->key() == Qt::Key_Escape && pressed_) {
        cancelling_ = recording_;
        release(Clock::now());
        return;
    }
    QWidget::keyPressEvent(event);
}

void AudioRecordingButton::keyReleaseEvent(QKeyEvent* event)
{
    const bool holdKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (holdKey && !event->isAutoRepeat()) {
        markHold("released", event);
        keyReleasedAt_ = momentOf(event);
        keyReleaseStamp_ = event->timestamp();
        keyRelease_->start();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void AudioRecordingButton::focusOutEvent(QFocusEvent* event)
{
    // Holding ends with the focus: what was recorded is sent, as a mouse let go would.
    if (keyRelease_->isActive()) {
        keyRelease_->stop();
        release(keyReleasedAt_);
    }
    if (pressed_) release(Clock::now());
    QWidget::focusOutEvent(event);
}

void AudioRecordingButton::press(std::chrono::steady_clock::time_point at)
{
    // A note let go a moment ago may still be finished: the next one records all the same.
    if (disabled_ || pressed_) return;
    pressed_ = true;
    pressedAt_ = at;
    readyAt_.reset();
    startRequested_ = false;
    stopPending_ = false;
    dragOffset_ = 0;
    cancelling_ = false;
    startDelay_->start();
}

void AudioRecordingButton::release(std::chrono::steady_clock::time_point at)
{
    if (!pressed_) return;
    pressed_ = false;
    releasedAt_ = at;
    startDelay_->stop();
    if (std::exchange(waitingForMicrophone_, false)) {
        // Let go before the microphone was ready: nothing was recorded.
        updatePill();
    } else if (cancelling_) {
        if (onCancel) onCancel();
    } else if (recording_) {
        if (onStop) onStop();
    } else if (startRequested_) {
        stopPending_ = true;
    }
    if (recording_) startRequested_ = false;
    dragOffset_ = 0;
    cancelling_ = false;
    if (pill_) pill_->update();
}

}  // namespace orvo
