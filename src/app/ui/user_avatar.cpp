/*
 * Paints a round picture, a loading ring or initials, whichever the state allows first. setUser
 * resolves the address and startLoad takes a cached picture at once or starts a coroutine, whose
 * callbacks store the progress and the picture and ask for a repaint. The widget may be deleted or
 * given another user while a load runs, so the callbacks check a guarded pointer and the address
 * they were started for.
 */
#include "ui/user_avatar.h"

#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "ui/avatar_image_loader.h"
#include "ui/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace orvo {

namespace {

// At 12 degrees every 40 ms the ring makes a full turn in 30 steps, or 1.2 seconds.
constexpr int kSpinStepMs = 40;
constexpr int kSpinStepDegrees = 12;

QCoro::Task<void> fetch(QPointer<UserAvatar> self, QUrl url, std::function<void(qint64, qint64)> progress,
                        std::function<void(std::optional<QImage>)> done)
{
    // The guarded pointer is a by-value parameter, so it lives in the coroutine's frame across
    // this wait. An empty result is handed on too, because done also ends the loading state.
    const std::optional<QImage> image = co_await AvatarImageLoader::instance().load(url, progress);
    if (self) done(image);
}

}  // namespace

UserAvatar::UserAvatar(std::optional<QString> imageUrl, QString name, int size, QWidget* parent)
    : UserAvatar(Options{.size = size}, parent)
{
    setUser(std::move(imageUrl), std::move(name));
}

UserAvatar::UserAvatar(Options options, QWidget* parent) : QWidget(parent), options_(options)
{
    setFixedSize(options_.size, options_.size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void UserAvatar::setUser(std::optional<QString> imageUrl, QString name)
{
    name_ = std::move(name);
    // The same address keeps its picture or its running load, and is not fetched again after a
    // failure. An address that resolved to nothing is resolved anew on each call.
    if (imageUrl != imageUrl_ || url_.isEmpty()) {
        imageUrl_ = std::move(imageUrl);
        image_ = QImage();
        url_ = AvatarImageLoader::resolve(imageUrl_);
        // Removes the ring timer of an earlier load before startLoad may make another; the first
        // would otherwise go on ticking.
        finishLoad();
        startLoad();
    }
    update();
}

void UserAvatar::startLoad()
{
    if (url_.isEmpty()) return;
    if (auto hit = AvatarImageLoader::instance().cached(url_)) {
        image_ = *hit;
        return;
    }
    loading_ = true;
    fraction_ = -1;
    if (options_.loadingRing && Motion::enabled()) {
        spinner_ = new QTimer(this);
        connect(spinner_, &QTimer::timeout, this, [this] {
            spin_ = (spin_ + kSpinStepDegrees) % 360;
            update();
        });
        spinner_->start(kSpinStepMs);
    }
    QPointer<UserAvatar> self(this);
    const QUrl url = url_;
    fireAndForget(fetch(self, url,
                        [self, url](qint64 received, qint64 total) {
                            if (!self || self->url_ != url) return;
                            self->fraction_ = total > 0 ? double(received) / double(total) : -1;
                            if (self->options_.loadingRing) self->update();
                        },
                        [self, url](std::optional<QImage> image) {
                            if (!self || self->url_ != url) return;
                            self->finishLoad();
                            if (image) self->image_ = std::move(*image);
                            self->update();
                        }),
                  QStringLiteral("[Avatar] load"));
}

void UserAvatar::finishLoad()
{
    loading_ = false;
    delete spinner_;
    spinner_ = nullptr;
}

QString UserAvatar::initials(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("?");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = trimmed.split(blanks, Qt::SkipEmptyParts);
    if (words.size() == 1) return words.first().left(1).toUpper();
    return (words.first().left(1) + words.last().left(1)).toUpper();
}

void UserAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const ThemeTokens& t = ShellStyle::tokens();
    const int size = options_.size;
    const QRectF circle(0.5, 0.5, size - 1.0, size - 1.0);
    QPainterPath clip;
    clip.addEllipse(circle);
    p.fillPath(clip, t.raisedStrong);
    if (!image_.isNull()) {
        p.setClipPath(clip);
        // The picture is scaled to cover the circle and the clip cuts the rest: 200 x 100 at size
        // 56 becomes 112 x 56, drawn from x = -28.
        const QImage scaled = image_.scaled(size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(QPointF((size - scaled.width()) / 2.0, (size - scaled.height()) / 2.0), scaled);
        return;
    }
    if (loading_ && options_.loadingRing) {
        const double diameter = size * 4.0 / 9.0;
        const QRectF ring((size - diameter) / 2.0, (size - diameter) / 2.0, diameter, diameter);
        p.setPen(QPen(t.onSurface, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. So 90 *
        // 16 is the top and a negative span runs clockwise: half received gives -180 * 16.
        if (fraction_ >= 0)
            p.drawArc(ring, 90 * 16, -int(fraction_ * 360 * 16));
        else
            p.drawArc(ring, -spin_ * 16, 270 * 16);
        return;
    }
    QLinearGradient gradient(circle.topLeft(), circle.bottomRight());
    gradient.setColorAt(0, t.avatarFrom);
    gradient.setColorAt(1, t.avatarTo);
    p.fillPath(clip, gradient);
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(size * 0.38)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(t.onSurface);
    p.drawText(circle, Qt::AlignCenter, initials(name_));
}

}  // namespace orvo
