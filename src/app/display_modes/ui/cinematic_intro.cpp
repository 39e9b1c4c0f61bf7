#include "display_modes/ui/cinematic_intro.h"

#include "core/motion.h"
#include "display_modes/logo_film.h"
#include "display_modes/sound_process.h"
#include "display_modes/ui/display_style.h"
#include "ui/brand_mark.h"
#include "ui/script_text.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QVariantAnimation>

namespace orvo {

namespace ds = display_style;

using namespace Qt::StringLiterals;
namespace lf = logo_film;

namespace {
// A cheap blur: the picture scaled down and up again, in proportion to the radius.
QPixmap blurred(const QPixmap& source, double radius)
{
    if (radius < 0.5) return source;
    const double factor = std::clamp(1.0 / (1.0 + radius / 3.0), 0.04, 1.0);
    const QSize small = (QSizeF(source.size()) * factor).toSize().expandedTo({1, 1});
    return source.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The glow behind the mark: orange at its full strength in the middle, fading to nothing at the
// rim, painted once and drawn each frame at the frame's strength. (A gradient whose strength
// changed every frame left a colour table behind for each strength in the painter's cache, which
// kept most of a megabyte for the rest of the run.) Fading the whole picture equals fading the
// middle's colour, as the rim's colour is transparent black.
const QImage& glowPicture()
{
    static const QImage picture = [] {
        constexpr int kSide = 128;
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(kSide / 2.0, kSide / 2.0), kSide / 2.0);
        glow.setColorAt(0, display_style::kOrange);
        glow.setColorAt(1, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(0, 0, kSide, kSide));
        return image;
    }();
    return picture;
}
}  // namespace

CinematicIntro::CinematicIntro(std::function<void()> done, QVariantAnimation* clock, bool silent, QWidget* parent)
    : QWidget(parent), done_(std::move(done)), clock_(clock), silent_(silent)
{
    setObjectName(u"cinematicIntro"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!clock_) {
        ownClock_ = true;
        clock_ = new QVariantAnimation(this);
        clock_->setStartValue(0.0);
        clock_->setEndValue(1.0);
        clock_->setDuration(lf::kLengthMs);
        connect(clock_, &QVariantAnimation::finished, this, &CinematicIntro::finish);
        // The sound loads in its player's process while the first frame is drawn.
        if (!silent_ && Motion::enabled() && SoundProcess::isAvailable()) {
            soundLoading_ = true;
            loadSound();
        }
    }
    connect(clock_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setValue(v.toDouble()); });
}

QPixmap CinematicIntro::markPixmap(int height) { return BrandMark::pixmap(true, height, qApp->devicePixelRatio()); }

void CinematicIntro::setValue(double t)
{
    t_ = std::clamp(t, 0.0, 1.0);
    setAttribute(Qt::WA_TransparentForMouseEvents, lf::letsTapsThrough(lf::phasesAt(t_)));
    update();
}

void CinematicIntro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (ownClock_ && !started_) {
        started_ = true;
        // After the first frame has been drawn.
        QTimer::singleShot(0, this, &CinematicIntro::begin);
    }
}

void CinematicIntro::begin()
{
    if (!isVisible()) return;
    if (!Motion::enabled()) {
        finish();
        return;
    }
    if (soundLoading_) {
        // The stage stays black while the sound's libraries finish loading (a short while at
        // most), so that sound and picture start together.
        QTimer::singleShot(soundWaitMs_, this, &CinematicIntro::run);
        return;
    }
    run();
}

void CinematicIntro::run()
{
    if (running_ || ended_ || !isVisible()) return;
    running_ = true;
    clock_->start();
    playSound();
}

void CinematicIntro::loadSound()
{
    // The media framework loads in the player's process, never in this one: its first start reads
    // the desktop's media plug-ins, which can take seconds the first time an account runs the
    // program. The player says when the sound can start at once; it plays as the film starts.
    auto* sound = new SoundProcess(this);
    sound_ = sound;
    const auto loaded = [this] {
        if (!soundLoading_) return;
        soundLoading_ = false;
        if (started_ && !running_) run();
        else playSound();
    };
    connect(sound, &SoundProcess::ready, this, loaded);
    connect(sound, &SoundProcess::failed, this, [loaded](const QString& why) {
        qInfo().noquote() << "[Intro] the film plays without its sound:" << why;
        loaded();
    });
    sound->load(QUrl(QString::fromLatin1(kSound)));
}

void CinematicIntro::playSound()
{
    // The sound starts with the film's clock, or not at all: one that would land after the
    // picture's impact is left out. Any failure of it leaves the film silent.
    if (silent_ || soundPlayed_ || ended_ || !sound_ || !sound_->isReady() || !ownClock_ || clock_->state() != QAbstractAnimation::Running)
        return;
    if (clock_->currentTime() > lf::kLateSoundMs) {
        sound_->stop();
        return;
    }
    soundPlayed_ = sound_->play();
}

void CinematicIntro::finish()
{
    if (ended_ || !ownClock_) return;
    ended_ = true;
    t_ = 1;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    update();
    if (done_) done_();
}

void CinematicIntro::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (ended_ || !ownClock_) return;
    // Skip: the rest of the film in 420 ms, without the sound.
    running_ = true;
    if (sound_) sound_->stop();
    const double from = t_;
    clock_->stop();
    clock_->setStartValue(from);
    clock_->setEndValue(1.0);
    clock_->setDuration(Motion::duration(lf::kSkipMs));
    if (clock_->duration() <= 0) finish();
    else clock_->start();
}

void CinematicIntro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (ended_ || (ownClock_ && t_ >= 1.0)) {
        // Ended: nothing is drawn over the page (the owner removes the film).
        p.fillRect(rect(), ds::kBlack);
        return;
    }
    const double m = lf::markSize(std::min(width(), height()));
    if (mark_.height() != int(m)) mark_ = markPixmap(int(m));
    paintFrame(p, size(), t_, mark_);
}

void CinematicIntro::paintFrame(QPainter& painter, const QSizeF& size, double t, const QPixmap& mark)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), ds::kBlack);
    const lf::Phases ph = lf::phasesAt(t);
    if (t >= 1.0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(lf::filmOpacity(ph));
    // Dust.
    painter.setPen(Qt::NoPen);
    for (const lf::Speck& speck : lf::dust()) {
        const lf::SpeckAt at = lf::speckAt(speck, t, ph.reveal);
        if (at.alpha <= 0) continue;
        painter.setBrush(ds::faint(at.alpha));
        painter.drawEllipse(QPointF(speck.x * size.width(), at.y * size.height()), speck.radius, speck.radius);
    }
    const QPointF centre(size.width() / 2, size.height() / 2);
    // Glow.
    const double glowRadius = (0.7 + 0.4 * ph.reveal) * 340 / 2;
    painter.save();
    painter.setOpacity(painter.opacity() * lf::glowOpacity(ph));
    painter.drawImage(QRectF(centre.x() - glowRadius, centre.y() - glowRadius, 2 * glowRadius, 2 * glowRadius), glowPicture());
    painter.restore();
    // The picture: the mark over the title.
    const double m = lf::markSize(std::min(size.width(), size.height()));
    const double titlePx = lf::titleSize(m);
    const double gap = 0.23 * m;
    const double total = m + gap + titlePx * 1.4;
    const double scale = lf::pictureScale(ph);
    painter.translate(centre);
    painter.scale(scale, scale);
    const QRectF markRect(-m / 2, -total / 2, m, m);
    if (ph.reveal > 0) {
        QPixmap shown = blurred(mark, 26 * (1 - ph.reveal));
        if (ph.shine > 0 && ph.shine < 1) {
            QPainter shine(&shown);
            shine.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            const double w = shown.width();
            const double shift = w * lf::shineShift(ph.shine);
            QLinearGradient sweep(shift, 0, shift + w, 0);
            sweep.setColorAt(0.35, Qt::transparent);
            sweep.setColorAt(0.5, ds::faint(0.35));
            sweep.setColorAt(0.65, Qt::transparent);
            shine.fillRect(shown.rect(), sweep);
        }
        painter.save();
        painter.setOpacity(painter.opacity() * ph.reveal);
        painter.drawPixmap(markRect, shown, shown.rect());
        painter.restore();
    }
    if (ph.title > 0) {
        QFont f = display_style::font(titlePx, QFont::Medium);
        f.setFamilies({u"HouschkaRoundedAlt"_s, u"Quicksand"_s, u"Inter"_s});
        painter.setFont(ScriptText::spaced(f, 9 - 4 * ph.title, u"ORVO DESK"_s));
        painter.setOpacity(painter.opacity() * ph.title);
        painter.setPen(ds::faint(0.72 * ph.title));
        painter.drawText(QRectF(-size.width() / 2, markRect.bottom() + gap, size.width(), titlePx * 1.4), Qt::AlignCenter, u"ORVO DESK"_s);
    }
    painter.restore();
}

}  // namespace orvo
