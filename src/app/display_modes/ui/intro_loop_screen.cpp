/*
 * Plays the logo film in laps and can record it as a GIF. Each lap is a new film whose end starts
 * a short gap, and the gap's timer starts the next lap. Recording takes the lap's place with a
 * second film on a fixed-size stage, stepped frame by frame through an outside clock, and then
 * hands back to the laps. The paused and recording flags decide whether a lap may run, so they are
 * set before startLap is called.
 */
#include "display_modes/ui/intro_loop_screen.h"

#include "core/fire_and_forget.h"
#include "core/service_clock.h"
#include "display_modes/gif_writer.h"
#include "display_modes/logo_film.h"
#include "display_modes/ui/cinematic_intro.h"
#include "display_modes/ui/display_style.h"
#include "documents/download_file.h"
#include "platform/worker_pool.h"
#include "ui/material_icon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

namespace {

// The notice's width is fixed so that its height can be worked out from the wrapped text.
constexpr int kStatusWidth = 340;

// A box of the page drawn by `paint`, over the film.
class PaintedBox : public QWidget {
public:
    PaintedBox(const QString& name, std::function<void(QPainter&, const QRectF&)> paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint))
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The painter works in the box's own coordinates, so the box handed over starts at 0, 0
        // wherever the widget stands.
        paint_(p, QRectF(rect()));
    }

private:
    std::function<void(QPainter&, const QRectF&)> paint_;
};

// A box's ground over the film: dark enough to read on, with a faint light tint.
void boxBackground(QPainter& p, const QRectF& box, double radius, double tint)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ds::faint(0.8, ds::kBlack));
    p.drawRoundedRect(box, radius, radius);
    p.setBrush(ds::faint(tint));
    p.drawRoundedRect(box, radius, radius);
}

}  // namespace

IntroLoopScreen::IntroLoopScreen(QWidget* parent)
    : QWidget(parent), gap_(ServiceClock::instance().createTimer(this)), pause_(new QToolButton(this)), replay_(new QToolButton(this)),
      record_(new QToolButton(this))
{
    setObjectName(u"introLoop"_s);
    // Qt clears nothing behind this widget, which is why paintEvent fills the whole of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without focus the U key would not reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    pause_->setObjectName(u"introLoopPause"_s);
    replay_->setObjectName(u"introLoopReplay"_s);
    record_->setObjectName(u"introLoopRecord"_s);
    for (QToolButton* b : {pause_, replay_, record_}) {
        b->setFixedSize(44, 44);
        b->setIconSize({22, 22});
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"QToolButton { background: "_s + ds::faintCss(26) + u"; border: none; border-radius: 22px; }"
                         "QToolButton:disabled { background: "_s + ds::faintCss(8) + u"; }"_s);
    }
    connect(pause_, &QToolButton::clicked, this, [this] {
        paused_ = !paused_;
        // Pausing removes the film and leaves the stage black, so resuming is a new lap from the
        // first frame, not a continuation.
        if (!paused_) ++lap_;
        startLap();
    });
    connect(replay_, &QToolButton::clicked, this, [this] {
        // Replay also lifts a pause, since startLap makes no film while paused.
        paused_ = false;
        ++lap_;
        startLap();
    });
    connect(record_, &QToolButton::clicked, this, [this] { fireAndForget(record(), u"[Intro loop] record"_s); });
    connect(gap_, &ClockTimer::timeout, this, [this] {
        if (isVisible() && !paused_ && !recording_) {
            ++lap_;
            startLap();
        }
    });
    // The ruler, the progress and the notice sit over the film, as the buttons do.
    ruler_ = new PaintedBox(u"introLoopRuler"_s, [this](QPainter& p, const QRectF& box) { paintRuler(p, box); }, this);
    ruler_->resize(330, 170);
    progressBox_ = new PaintedBox(u"introLoopProgress"_s, [this](QPainter& p, const QRectF& box) { paintProgress(p, box); }, this);
    progressBox_->resize(220, 40);
    progressBox_->hide();
    noticeLabel_ = new QLabel(this);
    noticeLabel_->setObjectName(u"introLoopNotice"_s);
    // The notice can carry a file name or an error's text, which must not be read as markup.
    noticeLabel_->setTextFormat(Qt::PlainText);
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setFont(ds::font(12));
    noticeLabel_->setStyleSheet(u"QLabel { background: "_s + ds::kPanel.name() + u"; color: white; border-radius: 10px; padding: 10px 12px; }"_s);
    noticeLabel_->hide();
    // This comes last because startLap goes on to refreshStatus, which uses the ruler, the
    // progress box and the notice.
    startLap();
}

IntroLoopScreen::~IntroLoopScreen() { delete recordingClock_.data(); }

void IntroLoopScreen::startLap()
{
    gap_->stop();
    // A lap still running is dropped here, so that two films never play over each other.
    delete film_.data();
    if (!paused_ && !recording_) {
        // No outside clock is given, so the film runs on its own, plays its sound and calls
        // nextLap at its end.
        film_ = new CinematicIntro([this] { nextLap(); }, nullptr, false, this);
        film_->setGeometry(rect());
        // The new film is the topmost child until it is lowered beneath the buttons and boxes.
        film_->lower();
        film_->show();
    }
    refreshButtons();
    refreshStatus();
    update();
}

void IntroLoopScreen::nextLap()
{
    // 900 ms of black between two laps.
    if (!paused_ && !recording_) gap_->start(900, false);
    // The film is only hidden, because this call comes from inside its own finish(); the next
    // startLap deletes it.
    if (film_) film_->hide();
}

void IntroLoopScreen::keyPressEvent(QKeyEvent* event)
{
    // A held key sends repeats, which would begin another recording as soon as the first was done.
    if (event->key() == Qt::Key_U && !event->isAutoRepeat()) {
        fireAndForget(record(), u"[Intro loop] record"_s);
        return;
    }
    QWidget::keyPressEvent(event);
}

QCoro::Task<void> IntroLoopScreen::record()
{
    // The record button is disabled during a recording but the U key is not, so a second request
    // ends here.
    if (recording_) co_return;
    // The screen can be destroyed while the coroutine waits for a frame; this pointer then turns
    // null.
    QPointer<IntroLoopScreen> self(this);
    recording_ = true;
    progress_ = 0;
    notice_.reset();
    delete film_.data();
    gap_->stop();
    // This clock is never started: setting its time by hand moves the film, so slow encoding
    // cannot skip a frame.
    auto* clock = new QVariantAnimation;
    clock->setStartValue(0.0);
    clock->setEndValue(1.0);
    clock->setDuration(logo_film::kLengthMs);
    recordingClock_ = clock;
    auto* stage = new QWidget(this);
    stage->setObjectName(u"gravando-"_s + QString::number(lap_));
    stage->setFixedSize(kSide, kSide);
    stage->move((width() - kSide) / 2, (height() - kSide) / 2);
    // With an outside clock the film never ends by itself, so it needs no callback.
    auto* film = new CinematicIntro({}, clock, true, stage);
    film->setGeometry(stage->rect());
    stage->show();
    stage_ = stage;
    refreshButtons();
    refreshStatus();
    update();

    GifWriter writer(kSide, kSide, kFrameDelay);
    bool complete = true;
    QString failure;
    for (int i = 0; i < kFrames; ++i) {
        if (!self || !stage_) {
            complete = false;
            break;
        }
        // Dividing by one less than the count puts the first frame at 0 and the last exactly at
        // the film's full length, where only black is drawn.
        clock->setCurrentTime(int(std::lround(double(i) / (kFrames - 1) * logo_film::kLengthMs)));
        // Four bytes a pixel leave no padding between rows, so the buffer is exactly side × side ×
        // 4 bytes.
        QImage picture(kSide, kSide, QImage::Format_RGBA8888);
        picture.setDevicePixelRatio(1);
        picture.fill(ds::kBlack);
        stage->render(&picture);
        // The byte array copies the pixels, so the worker never touches the image, which is
        // released before the wait.
        const QByteArray rgba(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        picture = QImage();
        // The colour quantisation runs off the window's thread.
        const std::function<IndexedFrame()> quantize = [rgba] { return quantizeFrame(rgba, kSide, kSide, 10); };
        // The window goes on handling events during this wait, so anything may have changed when
        // it returns.
        const IndexedFrame frame = co_await QtConcurrent::run(&platform::workerPool(), quantize);
        // The screen is tested first, because stage_ is one of its members.
        if (!self || !stage_) {
            complete = false;
            break;
        }
        // A refused frame sets the failure but leaves `complete` true, so the code after the loop
        // tests both before it saves.
        if (!writer.addFrame(frame)) {
            failure = u"quadro inválido"_s;
            break;
        }
        progress_ = double(i + 1) / kFrames;
        refreshStatus();
    }
    if (!self) {
        delete clock;
        co_return;
    }
    if (complete && failure.isEmpty()) {
        QString error;
        const std::optional<QByteArray> bytes = writer.finish(&error);
        if (!bytes) {
            notice_ = u"Não deu para codificar o GIF."_s;
        } else {
            // An error in saving is caught here so that the cleanup below still runs; otherwise
            // recording_ would stay true and the buttons disabled.
            try {
                // A new recording takes the place of the last one.
                savedPath_ = downloadFile(u"orvo-intro.gif"_s, *bytes, ExistingFile::replaced);
                // The size is counted in units of 1,048,576 bytes: 1,572,864 bytes read "1.5 MB".
                notice_ = QFileInfo(savedPath_).fileName() + u" baixado · "_s + QString::number(bytes->size() / 1048576.0, 'f', 1) +
                          u" MB"_s;
            } catch (const std::exception& e) {
                notice_ = u"Falhou: "_s + QString::fromUtf8(e.what());
            }
        }
    } else if (!failure.isEmpty()) {
        notice_ = u"Falhou: "_s + failure;
    }
    // The recorded film is the stage's child and goes with it.
    delete stage_.data();
    delete clock;
    // The flag must fall before startLap, which makes no film while recording. A pause set before
    // the recording still holds.
    recording_ = false;
    ++lap_;
    startLap();
    emit recordingFinished();
}

void IntroLoopScreen::refreshButtons()
{
    pause_->setIcon(MaterialIcon::icon(paused_ ? u"play_arrow"_s : u"pause"_s, ds::kText, 22));
    pause_->setToolTip(paused_ ? u"Retomar"_s : u"Pausar"_s);
    replay_->setIcon(MaterialIcon::icon(u"replay"_s, ds::kText, 22));
    replay_->setToolTip(u"Repetir agora"_s);
    record_->setIcon(MaterialIcon::icon(u"gif"_s, ds::kText, 22));
    record_->setToolTip(u"Gravar GIF (tecla U)"_s);
    // The recording stage is added after the buttons and would cover them where they overlap, so
    // they are raised again.
    for (QToolButton* b : {pause_, replay_, record_}) {
        b->setEnabled(!recording_);
        b->raise();
    }
}

void IntroLoopScreen::refreshStatus()
{
    // Progress and notice share one place under the buttons, so the notice waits until recording
    // is over.
    progressBox_->setVisible(recording_);
    noticeLabel_->setVisible(!recording_ && notice_.has_value());
    // The whole notice is read: it wraps, and its box grows with it.
    if (notice_) {
        noticeLabel_->setText(ds::cut(*notice_, 600));
        // The size is set before placeOverlays, which uses the width to align the notice to the
        // right edge.
        noticeLabel_->setFixedSize(kStatusWidth, std::max(noticeLabel_->heightForWidth(kStatusWidth), noticeLabel_->sizeHint().height()));
    }
    placeOverlays();
    for (QWidget* w : {ruler_, progressBox_, static_cast<QWidget*>(noticeLabel_)}) {
        w->raise();
        w->update();
    }
}

void IntroLoopScreen::placeOverlays()
{
    // Placed from the right, 52 apart (44 and a gap of 8): in a width of 1000 they stand at 940,
    // 888 and 836, reading pause, replay, record from the left.
    int x = width() - 16 - 44;
    for (QToolButton* b : {record_, replay_, pause_}) {
        b->move(x, 16);
        x -= 52;
    }
    ruler_->move(20, height() - 20 - ruler_->height());
    // 72 is the buttons' top of 16, their height of 44 and a gap of 12.
    progressBox_->move(width() - 16 - progressBox_->width(), 72);
    noticeLabel_->move(width() - 16 - noticeLabel_->width(), 72);
}

void IntroLoopScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (film_) film_->setGeometry(rect());
    // The stage is centred again but keeps its size, as every frame must match the size given to
    // the writer.
    if (stage_) stage_->move((width() - kSide) / 2, (height() - kSide) / 2);
    placeOverlays();
}

void IntroLoopScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ds::kBlack);
}

void IntroLoopScreen::paintRuler(QPainter& p, const QRectF& box) const
{
    boxBackground(p, box, 12, 0.06);
    p.setPen(ds::faint(0.85));
    p.setFont(ds::font(12, QFont::Bold));
    // The frame count and times are written out as text, so they do not follow kFrames or
    // kLengthMs.
    const QString headline = recording_ ? u"gravando · 62 quadros · 3100 ms"_s
                                        : u"volta "_s + QString::number(lap_ + 1) + u" · total 3110 ms · U grava GIF"_s;
    p.drawText(QRectF(box.left() + 14, box.top() + 10, box.width() - 28, 20), Qt::AlignLeft | Qt::AlignVCenter, headline);
    const QList<std::pair<int, QString>> marks{{0, u"palco preto"_s},          {60, u"ataque"_s},
                                               {200, u"IMPACTO"_s},            {820, u"fim do ring-out"_s},
                                               {2050, u"véu começa a dissolver"_s}, {3110, u"fim"_s}};
    // Six rows of 21 from 36 end at 162, within the ruler's height of 170; another row would need
    // a taller box.
    double y = box.top() + 36;
    for (const auto& [ms, label] : marks) {
        const bool impact = ms == 200;
        p.setFont(ds::font(12, impact ? QFont::Bold : QFont::Normal));
        p.setPen(impact ? ds::kOrange : ds::faint(0.5));
        p.drawText(QRectF(box.left() + 14, y, 70, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(ms) + u" ms"_s);
        p.setPen(impact ? ds::kText : ds::faint(0.5));
        p.drawText(QRectF(box.left() + 96, y, box.width() - 110, 20), Qt::AlignLeft | Qt::AlignVCenter, label);
        y += 21;
    }
}

void IntroLoopScreen::paintProgress(QPainter& p, const QRectF& status) const
{
    boxBackground(p, status, 10, 0.08);
    p.setPen(QPen(ds::faint(0.15), 3));
    p.drawEllipse(QRectF(status.left() + 12, status.top() + 10, 20, 20));
    p.setPen(QPen(ds::kOrange, 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one starts
    // at twelve and runs clockwise: a progress of 0.25 gives -1440, a quarter turn.
    p.drawArc(QRectF(status.left() + 12, status.top() + 10, 20, 20), 90 * 16, -int(progress_ * 360 * 16));
    p.setPen(ds::kText);
    p.setFont(ds::font(13, QFont::DemiBold));
    p.drawText(status.adjusted(44, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, u"gravando "_s + QString::number(std::lround(progress_ * 100)) + u'%');
}

}  // namespace orvo
