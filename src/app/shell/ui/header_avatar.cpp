/*
 * Draws a round account picture, or a progress ring or initial in its place. setUser() resolves
 * the address, then takes the picture from the loader's cache or starts a coroutine load whose
 * callbacks write progress and result into the widget's fields. paintEvent() only reads those
 * fields: the picture wins, then the ring, then the initial. A load is not cancelled when the
 * address changes; its callbacks compare their own address with url_ and drop out if it differs.
 */
#include "shell/ui/header_avatar.h"

#include "core/fire_and_forget.h"
#include "ui/avatar_image_loader.h"
#include "ui/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace orvo {

namespace {

QCoro::Task<void> fetch(QPointer<HeaderAvatar> self, QUrl url, std::function<void(qint64, qint64)> progress,
                        std::function<void(std::optional<QImage>)> done)
{
    // The widget may be destroyed while the load is suspended, and `done` touches a timer that is
    // its child, so the result is delivered only if the widget still lives.
    const std::optional<QImage> image = co_await AvatarImageLoader::instance().load(url, progress);
    if (self) done(image);
}

}  // namespace

HeaderAvatar::HeaderAvatar(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kDiameter, kDiameter);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString HeaderAvatar::initial(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

void HeaderAvatar::setUser(const std::optional<QString>& avatarUrl, const QString& name)
{
    name_ = name;
    // An unchanged address is not fetched again, even after a failed load; only the name is
    // refreshed.
    if (avatarUrl == avatarUrl_ && (!url_.isEmpty() || !avatarUrl)) {
        update();
        return;
    }
    avatarUrl_ = avatarUrl;
    image_ = QImage();
    url_ = AvatarImageLoader::resolve(avatarUrl);
    loading_ = false;
    if (!url_.isEmpty()) {
        if (auto hit = AvatarImageLoader::instance().cached(url_)) {
            image_ = *hit;
        } else {
            loading_ = true;
            fraction_ = -1;
            QPointer<HeaderAvatar> self(this);
            const QUrl url = url_;
            auto* spinner = new QTimer(this);
            spinner->start(40);
            connect(spinner, &QTimer::timeout, this, [this] {
                // Steps of 12 degrees every 40 ms make a full turn in 30 ticks, 1.2 seconds.
                spin_ = (spin_ + 12) % 360;
                update();
            });
            fireAndForget(fetch(self, url,
                                [self, url](qint64 received, qint64 total) {
                                    if (!self || self->url_ != url) return;
                                    self->fraction_ = total > 0 ? double(received) / double(total) : -1;
                                    self->update();
                                },
                                [self, url, spinner](std::optional<QImage> image) {
                                    // The timer belongs to this load, so it goes even when the
                                    // address has changed since.
                                    spinner->deleteLater();
                                    if (!self || self->url_ != url) return;
                                    self->loading_ = false;
                                    if (image) self->image_ = *image;
                                    self->update();
                                }),
                          QStringLiteral("[Header] avatar"));
        }
    }
    update();
}

void HeaderAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool dark = ShellStyle::isDark();
    const QRectF circle(0, 0, kDiameter, kDiameter);
    QPainterPath clip;
    clip.addEllipse(circle);
    p.fillPath(clip, dark ? QColor(0x3F, 0x3F, 0x46) : QColor(0xE4, 0xE4, 0xE7));
    if (!image_.isNull()) {
        p.setClipPath(clip);
        // Expanding fills the circle and the clip crops the rest: a 100x50 picture becomes 72x36,
        // drawn at x = -18.
        const QImage scaled = image_.scaled(kDiameter, kDiameter, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(QPointF((kDiameter - scaled.width()) / 2.0, (kDiameter - scaled.height()) / 2.0), scaled);
        return;
    }
    if (loading_) {
        const QRectF ring(10, 10, 16, 16);
        p.setPen(QPen(dark ? Qt::white : Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree and negative spans run clockwise: 0.25 gives -1440,
        // a quarter turn from twelve o'clock.
        if (fraction_ >= 0)
            p.drawArc(ring, 90 * 16, -int(fraction_ * 360 * 16));
        else
            p.drawArc(ring, -spin_ * 16, 270 * 16);
        return;
    }
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(dark ? Qt::white : Qt::black);
    p.drawText(circle, Qt::AlignCenter, initial(name_));
}

}  // namespace orvo
