#include "ui/user_avatar.h"

#include "core/fire_and_forget.h"
#include "ui/avatar_image_loader.h"
#include "ui/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>

namespace orvo {

namespace {

QCoro::Task<void> loadInto(QPointer<UserAvatar> self, QUrl url, std::function<void(QImage)> apply)
{
    const std::optional<QImage> image = co_await AvatarImageLoader::instance().load(url);
    if (!self || !image) co_return;
    apply(*image);
}

}  // namespace

UserAvatar::UserAvatar(std::optional<QString> imageUrl, QString name, int size, QWidget* parent)
    : QWidget(parent), size_(size)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    setUser(std::move(imageUrl), std::move(name));
}

void UserAvatar::setUser(std::optional<QString> imageUrl, QString name)
{
    name_ = std::move(name);
    if (imageUrl != imageUrl_ || url_.isEmpty()) {
        imageUrl_ = std::move(imageUrl);
        image_ = QImage();
        url_ = AvatarImageLoader::resolve(imageUrl_);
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
    QPointer<UserAvatar> self(this);
    const QUrl url = url_;
    fireAndForget(loadInto(self, url,
                           [self, url](QImage image) {
                               if (!self || self->url_ != url) return;
                               self->image_ = std::move(image);
                               self->update();
                           }),
                  QStringLiteral("[Avatar] load"));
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
    const bool dark = ShellStyle::isDark();
    const QRectF circle(0.5, 0.5, size_ - 1.0, size_ - 1.0);
    QPainterPath clip;
    clip.addEllipse(circle);
    p.fillPath(clip, dark ? QColor(0x3F, 0x3F, 0x46) : QColor(0xE4, 0xE4, 0xE7));
    if (!image_.isNull()) {
        p.setClipPath(clip);
        const QImage scaled = image_.scaled(size_, size_, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(QPointF((size_ - scaled.width()) / 2.0, (size_ - scaled.height()) / 2.0), scaled);
        return;
    }
    QLinearGradient gradient(circle.topLeft(), circle.bottomRight());
    gradient.setColorAt(0, dark ? QColor(0x52, 0x52, 0x5B) : QColor(0xF4, 0xF4, 0xF5));
    gradient.setColorAt(1, dark ? QColor(0x27, 0x27, 0x2A) : QColor(0xD4, 0xD4, 0xD8));
    p.fillPath(clip, gradient);
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(size_ * 0.38)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(dark ? Qt::white : Qt::black);
    p.drawText(circle, Qt::AlignCenter, initials(name_));
}

}  // namespace orvo
