/*
 * Draws a watch around a live display by stacking three things: the device's own paint (strap and
 * case), the display as a child above it, and a transparent glass child on top. setScale drives
 * it: it fixes the size, has drawLayers rebuild both pixmaps, then places the display and the
 * glass. Paint events afterwards only copy a pixmap. Shapes are laid out in the units of scale 1
 * and the painters scale them. watchAmbience stands apart and returns a background for its caller
 * to keep.
 */
#include "display_modes/ui/watch_device.h"

#include "display_modes/ui/display_style.h"
#include "display_modes/ui/watch_screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace orvo {

namespace ds = display_style;

using namespace Qt::StringLiterals;

namespace {
constexpr double kCaseTop = 145;
constexpr double kCaseHeight = 420;
// Works out to (234, 355), the middle of the 468 by 710 watch. displayRect reaches the same point
// from its own numbers, so the two must change together.
constexpr QPointF kCentre{234, kCaseTop + kCaseHeight / 2};

// The glass: transparent to the mouse, it shows the dome's layer.
class Glass : public QWidget {
public:
    Glass(const QPixmap* layer, QWidget* parent) : QWidget(parent), layer_(layer)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, *layer_);
    }

private:
    // Points at the device's dome_ member. drawLayers assigns each new pixmap into that same
    // object, so the glass shows the latest layer without being told.
    const QPixmap* layer_;
};

void drawStrapHalf(QPainter& p, bool upper)
{
    const double centreLine = 355;
    const double farY = upper ? 0 : WatchDevice::kSize.height();
    const double wide = 214.2;
    const double narrow = 180.6;
    QPainterPath path;
    path.moveTo(234 - wide / 2, centreLine);
    path.cubicTo(234 - wide / 2, (centreLine + farY) / 2, 234 - narrow / 2, (centreLine + farY) / 2, 234 - narrow / 2, farY);
    path.lineTo(234 + narrow / 2, farY);
    path.cubicTo(234 + narrow / 2, (centreLine + farY) / 2, 234 + wide / 2, (centreLine + farY) / 2, 234 + wide / 2, centreLine);
    path.closeSubpath();
    QLinearGradient metal(234 - wide / 2, 0, 234 + wide / 2, 0);
    metal.setColorAt(0, ds::kStrapDark);
    metal.setColorAt(0.5, ds::kStrapMid);
    metal.setColorAt(1, ds::kStrapEdge);
    p.setPen(QPen(ds::faint(0.10), 1));
    p.setBrush(metal);
    p.drawPath(path);
    p.setPen(QPen(ds::faint(0.55, ds::kBlack), 3));
    for (double d : {68.0, 98.0, 128.0}) {
        const double y = upper ? centreLine - d : centreLine + d;
        p.drawLine(QPointF(234 - narrow / 2 + 8, y), QPointF(234 + narrow / 2 - 8, y));
    }
    // Fade towards the far edge.
    QLinearGradient fade(0, centreLine, 0, farY);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(0.7, Qt::transparent);
    fade.setColorAt(1, ds::kBlack);
    // DestinationOut takes away what is already painted, by the fade's alpha, so the strap ends
    // transparent and not black. Nothing goes for the first 70 percent, 248.5 of the 355 units.
    // SourceOver must come back, as the caller goes on with the same painter.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.fillPath(path, fade);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
}  // namespace

WatchDevice::WatchDevice(WatchScreen* display, QColor accent, QWidget* parent)
    : QWidget(parent), display_(display), glass_(nullptr), accent_(std::move(accent))
{
    setObjectName(u"watchDevice"_s);
    display_->setParent(this);
    // dome_ is still empty here; the setScale call below fills it, and that call needs both
    // children to exist.
    glass_ = new Glass(&dome_, this);
    setScale(1);
}

QSize WatchDevice::sizeHint() const { return (QSizeF(kSize) * scale_).toSize(); }

QRect WatchDevice::displayRect() const
{
    // The 46 is the case's radius of 210 less the display's 164. At scale 1 the rectangle starts
    // at (70, 191) and its middle is (234, 355).
    return QRectF(70 * scale_, (kCaseTop + 46) * scale_, kDisplaySide * scale_, kDisplaySide * scale_).toRect();
}

void WatchDevice::setScale(double scale)
{
    // The floor keeps a zero or negative scale from giving empty pixmaps; the smallest watch is 47
    // by 71.
    scale_ = std::max(0.1, scale);
    setFixedSize(sizeHint());
    drawLayers();
    const QRect shown = displayRect();
    display_->setGeometry(shown);
    // The mask is in the display's own coordinates, so it starts at 0, 0 and not at the corner of
    // the shown rectangle.
    display_->setMask(QRegion(QRect(QPoint(0, 0), shown.size()), QRegion::Ellipse));
    glass_->setGeometry(rect());
    glass_->raise();
    update();
}

void WatchDevice::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void WatchDevice::drawLayers()
{
    const qreal dpr = devicePixelRatioF();
    // At scale 0.5 with a pixel ratio of 2 this is 468 by 710 pixels. Setting the ratio on the
    // pixmap lets the painter go on working in widget units.
    const QSize pixels = (QSizeF(kSize) * scale_ * dpr).toSize();
    body_ = QPixmap(pixels);
    body_.setDevicePixelRatio(dpr);
    body_.fill(Qt::transparent);
    {
        QPainter p(&body_);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale_, scale_);
        drawStrapHalf(p, true);
        drawStrapHalf(p, false);
        // Shadow, body, highlight, rim, glow, bezel and the black face.
        QRadialGradient shadow(kCentre + QPointF(0, 14), 226);
        // Centred 14 units lower than the case and 16 larger in radius, the shadow shows 30 units
        // below it and 2 above. It is even out to 192 units, then fades to nothing at 226.
        shadow.setColorAt(0.85, ds::faint(160 / 255.0, ds::kBlack));
        shadow.setColorAt(1, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(kCentre + QPointF(0, 14), 226, 226);
        // The crown and the side button, on the right edge.
        QLinearGradient steel(0, 0, 0, 46);
        steel.setColorAt(0, ds::kSteelLight);
        steel.setColorAt(1, ds::kSteelDark);
        p.setBrush(steel);
        // Spans x 434 to 466. The case is painted afterwards and reaches x 444, hiding the inner
        // 10 units, so the crown seems to grow out of it; the ridges start clear of it at 448.
        const QRectF crown(kCentre.x() + 210 - 10, kCentre.y() - 23, 32, 46);
        p.drawRoundedRect(crown, 8, 8);
        p.setPen(QPen(ds::faint(0.25, ds::kBlack), 1.5));
        for (int i = 1; i <= 3; ++i) p.drawLine(QPointF(crown.left() + 14, crown.top() + i * 11.5), QPointF(crown.right() - 4, crown.top() + i * 11.5));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(kCentre.x() + 210 - 6, kCentre.y() - 82 - 12, 25, 24), 6, 6);
        QLinearGradient metal(kCentre.x() - 210, kCentre.y() - 210, kCentre.x() + 210, kCentre.y() + 210);
        metal.setColorAt(0, ds::kCaseLight);
        metal.setColorAt(0.45, ds::kCaseMid);
        metal.setColorAt(1, ds::kCaseDark);
        p.setBrush(metal);
        p.drawEllipse(kCentre, 210, 210);
        QRadialGradient highlight(kCentre + QPointF(-80, -90), 180);
        highlight.setColorAt(0, ds::faint(0.18));
        highlight.setColorAt(1, Qt::transparent);
        p.setBrush(highlight);
        p.drawEllipse(kCentre, 210, 210);
        // With no brush the next three ellipses are rings that leave the metal visible inside
        // them.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ds::faint(0.6, ds::kBlack), 6));
        p.drawEllipse(kCentre, 206, 206);
        p.setPen(QPen(ds::faint(0.18, accent_), 3));
        p.drawEllipse(kCentre, 209, 209);
        p.setPen(QPen(ds::faint(0.3), 1));
        p.drawEllipse(kCentre, 198, 198);
        p.setPen(Qt::NoPen);
        p.setBrush(ds::kBlack);
        // The display's circle has a radius of 164, so a black ring 29 units wide stays visible
        // around it.
        p.drawEllipse(kCentre, 193, 193);
    }
    dome_ = QPixmap(pixels);
    dome_.setDevicePixelRatio(dpr);
    dome_.fill(Qt::transparent);
    {
        QPainter p(&dome_);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale_, scale_);
        QPainterPath glass;
        glass.addEllipse(kCentre, 193, 193);
        // The sheen's ellipse reaches 210 units left of the centre, past the glass's radius of
        // 193, and the grain is scattered over a whole square; the clip cuts both to the circle.
        p.setClipPath(glass);
        QLinearGradient sheen(kCentre.x() - 193, kCentre.y() - 193, kCentre.x(), kCentre.y());
        sheen.setColorAt(0, ds::faint(0.10));
        sheen.setColorAt(1, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawEllipse(kCentre + QPointF(-60, -70), 150, 110);
        // The grain: one-pixel dots from a fixed seed, the same on every paint.
        QRandomGenerator random(1337);
        const double area = 386.0 * 386.0;
        // 386 squared times 0.0009 is 134.1, so 134 dots. The area is in unscaled units, so the
        // count is the same at every scale.
        const int dots = std::clamp(int(std::lround(area * 0.0009)), 0, 12000);
        for (int i = 0; i < dots; ++i) {
            const QPointF at(kCentre.x() - 193 + random.generateDouble() * 386, kCentre.y() - 193 + random.generateDouble() * 386);
            p.fillRect(QRectF(at, QSizeF(1, 1)), ds::faint(random.generateDouble() * 0.03));
        }
    }
}

void WatchDevice::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, body_);
}

QPixmap watchAmbience(const QSize& size, const QColor& accent)
{
    QPixmap ground(size);
    ground.fill(ds::kGround);
    QPainter p(&ground);
    const QPointF centre(size.width() / 2.0, size.height() * 0.45);
    // For 800 by 600 the radius is 600 around (400, 270): the glow ends at 300 and the darkening
    // starts at 360. The lower corners lie about 519 away, so there it stops short of full
    // strength.
    const double radius = std::hypot(size.width(), size.height()) * 0.6;
    QRadialGradient base(centre, radius);
    base.setColorAt(0, ds::kGroundLight);
    base.setColorAt(1, ds::kGroundDark);
    p.fillRect(ground.rect(), base);
    QRadialGradient glow(centre, radius * 0.5);
    glow.setColorAt(0, ds::faint(0.10, accent));
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(ground.rect(), glow);
    QRadialGradient vignette(centre, radius);
    vignette.setColorAt(0.6, Qt::transparent);
    vignette.setColorAt(1, ds::faint(170 / 255.0, ds::kBlack));
    p.fillRect(ground.rect(), vignette);
    return ground;
}

}  // namespace orvo
