#include "display_modes/ui/intro_screen.h"
#include "ui/notice_room.h"

#include "core/l10n/l10n.h"
#include "account/account_parts.h"
#include "core/fire_and_forget.h"
#include "core/memory_release.h"
#include "core/motion.h"
#include "display_modes/ui/display_style.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/language_selector.h"
#include "ui/material_icon.h"
#include "ui/picture_blit.h"
#include "ui/script_text.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLocale>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QRadialGradient>
#include <QStyle>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;
namespace ip = intro_pager;

namespace {
constexpr int kSlideMs = 520;
constexpr int kLoopMs = 9000;
// The phone drifts by a fraction of a pixel per display frame: it is drawn again every other one,
// which halves what the page costs while it stands (the phone is most of each frame).
constexpr int kFloatFrameMs = 30;
constexpr double kColumnWidth = 560;
constexpr double kDragStart = 6;
// The drawn phone's perspective: how much nearer points grow per pixel of depth.
constexpr double kDepth = 0.0011;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Lays `text` out in lines of `width` with a line height of `lineHeight` × the font's size; the
// lines' rectangles come back for drawing, the height of the whole in `height`.
struct Lines {
    QTextLayout layout;
    double height = 0;
};
void layOut(Lines& lines, const QString& text, const QFont& font, double width, double lineHeight, Qt::LayoutDirection direction)
{
    lines.layout.setText(text);
    lines.layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeading);
    lines.layout.setTextOption(option);
    const double step = font.pixelSize() * lineHeight;
    double y = 0;
    lines.layout.beginLayout();
    for (QTextLine line = lines.layout.createLine(); line.isValid(); line = lines.layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y + (step - line.height()) / 2));
        y += step;
    }
    lines.layout.endLayout();
    lines.height = y;
}
}  // namespace

IntroScreen::IntroScreen(QWidget* parent)
    : QWidget(parent),
      slide_(new QVariantAnimation(this)),
      float_(new QVariantAnimation(this)),
      language_(nullptr),
      skip_(nullptr),
      main_(new QPushButton(this)),
      requestAccess_(new QPushButton(this))
{
    setObjectName(u"introScreen"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    NoticeRoom::groundUnder(this, ds::kIntroBackground);
    phonePainter_.setMaxThreadCount(1);
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(ds::introStyleSheet());

    // The main button comes first: it has the keyboard when the page opens.
    main_->setObjectName(u"introMain"_s);
    requestAccess_->setObjectName(u"introRequestAccess"_s);
    skip_ = new QPushButton(this);
    skip_->setObjectName(u"introSkip"_s);
    language_ = new LanguageSelector(true, this);
    for (QPushButton* button : {main_, requestAccess_, skip_}) button->setCursor(Qt::PointingHandCursor);
    requestAccess_->setGraphicsEffect(new QGraphicsOpacityEffect(requestAccess_));
    // After an expired session the intro says so above its buttons, as the sign-in page does.
    for (const PartFactory& factory : Registry::instance().parts(QString(account_parts::kSessionExpiredNotice)))
        if ((expiredNotice_ = factory(QVariant(), this))) break;

    // Leaving replaces the intro: nothing is pushed under the page that follows.
    connect(skip_, &QPushButton::clicked, this, [] { NavigationService::instance().navigateTo(u"/login"_s); });
    connect(main_, &QPushButton::clicked, this, [this] {
        if (ip::isLast(page_))
            NavigationService::instance().navigateTo(u"/login"_s);
        else
            next();
    });
    connect(requestAccess_, &QPushButton::clicked, this, [] { NavigationService::instance().navigateTo(u"/request-access"_s); });

    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setPage(v.toDouble()); });
    float_->setStartValue(0.0);
    float_->setEndValue(1.0);
    float_->setDuration(kLoopMs);
    float_->setLoopCount(-1);
    connect(float_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        loop_ = v.toDouble();
        if (ip::phoneOpacity(page_) > 0 && std::abs(loop_ - loopDrawn_) * kLoopMs >= kFloatFrameMs) update(phoneBounds().toAlignedRect());
    });

    retranslate();
}

IntroScreen::~IntroScreen()
{
    // Leaving the intro frees what it and the logo film before it held; the allocator would keep
    // those pages (about 1.7 MB) for itself while the sign-in page is all that is shown.
    memory::releaseSoon();
}

IntroScreen::Sizes IntroScreen::sizes() const
{
    return low() ? Sizes{22, 26, 13, 1.45} : Sizes{29, 36, 14.5, 1.62};
}

int IntroScreen::margin() const { return low() ? 20 : 32; }

void IntroScreen::goToChapter(int k) { slideTo(std::clamp(k, 0, ip::kChapterCount - 1), Motion::duration(kSlideMs)); }

void IntroScreen::next()
{
    // While a slide runs, the next chapter is the one after where it is going.
    const int from = slide_->state() == QAbstractAnimation::Running ? int(std::lround(slide_->endValue().toDouble())) : ip::index(page_);
    goToChapter(from + 1);
}

void IntroScreen::slideTo(double page, int ms)
{
    slide_->stop();
    if (ms <= 0 || qFuzzyCompare(page_ + 1, page + 1)) {
        setPage(page);
        return;
    }
    slide_->setDuration(ms);
    slide_->setStartValue(page_);
    slide_->setEndValue(page);
    slide_->start();
}

void IntroScreen::setPage(double page)
{
    page = std::clamp(page, 0.0, double(ip::kChapterCount - 1));
    if (page == page_) return;
    page_ = page;
    updateFooter();
    update();
}

void IntroScreen::retranslate()
{
    chapters_ = ip::chapters();
    fits_.clear();
    skip_->setText(orvo::tr(u"Skip"_s));
    requestAccess_->setText(orvo::tr(u"Request access"_s));
    updateFooter();
    update();
}

void IntroScreen::updateFooter()
{
    const double r = ip::reveal(page_);
    main_->setText(r > 0.5 ? orvo::tr(u"Sign In"_s) : orvo::tr(u"Continue"_s));
    const QColor accent = ip::blendedAccent(page_);
    const QString border = ShellStyle::css(ds::faint(0.55, accent));
    if (requestAccess_->property("border").toString() != border) {
        requestAccess_->setProperty("border", border);
        requestAccess_->setStyleSheet(u"QPushButton#introRequestAccess { border-color: %1; }"_s.arg(border));
    }
    static_cast<QGraphicsOpacityEffect*>(requestAccess_->graphicsEffect())->setOpacity(r);
    // Absent on the first chapters: it takes no room and no keyboard.
    requestAccess_->setVisible(r > 0);
    placeChildren();
    if (Motion::enabled() && isVisible() && ip::phoneOpacity(page_) > 0) {
        if (float_->state() != QAbstractAnimation::Running) float_->start();
    } else {
        float_->stop();
    }
}

QRectF IntroScreen::footerBarsRect() const { return footerBarsRect(page_); }

QRectF IntroScreen::footerBarsRect(double page) const
{
    const double m = margin();
    const double column = std::min(kColumnWidth, width() - 2 * m);
    const double r = ip::reveal(page);
    const double mainHeight = low() ? 46 : 52;
    const double requestHeight = (low() ? 42 : 48) * r;
    const double gaps = (low() ? 8 : 10) * r;
    const double bottom = height() - (low() ? 16 : 28);
    const double barsTop = bottom - requestHeight - gaps - mainHeight - (low() ? 14 : 22) - 3;
    return QStyle::visualRect(layoutDirection(), rect(), QRect(int(m), int(barsTop), int(column), 3));
}

void IntroScreen::placeChildren()
{
    const int m = margin();
    const int column = int(std::min(kColumnWidth, double(width() - 2 * m)));
    const double r = ip::reveal(page_);
    const int mainHeight = low() ? 46 : 52;
    const int requestHeight = int(std::lround((low() ? 42 : 48) * r));
    const int gap = int(std::lround((low() ? 8 : 10) * r));
    const int bottom = height() - (low() ? 16 : 28);
    const auto place = [this](QWidget* w, const QRect& ltr) { w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), ltr)); };
    place(requestAccess_, QRect(m, bottom - requestHeight, column, requestHeight));
    place(main_, QRect(m, bottom - requestHeight - gap - mainHeight, column, mainHeight));
    if (expiredNotice_) {
        const int noticeHeight = expiredNotice_->heightForWidth(column);
        // Above the chapter bars, which stand above the main button.
        const int barsTop = int(footerBarsRect().top());
        place(expiredNotice_, QRect(m, barsTop - 12 - noticeHeight, column, noticeHeight));
    }

    const int top = low() ? 12 : 22;
    skip_->adjustSize();
    language_->adjustSize();
    const int barHeight = std::max(skip_->height(), language_->height());
    const int skipX = width() - m - skip_->width();
    place(skip_, QRect(skipX, top + (barHeight - skip_->height()) / 2, skip_->width(), skip_->height()));
    place(language_, QRect(skipX - 8 - language_->width(), top + (barHeight - language_->height()) / 2, language_->width(),
                           language_->height()));
}

QRectF IntroScreen::chapterArea(double page) const
{
    const double top = language_->geometry().bottom() + (low() ? 8 : 20);
    const double bottom = footerBarsRect(page).top() - (low() ? 10 : 24);
    return QRectF(0, top, width(), std::max(0.0, bottom - top));
}

QRectF IntroScreen::phoneBounds() const
{
    const double w = 0.62 * std::min(width(), height());
    const double h = 2.1 * w;
    const double top = height() * (low() ? 0.04 : 0.10);
    // Room for the turn, the tilt and the lift around the upright phone.
    const QRectF ltr(width() - 0.52 * w - 0.25 * w, top - 0.2 * w - 16, 0.52 * w + 0.25 * w, h + 0.4 * w + 32);
    if (!isRightToLeft()) return ltr;
    return QRectF(width() - ltr.right(), ltr.top(), ltr.width(), ltr.height());
}

// ---- painting ---------------------------------------------------------------------------------

void IntroScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ds::kIntroBackground);
    // The background layers stand at the trailing side: mirrored while the page reads right to left.
    p.save();
    if (isRightToLeft()) {
        p.translate(width(), 0);
        p.scale(-1, 1);
    }
    paintGrid(p);
    paintHalo(p);
    paintPhone(p);
    p.restore();
    paintTopBar(p);
    for (int k = 0; k < ip::kChapterCount; ++k)
        if (ip::visibility(k, page_) > 0) paintChapter(p, k);
    paintProgress(p);
}

void IntroScreen::paintGrid(QPainter& p)
{
    const double offset = ip::gridOffset(page_);
    const qreal dpr = devicePixelRatioF();
    if (gridSize_ != size() || gridRatio_ != dpr || std::abs(gridDrawnAt_ - offset) > 0.25) {
        gridSize_ = size();
        gridRatio_ = dpr;
        gridDrawnAt_ = offset;
        gridLines_.clear();
        const int w = width();
        const int h = height();
        QList<double> columns;
        QList<double> rows;
        for (double x = offset; x < w; x += ip::kGridStep) columns.append(x + 0.5);
        for (double y = 0; y < h; y += ip::kGridStep) rows.append(y + 0.5);
        // Kept to the upper right: opaque near the corner, fading to nothing.
        const QPointF centre(w * (1 + 0.55) / 2, h * (1 - 0.55) / 2);
        QRadialGradient mask(centre, 1.15 * std::min(w, h));
        mask.setColorAt(0, ds::kBlack);
        mask.setColorAt(0.25, ds::kBlack);
        mask.setColorAt(1, Qt::transparent);
        const QPen pen(ds::faint(0.07), 1);
        // Each line is drawn as in a layer of the whole page (a crossing belongs to the column's
        // line) into a band around it, which is then cut to the pixels it painted: the lines'
        // pixels are kept, not the empty page between them. The bands of one direction lie side by
        // side in one picture drawn by one painter: a painter begun on a picture of its own costs
        // more than the line it draws, and a chapter's turn draws the grid again at every frame.
        const auto bands = [&](const QList<double>& lines, bool column) {
            if (lines.isEmpty()) return;
            // A column is drawn lying down, as a row is: a band as tall as the page would be filled
            // one scanline of three pixels at a time. Its picture is turned upright when cut out.
            const QSize band = (column ? QSize(3, h) : QSize(w, 3)) * dpr;
            const QSize slot = column ? band.transposed() : band;
            const int count = int(lines.size());
            QImage atlas(QSize(slot.width(), slot.height() * count), QImage::Format_ARGB32_Premultiplied);
            atlas.setDevicePixelRatio(dpr);
            atlas.fill(Qt::transparent);
            QList<std::pair<QPointF, QRect>> cuts;
            QPainter g(&atlas);
            g.setPen(pen);
            for (int k = 0; k < count; ++k) {
                const double at = lines[k];
                const QRect area = column ? QRect(int(std::floor(at)) - 1, 0, 3, h) : QRect(0, int(std::floor(at)) - 1, w, 3);
                const QPoint origin(0, k * slot.height());
                g.resetTransform();
                g.setCompositionMode(QPainter::CompositionMode_SourceOver);
                g.setClipRect(QRectF(QPointF(origin) / dpr, QSizeF(slot) / dpr));
                if (column) {
                    g.setTransform(QTransform(0, 1, 1, 0, -area.top(), origin.y() / dpr - area.left()));
                    g.drawLine(QPointF(at, 0), QPointF(at, h));
                } else {
                    g.translate(QPointF(origin) / dpr - QPointF(area.topLeft()));
                    g.drawLine(QPointF(0, at), QPointF(w, at));
                }
                // The line's pixels across it: across the slot's rows, whichever way it stands.
                int first = -1;
                int last = -1;
                for (int row = 0; row < slot.height(); ++row) {
                    const auto* pixels = reinterpret_cast<const QRgb*>(atlas.constScanLine(origin.y() + row));
                    if (std::any_of(pixels, pixels + slot.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
                        first = first < 0 ? row : first;
                        last = row;
                    }
                }
                if (first < 0) continue;
                const QRect kept = column ? QRect(first, 0, last - first + 1, band.height()) : QRect(0, first, band.width(), last - first + 1);
                if (column) {
                    // The rows cross it over it, as they did in one layer.
                    g.setClipRect(QRectF(QPointF(kept.topLeft()) / dpr, QSizeF(kept.size()) / dpr).translated(area.topLeft()));
                    for (const double y : rows) g.drawLine(QPointF(0, y), QPointF(w, y));
                    g.setClipping(false);
                } else {
                    // Where a column crosses it, the column's picture holds the pixel.
                    g.setCompositionMode(QPainter::CompositionMode_Clear);
                    for (const double x : columns) g.drawLine(QPointF(x, 0), QPointF(x, h));
                }
                g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                g.fillRect(area, mask);
                cuts.append({QPointF(area.topLeft()) + QPointF(kept.topLeft()) / dpr, QRect(0, origin.y() + first, slot.width(), last - first + 1)});
            }
            g.end();
            for (const auto& [at, rect] : cuts) {
                QImage cut = atlas.copy(rect);
                if (column) {
                    QImage upright(cut.height(), cut.width(), cut.format());
                    for (int y = 0; y < cut.height(); ++y) {
                        const auto* from = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
                        for (int x = 0; x < cut.width(); ++x) reinterpret_cast<QRgb*>(upright.scanLine(x))[y] = from[x];
                    }
                    cut = std::move(upright);
                }
                cut.setDevicePixelRatio(dpr);
                gridLines_.append({at, QPixmap::fromImage(std::move(cut))});
            }
        };
        bands(columns, true);
        bands(rows, false);
    }
    p.setOpacity(0.5);
    // A column is a picture as tall as the page: drawn in bands, as the window's thread alone.
    for (const auto& [at, picture] : gridLines_) drawPictureInBands(p, at, picture);
    p.setOpacity(1);
}

void IntroScreen::paintHalo(QPainter& p)
{
    constexpr double radius = 210;
    const double right = width() - ip::haloRightInset(page_, width());
    const QPointF centre(right - radius, -140 + radius);
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0, ds::faint(0.20, ip::blendedAccent(page_)));
    halo.setColorAt(0.7, ds::faint(0, ip::blendedAccent(page_)));
    // The gradient is clear from 0.7 of its radius on, so its square paints the same pixels as its
    // disc: a square's band makes one span a line, where an antialiased disc's edge makes dozens,
    // which Qt's raster engine would hand to its thread pool and wait for (the phone's float
    // repaints the halo at every frame).
    const QRect square = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toAlignedRect();
    paintInBands(p, square, [&p, &square, &halo] { p.fillRect(square, halo); });
}

IntroScreen::PhoneScene IntroScreen::phoneScene() const
{
    return {.size = size(),
            .ratio = devicePixelRatioF(),
            .low = low(),
            .page = page_,
            .loop = loop_,
            .icon = chapters_.value(ip::index(page_)).icon};
}

namespace {

// The phone's pose in the page (its own units centred on its middle), and its outline there.
struct PhonePlacement {
    QTransform placed;
    QRectF body;
    double w = 0;
    double h = 0;
};

PhonePlacement placePhone(const IntroScreen::PhoneScene& scene)
{
    const double w = 0.62 * std::min(scene.size.width(), scene.size.height());
    const double h = 2.1 * w;
    const ip::PhonePose pose = ip::phonePose(scene.page, scene.loop);
    const QPointF centre(scene.size.width() - 0.52 * w + w / 2, scene.size.height() * (scene.low ? 0.04 : 0.10) + h / 2 + pose.lift);
    // The turns in space, then the perspective: nearer points grow.
    QMatrix4x4 turn;
    turn.rotate(float(degrees(pose.yaw)), 0, 1, 0);
    turn.rotate(float(degrees(pose.pitch)), 1, 0, 0);
    turn.rotate(float(degrees(pose.roll)), 0, 0, 1);
    const QTransform projected(turn(0, 0), turn(1, 0), kDepth * turn(2, 0), turn(0, 1), turn(1, 1), kDepth * turn(2, 1), 0, 0, 1);
    return {projected * QTransform::fromTranslate(centre.x(), centre.y()), QRectF(-w / 2, -h / 2, w, h), w, h};
}

// Where the phone's pixels lie in the page, cut to it.
QRect phoneArea(const IntroScreen::PhoneScene& scene)
{
    const PhonePlacement at = placePhone(scene);
    return at.placed.mapRect(at.body).toAlignedRect().adjusted(-2, -2, 2, 2) & QRect(QPoint(0, 0), scene.size);
}

void paintPhoneShapes(QPainter& p, const IntroScreen::PhoneScene& scene)
{
    const PhonePlacement at = placePhone(scene);
    const double w = at.w;
    const double h = at.h;
    p.save();
    p.setTransform(at.placed, true);
    p.setOpacity(ip::phoneOpacity(scene.page));

    const QColor accent = ip::blendedAccent(scene.page);
    const QRectF& body = at.body;
    p.setPen(QPen(ds::faint(0.22), 2));
    p.setBrush(ds::kIntroPhone);
    p.drawRoundedRect(body, 0.16 * w, 0.16 * w);
    const QRectF screen = body.adjusted(0.045 * w, 0.045 * w, -0.045 * w, -0.045 * w);
    p.setPen(Qt::NoPen);
    p.setBrush(ds::kIntroPhoneScreen);
    p.drawRoundedRect(screen, 0.12 * w, 0.12 * w);
    // The notch.
    p.setBrush(ds::kIntroPhone);
    p.drawRoundedRect(QRectF(-0.15 * w, screen.top() + 0.03 * w, 0.3 * w, 0.055 * w), 0.0275 * w, 0.0275 * w);
    // The chapter's icon, three lines of text and a button.
    const double icon = 0.24 * w;
    MaterialIcon::paint(p, QRectF(-0.43 * w, screen.top() + 0.28 * h - icon, icon, icon), scene.icon, accent);
    p.setBrush(ds::faint(0.2));
    const double lineHeight = 0.035 * w;
    double y = screen.top() + 0.34 * h;
    for (const double length : {0.62, 0.86, 0.44}) {
        p.drawRoundedRect(QRectF(-0.43 * w, y, length * w, lineHeight), lineHeight / 2, lineHeight / 2);
        y += lineHeight * 2.4;
    }
    p.setBrush(accent);
    const double button = 0.1 * w;
    p.drawRoundedRect(QRectF(-0.43 * w, screen.bottom() - 0.1 * h, 0.86 * w, button), button / 2, button / 2);
    p.restore();
}

// The phone alone on a clear picture of its area (in the page's units before any mirroring): what
// a worker draws for the window's thread to lay over the page.
QImage drawPhoneFace(const IntroScreen::PhoneScene& scene, const QRect& area)
{
    QImage face(area.size() * scene.ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(scene.ratio);
    face.fill(Qt::transparent);
    if (area.isEmpty()) return face;
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-area.topLeft());
    paintPhoneShapes(p, scene);
    return face;
}

}  // namespace

// The phone is as tall as the page and is drawn again at every frame of its float. Its shapes,
// antialiased and turned in perspective, make hundreds of spans a band of lines, which Qt's raster
// engine splits across its thread pool and waits for: a busy machine schedules those threads late
// and a frame waited for them for up to half a second. So the phone is drawn on a worker (which
// may wait) into a picture of its own, and the window's thread lays the newest picture over the
// page in bands, as it does the grid's lines. A picture is one float step (30 ms) behind at most;
// only when there is none of the page's size yet is the phone drawn here, as it stands.
// The pictures are drawn on one thread of the page's own, not on the workers: a picture every
// float step handed from worker to worker started every worker for the signed-out page and left
// each with caches of its own (the page held 11 MB and eight threads more).
void IntroScreen::paintPhone(QPainter& p)
{
    loopDrawn_ = loop_;
    if (ip::phoneOpacity(page_) <= 0) return;
    const PhoneScene scene = phoneScene();
    const bool fits = face_ && face_->scene.size == scene.size && face_->scene.ratio == scene.ratio && face_->scene.low == scene.low;
    if (fits) {
        if (!face_->picture.isNull()) drawPictureInBands(p, face_->area.topLeft(), face_->picture);
        faceShown_ = face_->scene;
    } else {
        paintPhoneShapes(p, scene);
        faceShown_ = scene;
    }
    if (!fits || face_->scene.page != scene.page || face_->scene.loop != scene.loop) drawFaceAhead();
}

void IntroScreen::drawFaceAhead()
{
    if (faceDrawing_) {
        faceWanted_ = true;
        return;
    }
    faceDrawing_ = true;
    faceWanted_ = false;
    fireAndForget(
        [](QPointer<IntroScreen> self, PhoneScene scene) -> QCoro::Task<void> {
            const QRect area = phoneArea(scene);
            auto draw = [scene, area] { return drawPhoneFace(scene, area); };
            QImage face = co_await QtConcurrent::run(&self->phonePainter_, std::move(draw));
            if (!self) co_return;
            self->faceDrawing_ = false;
            if (!self->isVisible()) co_return;  // hidden meanwhile: nothing is kept for it
            const QRect before = self->face_ ? self->face_->area : QRect();
            self->face_ = Face{scene, area, QPixmap::fromImage(std::move(face))};
            // While the float runs its next step paints the picture; otherwise (a chapter's turn
            // ended, motion is off) the page is painted again for it.
            if (self->float_->state() != QAbstractAnimation::Running && !(self->faceShown_ == scene)) {
                const QRect changed = before | area;
                self->update(self->isRightToLeft() ? QStyle::visualRect(Qt::RightToLeft, self->rect(), changed) : changed);
            }
            if (self->faceWanted_ && self->isVisible()) self->drawFaceAhead();
        }(this, phoneScene()),
        u"[Intro] phone"_s);
}

void IntroScreen::paintTopBar(QPainter& p)
{
    const double m = margin();
    const QRectF bar = QRectF(language_->geometry());
    const double y = bar.center().y();
    const double dot = 8;
    const QRectF dotRect = QStyle::visualRect(layoutDirection(), rect(), QRect(int(m), int(y - dot / 2), int(dot), int(dot)));
    p.setPen(Qt::NoPen);
    p.setBrush(ip::blendedAccent(page_));
    p.drawEllipse(dotRect);

    // "ORVO DESK" on one line, faded out at its end where it does not fit before the language menu.
    const QString word = orvo::tr(u"ORVO DESK"_s);
    const QFont font = ScriptText::spaced(ds::font(13, QFont::Bold), 2, word);
    const double start = m + dot + 10;
    const double room = std::max(0.0, (isRightToLeft() ? width() - bar.right() : bar.left()) - 12 - start);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(word);
    const QSize size(int(std::ceil(std::min(room, textWidth))), int(std::ceil(QFontMetricsF(font).height())));
    if (size.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    QImage text(size * dpr, QImage::Format_ARGB32_Premultiplied);
    text.setDevicePixelRatio(dpr);
    text.fill(Qt::transparent);
    QPainter t(&text);
    t.setFont(font);
    t.setPen(ds::kText);
    t.setLayoutDirection(layoutDirection());
    TextFit::draw(t, QRectF(QPointF(0, 0), size), Qt::AlignVCenter | Qt::AlignLeading, word);
    if (textWidth > room) {
        const double fade = std::min(28.0, double(size.width()));
        QLinearGradient gradient(isRightToLeft() ? QPointF(fade, 0) : QPointF(size.width() - fade, 0),
                                 isRightToLeft() ? QPointF(0, 0) : QPointF(size.width(), 0));
        gradient.setColorAt(0, ds::kBlack);
        gradient.setColorAt(1, Qt::transparent);
        t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        t.fillRect(QRectF(QPointF(0, 0), size), gradient);
    }
    t.end();
    const QRect place = QStyle::visualRect(layoutDirection(), rect(), QRect(int(start), int(y - size.height() / 2.0), size.width(), size.height()));
    p.drawImage(place.topLeft(), text);
}

// ---- a chapter's texts ---------------------------------------------------------------------------

struct IntroScreen::ChapterLayout {
    QFont eyebrowFont;
    QFont titleFont;
    QStringList titleLines;
    double icon = 0;
    double titleStep = 0;
    double eyebrowHeight = 0;
    double gapAfterTile = 0;
    double gapAfterEyebrow = 0;
    double gapAfterTitle = 0;
    Lines body;
    double total = 0;
    bool titleWhole = true;
};

void IntroScreen::layOutChapter(ChapterLayout& out, int k, double scale) const
{
    const ip::Chapter& chapter = chapters_.at(k);
    const Sizes s = sizes();
    const double column = std::min(kColumnWidth, width() - 2.0 * margin());
    out.icon = s.icon * scale;
    out.gapAfterTile = (low() ? 16 : 28) * scale;
    out.gapAfterEyebrow = (low() ? 10 : 18) * scale;
    out.gapAfterTitle = (low() ? 12 : 20) * scale;
    out.eyebrowFont = ds::font((low() ? 11 : 12) * std::max(scale, 0.85), QFont::DemiBold);
    out.eyebrowHeight = QFontMetricsF(out.eyebrowFont).height();
    out.titleFont = ds::font(s.title * scale, QFont::Bold);
    out.titleStep = out.titleFont.pixelSize() * 1.1;
    out.titleLines = chapter.title.split(u'\n');
    const QFontMetricsF titleMetrics(out.titleFont);
    out.titleWhole = std::all_of(out.titleLines.cbegin(), out.titleLines.cend(),
                                 [&](const QString& line) { return titleMetrics.horizontalAdvance(line) <= column; });
    layOut(out.body, chapter.body, ds::font(s.body * scale), column, s.bodyLineHeight, layoutDirection());
    out.total = out.icon * 2 + out.gapAfterTile + out.eyebrowHeight + out.gapAfterEyebrow + out.titleLines.size() * out.titleStep +
                out.gapAfterTitle + out.body.height;
}

IntroScreen::ChapterFit IntroScreen::chapterFit(int k) const
{
    if (fits_.size() != chapters_.size()) {
        // A long translation on a small window: the chapter's sizes step down together until its
        // texts fit the room it has in front (the footer is tallest on the last chapter).
        constexpr double kStep = 0.05;
        constexpr double kLeast = 0.5;
        fits_.clear();
        ChapterLayout layout;
        for (int chapter = 0; chapter < chapters_.size(); ++chapter) {
            ChapterFit fit;
            fit.room = chapterArea(chapter).height();
            for (double scale = 1;; scale -= kStep) {
                layOutChapter(layout, chapter, scale);
                fit.scale = scale;
                fit.height = layout.total;
                fit.titleWhole = layout.titleWhole;
                if ((fit.height <= fit.room && fit.titleWhole) || scale - kStep < kLeast) break;
            }
            fits_.append(fit);
        }
    }
    return fits_.value(k);
}

// ---- painting -------------------------------------------------------------------------------------

void IntroScreen::paintChapter(QPainter& p, int k)
{
    const ip::Chapter& chapter = chapters_.at(k);
    const double d = k - page_;
    const double v = ip::visibility(k, page_);
    const double m = margin();
    const QRectF area = chapterArea();
    const double column = std::min(kColumnWidth, width() - 2 * m);
    const bool rtl = isRightToLeft();
    // The pager carries the whole chapter; each element lags behind it by its own share.
    const double pageShift = d * width();
    // Where an element of `w` starts after a sideways shift of `shift` (the page's own included).
    const auto startX = [&](double shift, double w) {
        const double x = m + pageShift + shift;
        return rtl ? width() - x - w : x;
    };
    ChapterLayout layout;
    layOutChapter(layout, k, chapterFit(k).scale);
    const double gapAfterTile = layout.gapAfterTile;
    const double gapAfterEyebrow = layout.gapAfterEyebrow;
    const double gapAfterTitle = layout.gapAfterTitle;
    const double tile = layout.icon * 2;
    const QFont& eyebrowFont = layout.eyebrowFont;
    const QFont& titleFont = layout.titleFont;
    const QStringList& titleLines = layout.titleLines;
    const double titleStep = layout.titleStep;
    const Lines& body = layout.body;
    const double eyebrowHeight = layout.eyebrowHeight;
    double y = area.top() + std::max(0.0, (area.height() - layout.total) / 2);

    p.save();
    p.setClipRect(area.adjusted(0, -4, 0, 4));
    p.setOpacity(v);
    // The icon tile, grown from its start edge as it comes in.
    {
        const double scale = 0.86 + 0.14 * v;
        const double side = tile * scale;
        const QRectF box(startX(-150 * d, side), y + (tile - side) / 2, side, side);
        p.setPen(QPen(ds::faint(0.28, chapter.accent), 1));
        p.setBrush(ds::faint(0.13, chapter.accent));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), side * 0.26, side * 0.26);
        const double glyph = layout.icon * scale;
        MaterialIcon::paint(p, QRectF(box.center().x() - glyph / 2, box.center().y() - glyph / 2, glyph, glyph), chapter.icon,
                            chapter.accent);
    }
    y += tile + gapAfterTile;
    // The eyebrow: a dot in the accent and the caption in capitals.
    {
        const double dot = 6;
        const QString caption = ScriptText::joinsLetters(chapter.eyebrow) ? chapter.eyebrow : QLocale().toUpper(chapter.eyebrow);
        const QFont font = ScriptText::spaced(eyebrowFont, 1.5, chapter.eyebrow);
        const double room = column - dot - 10;
        const QString shown = QFontMetricsF(font).elidedText(caption, Qt::ElideRight, room);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(shown);
        const double rowWidth = dot + 10 + textWidth;
        const double x = startX(-110 * d, rowWidth);
        const QRectF dotRect(rtl ? x + rowWidth - dot : x, y + eyebrowHeight / 2 - dot / 2, dot, dot);
        p.setPen(Qt::NoPen);
        p.setBrush(chapter.accent);
        p.drawEllipse(dotRect);
        p.setFont(font);
        p.setPen(ds::kIntroGrey);
        TextFit::draw(p, QRectF(rtl ? x : x + dot + 10, y, textWidth + 1, eyebrowHeight), Qt::AlignVCenter | Qt::AlignLeading, shown);
    }
    y += eyebrowHeight + gapAfterEyebrow;
    // The title, one line after another, each lagging a little less.
    p.setFont(titleFont);
    p.setPen(ds::kText);
    const QFontMetricsF titleMetrics(titleFont);
    for (int line = 0; line < titleLines.size(); ++line) {
        const QString shown = titleMetrics.elidedText(titleLines.at(line), Qt::ElideRight, column);
        const double x = startX(-(82 - 16 * line) * d, column);
        TextFit::draw(p, QRectF(x, y, column, titleStep), Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, shown);
        y += titleStep;
    }
    y += gapAfterTitle;
    // The body fades faster than the rest.
    p.setOpacity(v * v);
    p.setPen(ds::kIntroGrey);
    body.layout.draw(&p, QPointF(startX(-42 * d, column), y));
    p.restore();
}

void IntroScreen::paintProgress(QPainter& p)
{
    const QRectF bars = footerBarsRect();
    constexpr double gap = 6;
    const double barWidth = (bars.width() - gap * (ip::kChapterCount - 1)) / ip::kChapterCount;
    const QColor accent = ip::blendedAccent(page_);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < ip::kChapterCount; ++k) {
        // Bars run from the start edge; each fills from its own start.
        const double ltrX = k * (barWidth + gap);
        const double x = isRightToLeft() ? bars.right() - ltrX - barWidth : bars.left() + ltrX;
        const QRectF track(x, bars.top(), barWidth, bars.height());
        p.setBrush(ds::faint(0.12));
        p.drawRoundedRect(track, 1.5, 1.5);
        const double fill = ip::barFill(k, page_);
        if (fill <= 0) continue;
        const double filled = barWidth * fill;
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(isRightToLeft() ? track.right() - filled : track.left(), track.top(), filled, track.height()), 1.5,
                          1.5);
    }
}

// ---- input and life -------------------------------------------------------------------------------

void IntroScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
    fits_.clear();
}

void IntroScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeChildren();
        update();
    }
    QWidget::changeEvent(event);
}

void IntroScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateFooter();
}

void IntroScreen::hideEvent(QHideEvent* event)
{
    float_->stop();
    // The phone's picture (about a megabyte) is drawn again when the page shows.
    face_.reset();
    QWidget::hideEvent(event);
}

void IntroScreen::keyPressEvent(QKeyEvent* event)
{
    const bool rtl = isRightToLeft();
    switch (event->key()) {
    case Qt::Key_Right:
        goToChapter(ip::index(page_) + (rtl ? -1 : 1));
        return;
    case Qt::Key_Left:
        goToChapter(ip::index(page_) + (rtl ? 1 : -1));
        return;
    case Qt::Key_PageDown:
        goToChapter(ip::index(page_) + 1);
        return;
    case Qt::Key_PageUp:
        goToChapter(ip::index(page_) - 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void IntroScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    slide_->stop();
    pressAt_ = event->position();
    pressPage_ = page_;
    dragging_ = false;
}

void IntroScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressAt_) return;
    const double moved = event->position().x() - pressAt_->x();
    if (!dragging_ && std::abs(moved) > kDragStart) dragging_ = true;
    if (!dragging_ || width() <= 0) return;
    setPage(pressPage_ - (isRightToLeft() ? -1 : 1) * moved / width());
}

void IntroScreen::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressAt_) return;
    pressAt_.reset();
    if (!dragging_) return;
    dragging_ = false;
    // A short deliberate drag turns the chapter; otherwise the nearest one comes to rest.
    const double moved = page_ - pressPage_;
    double target = std::round(page_);
    if (std::abs(moved) > 0.15 && std::abs(moved) < 0.5) target = std::round(pressPage_) + (moved > 0 ? 1 : -1);
    slideTo(std::clamp(target, 0.0, double(ip::kChapterCount - 1)), Motion::duration(kSlideMs / 2));
}

void IntroScreen::wheelEvent(QWheelEvent* event)
{
    // One notch (or a touchpad swipe of the same length) turns one chapter.
    const QPoint delta = event->angleDelta();
    const int along = std::abs(delta.x()) > std::abs(delta.y()) ? -delta.x() * (isRightToLeft() ? -1 : 1) : -delta.y();
    if (slide_->state() == QAbstractAnimation::Running || std::abs(along) < 60) return event->accept();
    goToChapter(ip::index(page_) + (along > 0 ? 1 : -1));
    event->accept();
}

}  // namespace orvo
