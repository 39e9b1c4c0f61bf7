/*
 * Shows a set of pictures as pages that slide sideways and are downloaded and decoded on demand.
 * The index in gallery_ names the chosen picture, while position_ is the fractional place that
 * layoutPages() turns into page geometry; a drag writes it directly, and slide_ animates it
 * afterwards. Page keys and finished drags end in goTo(), which moves the index, starts loads
 * through loadAround() and slides. load() is a coroutine that takes a Page from idle through
 * loading to loaded or failed. Clicks flip controlsShown_, which refreshControls() applies to the
 * bar, dots and hint.
 */
#include "bookings/ui/attachment_gallery.h"

#include "bookings/attachment_files.h"
#include "core/error_message.h"
#include "core/file_utils.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "platform/worker_pool.h"
#include "ui/adaptive_panel.h"
#include "ui/file_icon.h"
#include "ui/material_icon.h"
#include "ui/media_look.h"
#include "ui/panel_route.h"
#include "ui/progress_ring.h"
#include "ui/style.h"
#include "ui/zoomable_image.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

// The gallery is drawn on black in both themes.
namespace gallery_look {

using media_look::black;
using media_look::white;
using ShellStyle::css;

constexpr double kFailedAlpha = 0.54;
constexpr int kSlideMs = 260;

// The picture in `bytes`, turned as its file says; null when it cannot be read.
QImage decodePicture(const QByteArray& bytes)
{
    // Runs on a worker thread, so it works on a QImage and touches no widget or QPixmap.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, without which many phone photos would appear
    // sideways.
    reader.setAutoTransform(true);
    return reader.read();
}

}  // namespace gallery_look

namespace gl = gallery_look;

// One picture's page: the zoomable picture, the loaded fraction while it loads, or the file's icon
// and "Failed to load image".
class AttachmentGallery::Page : public QWidget {
public:
    // loadAround() starts only idle pages, so a page is fetched once and a failed one stays failed
    // for the life of the gallery.
    enum class State { idle, loading, loaded, failed };

    Page(QString url, QWidget* parent) : QWidget(parent), url_(std::move(url))
    {
        setObjectName(u"galleryPage"_s);
        // Siblings stack in the order they are created: the spinner lies over the picture, and the
        // failure column over both.
        image_ = new ZoomableImage(this);
        image_->setObjectName(u"galleryImage"_s);
        spinner_ = new ProgressRing(this, 40, 3, gl::white());
        spinner_->setObjectName(u"gallerySpinner"_s);
        // Presses go through the ring to what lies beneath it, so clicking and dragging still work
        // while a picture loads.
        spinner_->setAttribute(Qt::WA_TransparentForMouseEvents);
        spinner_->hide();
        failed_ = new QWidget(this);
        failed_->setObjectName(u"galleryFailed"_s);
        failed_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* column = new QVBoxLayout(failed_);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(16);
        column->addStretch(1);
        icon_ = new QLabel(failed_);
        icon_->setObjectName(u"galleryFailureIcon"_s);
        icon_->setAlignment(Qt::AlignCenter);
        column->addWidget(icon_);
        text_ = new QLabel(failed_);
        text_->setObjectName(u"galleryFailure"_s);
        text_->setTextFormat(Qt::PlainText);
        text_->setAlignment(Qt::AlignCenter);
        text_->setWordWrap(true);
        text_->setStyleSheet(u"color: %1;"_s.arg(gl::css(gl::white(gl::kFailedAlpha))));
        column->addWidget(text_);
        column->addStretch(1);
        failed_->hide();
    }

    const QString& url() const { return url_; }
    State state() const { return state_; }
    ZoomableImage* image() const { return image_; }
    std::optional<double> fraction() const { return state_ == State::loading ? std::optional(spinner_->value()) : std::nullopt; }
    QString failureText() const { return state_ == State::failed ? text_->text() : QString(); }

    void startLoading()
    {
        state_ = State::loading;
        spinner_->setValue(0);
        spinner_->show();
    }
    // Bytes received and the expected total; an unknown total counts as 1.
    void setProgress(qint64 received, qint64 total)
    {
        // Progress that arrives after the page has left the loading state is dropped.
        if (state_ == State::loading) spinner_->setValue(AttachmentGallery::loadedFraction(received, total));
    }
    void setLoaded(const QImage& picture)
    {
        state_ = State::loaded;
        spinner_->hide();
        image_->setImage(picture);
    }
    void setFailed()
    {
        state_ = State::failed;
        spinner_->hide();
        // With the picture hidden and the failure column transparent to the mouse, presses land on
        // the page itself, which ignores them and so passes them up to the gallery.
        image_->hide();
        icon_->setPixmap(MaterialIcon::pixmap(fileIconGlyph(FileUtils::getFileIcon(url_)), gl::white(gl::kFailedAlpha), 64,
                                              devicePixelRatioF()));
        retranslate();
        failed_->show();
    }
    void retranslate()
    {
        // Sets the font along with the text, so one call covers both the first failure and a later
        // language change.
        text_->setFont(ShellStyle::font(this, TypeSize::body));
        text_->setText(orvo::tr(u"Failed to load image"_s));
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        image_->setGeometry(rect());
        failed_->setGeometry(rect());
        spinner_->move(rect().center() - spinner_->rect().center());
    }

private:
    QString url_;
    State state_ = State::idle;
    ZoomableImage* image_;
    ProgressRing* spinner_;
    QWidget* failed_;
    QLabel* icon_;
    QLabel* text_;
};

// The page dots: 8 by 8 with 4 on each side, white for the shown picture and white at 40 % for the
// others, in a pill of black at 50 %.
class AttachmentGallery::Dots : public QWidget {
public:
    explicit Dots(QWidget* parent) : QWidget(parent)
    {
        setObjectName(u"galleryDots"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set(int count, int current)
    {
        count_ = count;
        current_ = current;
        // Each dot takes 16 px with its gaps, so three pictures give a width of 2 * 16 + 3 * 16 =
        // 80 and a height of 2 * 8 + 8 = 24.
        setFixedSize(2 * kPadX + count_ * (kDot + 2 * kGap), 2 * kPadY + kDot);
        update();
    }
    int current() const { return current_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(gl::black(0.5));
        // The radius is capped at half the height, here 12, which makes the ends full half
        // circles.
        p.drawRoundedRect(QRectF(rect()), std::min(20.0, height() / 2.0), std::min(20.0, height() / 2.0));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < count_; ++i) {
            // Right to left the first picture takes the rightmost slot: with three dots, picture 0
            // is drawn in slot 2.
            const int slot = rtl ? count_ - 1 - i : i;
            p.setBrush(i == current_ ? gl::white() : gl::white(0.4));
            p.drawEllipse(QRectF(kPadX + slot * (kDot + 2 * kGap) + kGap, kPadY, kDot, kDot));
        }
    }

private:
    static constexpr int kDot = 8, kGap = 4, kPadX = 16, kPadY = 8;
    int count_ = 0;
    int current_ = 0;
};

// The parameter is moved from, so position_ reads the index from the member gallery_; that works
// because gallery_ is declared before position_. Pages are appended in gallery order and the list
// is not changed afterwards, so a gallery index is also an index into pages_.
AttachmentGallery::AttachmentGallery(ImageGallery gallery, QWidget* parent)
    : QWidget(parent), gallery_(std::move(gallery)), position_(gallery_.index()), slide_(new QVariantAnimation(this))
{
    setObjectName(u"attachmentGallery"_s);
    setFocusPolicy(Qt::StrongFocus);
    // The page as a whole takes the keys; a ring round all of it would only frame the picture.
    setProperty("ownFocusLook", true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const QString& url : gallery_.images()) {
        auto* page = new Page(url, this);
        // A click on a zoomed picture does not reach the gallery; the picture tells it.
        connect(page->image(), &ZoomableImage::tapped, this, &AttachmentGallery::toggleControls);
        pages_.append(page);
    }

    topBar_ = new QWidget(this);
    topBar_->setObjectName(u"galleryBar"_s);
    topBar_->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector keeps this background off the button and the title inside
    // the bar.
    topBar_->setStyleSheet(u"QWidget#galleryBar { background: %1; }"_s.arg(gl::css(gl::black(0.5))));
    close_ = new QToolButton(topBar_);
    close_->setObjectName(u"galleryClose"_s);
    close_->setAutoRaise(true);
    close_->setIcon(MaterialIcon::icon(u"close"_s, gl::white(), 24));
    close_->setIconSize(QSize(24, 24));
    close_->setFixedSize(40, 40);
    close_->setCursor(Qt::PointingHandCursor);
    // Reached by Tab but not by a click, so pressing the button with the mouse does not take the
    // keys away from the gallery.
    close_->setFocusPolicy(Qt::TabFocus);
    close_->setStyleSheet(u"QToolButton { border: none; border-radius: 20px; } QToolButton:hover { background: %1; }"_s.arg(
        gl::css(gl::white(0.12))));
    connect(close_, &QToolButton::clicked, this, [this] { closePanel(this); });
    title_ = new QLabel(topBar_);
    title_->setObjectName(u"galleryTitle"_s);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    // The title covers most of the bar; letting the mouse through leaves a click there to the bar
    // and then the gallery, where it toggles the controls.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->setStyleSheet(u"color: %1;"_s.arg(gl::css(gl::white())));

    dots_ = new Dots(this);
    hint_ = new QLabel(this);
    hint_->setObjectName(u"galleryHint"_s);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint_->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 8px; padding: 8px 16px; }"_s.arg(
        gl::css(gl::white()), gl::css(gl::black(0.5))));

    slide_->setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step only moves position_; the index was already set by goTo() before the
    // slide began.
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        layoutPages();
    });

    retranslate();
    refreshControls();
    // Needs the filled pages_, so it comes after the loop above. Loading thus begins before the
    // gallery is shown.
    loadAround(gallery_.index());
}

AttachmentGallery::~AttachmentGallery() = default;

// Returns null without a context or pictures, so callers have to check the result. The view is
// made without a parent and handed to the route before that opens.
AttachmentGallery* AttachmentGallery::open(QWidget* context, const ImageGallery& gallery)
{
    if (!context || gallery.isEmpty()) return nullptr;
    PanelRoute* route = PanelRoute::viewer(context->window(), gl::black());
    route->setObjectName(u"galleryRoute"_s);
    auto* view = new AttachmentGallery(gallery);
    route->setContent(view);
    route->open();
    view->setFocus(Qt::OtherFocusReason);
    return view;
}

QSize AttachmentGallery::sizeHint() const
{
    // The fixed size serves only when the gallery is not inside a panel.
    const QWidget* panel = PanelRoute::of(this);
    return panel ? panel->size() : QSize(980, 700);
}

ZoomableImage* AttachmentGallery::currentImage() const
{
    return pages_.isEmpty() ? nullptr : pages_.at(gallery_.index())->image();
}

std::optional<double> AttachmentGallery::loadingFraction() const
{
    return pages_.isEmpty() ? std::nullopt : pages_.at(gallery_.index())->fraction();
}

QString AttachmentGallery::failure() const { return pages_.isEmpty() ? QString() : pages_.at(gallery_.index())->failureText(); }

// The clamp covers an answer longer than announced: 1200 bytes of an expected 1000 give 1, not
// 1.2.
double AttachmentGallery::loadedFraction(qint64 received, qint64 total)
{
    // An answer of unknown size counts its total as 1, so any byte shows the ring full.
    return std::clamp(double(received) / double(total > 0 ? total : 1), 0.0, 1.0);
}

void AttachmentGallery::toggleControls()
{
    controlsShown_ = !controlsShown_;
    refreshControls();
}

// The slide at the end runs even when the index stays the same, which is what brings a page back
// after a short drag or a pull past the end. On the last of three pictures, a drag released at
// position 2.1 asks for at most index 3, is clamped to 2 and slides back to 2.
void AttachmentGallery::goTo(int index)
{
    const int previous = gallery_.index();
    if (gallery_.goTo(std::clamp(index, 0, int(pages_.size()) - 1))) {
        // A picture left behind is fitted again for when it comes back.
        pages_.at(previous)->image()->resetZoom();
        refreshControls();
        loadAround(gallery_.index());
        emit indexChanged(gallery_.index());
        // A neighbour that was loaded ahead has no completion left to announce it, so the signal
        // is sent here; for a page still loading, load() sends it.
        if (pages_.at(gallery_.index())->state() == Page::State::loaded) emit pictureShown();
    }
    slideTo(gallery_.index());
}

// Starts from the current position_, so a new target in the middle of a slide, or a released drag,
// continues from where the pages are instead of jumping.
void AttachmentGallery::slideTo(double position)
{
    slide_->stop();
    const int ms = Motion::duration(gl::kSlideMs);
    // With no animation time, or when already in place, the pages are laid out at once and slide_
    // stays stopped.
    if (ms <= 0 || std::abs(position - position_) < 1e-6) {
        position_ = position;
        layoutPages();
        return;
    }
    slide_->setDuration(ms);
    slide_->setStartValue(position_);
    slide_->setEndValue(position);
    slide_->start();
}

// The bounds test drops neighbours that do not exist: at index 0 it tries 0, 1 and -1 and skips
// -1. The idle test keeps a page from being fetched twice.
void AttachmentGallery::loadAround(int index)
{
    // The shown picture first, then its neighbours, so a swipe seldom lands on a spinner.
    for (int i : {index, index + 1, index - 1})
        if (i >= 0 && i < pages_.size() && pages_.at(i)->state() == Page::State::idle) fireAndForget(load(i), u"[Gallery] load"_s);
}

QCoro::Task<void> AttachmentGallery::load(int index)
{
    // The gallery can be destroyed while this coroutine is suspended. The pages are its children,
    // so page may be used only after self has been checked following each co_await.
    QPointer<AttachmentGallery> self(this);
    Page* page = pages_.at(index);
    page->startLoading();
    const QString url = page->url();
    // Stays null when the download throws, the decoding throws or the bytes are no readable
    // picture, so one test below handles every failure.
    QImage picture;
    try {
        // (Named before the co_await: GCC 12 may destroy a temporary of an awaited call twice.)
        const AttachmentFiles::Progress progress = [self, index](qint64 received, qint64 total) {
            if (self) self->pages_.at(index)->setProgress(received, total);
        };
        const QByteArray bytes = co_await AttachmentFiles::download(url, progress);
        // Leaves before the decoding, which would be wasted once the gallery is gone.
        if (!self) co_return;
        // A large picture is decoded off the window's thread.
        picture = co_await QtConcurrent::run(&platform::workerPool(), gl::decodePicture, bytes);
        if (picture.isNull()) qWarning().noquote() << "[Gallery] The picture could not be read";
    } catch (...) {
        qWarning().noquote() << "[Gallery] The picture could not be loaded:" << errorMessage(std::current_exception()).left(300);
    }
    // Covers the wait for the decoder as well as an exception that arrives after the gallery was
    // closed.
    if (!self) co_return;
    if (picture.isNull()) {
        page->setFailed();
        co_return;
    }
    page->setLoaded(picture);
    // The user may have moved on during the load, so only the page that is now chosen announces
    // itself.
    if (index == gallery_.index()) emit pictureShown();
}

void AttachmentGallery::retranslate()
{
    close_->setToolTip(orvo::tr(u"Close"_s));
    close_->setAccessibleName(orvo::tr(u"Close"_s));
    title_->setFont(ShellStyle::font(this, TypeSize::title, QFont::Medium));
    hint_->setFont(ShellStyle::font(this, TypeSize::label));
    hint_->setText(orvo::tr(u"Swipe to navigate • Pinch to zoom • Tap to hide"_s));
    // Other pages have no visible text; setFailed() fetches the current translation if one of them
    // fails later.
    for (Page* page : std::as_const(pages_))
        if (page->state() == Page::State::failed) page->retranslate();
    // Also lays the controls out again, since the new text and font can change the hint's size.
    refreshControls();
}

void AttachmentGallery::refreshControls()
{
    const int count = int(pages_.size());
    const bool several = count >= 2;
    title_->setText(several ? gallery_.position() : QString());
    // value() gives null for an index outside the list, where at() would not be allowed.
    Page* shownPage = pages_.value(gallery_.index());
    if (shownPage) shownPage->image()->setAccessibleName(gallery_.fileName());
    dots_->set(count, gallery_.index());
    topBar_->setVisible(controlsShown_);
    // The title is a child of the bar and disappears with it, so controlsShown_ need not be tested
    // here as it is for the dots and the hint.
    title_->setVisible(several);
    dots_->setVisible(controlsShown_ && several);
    hint_->setVisible(controlsShown_ && several);
    // Must follow dots_->set(), because centring the dots depends on their new width.
    layoutControls();
}

// Places each page by its distance from position_. At width 1000 and position 1.25, page 1 sits at
// x = -250 and page 2 at 750; right to left the signs flip to 250 and -750. Pages a full width or
// more away are hidden, so at most two are visible.
void AttachmentGallery::layoutPages()
{
    const int w = width();
    const int direction = rightToLeft() ? -1 : 1;
    for (int i = 0; i < pages_.size(); ++i) {
        Page* page = pages_.at(i);
        const double along = i - position_;
        page->setGeometry(int(std::lround(direction * along * w)), 0, w, height());
        page->setVisible(std::abs(along) < 1.0);
    }
}

void AttachmentGallery::layoutControls()
{
    const bool rtl = rightToLeft();
    topBar_->setGeometry(0, 0, width(), 56);
    close_->move(rtl ? width() - 8 - close_->width() : 8, (56 - close_->height()) / 2);
    // The same 56 px is kept free on both sides, so the title stays centred in the window and
    // clear of Close, which ends 48 px from its edge.
    title_->setGeometry(56, 0, std::max(0, width() - 112), 56);
    dots_->move((width() - dots_->width()) / 2, height() - 40 - dots_->height());
    // One line when it fits (16 px of padding each side), wrapped in the page's width otherwise.
    const int natural = hint_->fontMetrics().horizontalAdvance(hint_->text()) + 2 * 16 + 2;
    // In a 300 px window the hint gets at most 268 px and wraps; the floor of 80 keeps the width
    // usable in a tiny one.
    const int hintWidth = std::min(natural, std::max(80, width() - 32));
    hint_->setFixedWidth(hintWidth);
    // The height depends on the wrapped width, so it is worked out after the width is chosen.
    hint_->setFixedHeight(hint_->heightForWidth(hintWidth));
    hint_->move((width() - hintWidth) / 2, 60);
    topBar_->raise();
    dots_->raise();
    hint_->raise();
}

void AttachmentGallery::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // WA_OpaquePaintEvent tells Qt not to clear the background, so the whole rectangle has to be
    // filled here.
    p.fillRect(rect(), gl::black());
}

void AttachmentGallery::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPages();
    layoutControls();
}

// Left and Right follow the screen and swap right to left, where Left means the next picture. Page
// Up, Page Down and Space keep the gallery's order in both directions.
void AttachmentGallery::keyPressEvent(QKeyEvent* event)
{
    const int forward = rightToLeft() ? -1 : 1;
    ZoomableImage* image = currentImage();
    switch (event->key()) {
    case Qt::Key_Left: goTo(gallery_.index() - forward); break;
    case Qt::Key_Right: goTo(gallery_.index() + forward); break;
    case Qt::Key_PageUp: goTo(gallery_.index() - 1); break;
    case Qt::Key_PageDown:
    case Qt::Key_Space: goTo(gallery_.index() + 1); break;
    case Qt::Key_Home: goTo(0); break;
    case Qt::Key_End: goTo(int(pages_.size()) - 1); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // 1.25 and 0.8 are reciprocals, so one step in and one step out cancel unless a zoom limit
        // intervenes.
        if (image) image->zoomBy(1.25);
        break;
    case Qt::Key_Minus:
        if (image) image->zoomBy(0.8);
        break;
    case Qt::Key_0:
        if (image) image->resetZoom();
        break;
    case Qt::Key_Escape: closePanel(this); break;
    // Returns before accept(), leaving an unused key to the base class and so to the parent
    // widgets.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void AttachmentGallery::mousePressEvent(QMouseEvent* event)
{
    // What reaches here is a press on a fitted picture, a page or the black around it.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Whether this is a click or a drag stays open until the pointer moves far enough sideways;
    // the release then reads dragging_.
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = lastAt_ = event->position();
    velocity_ = 0;
    lastTime_ = event->timestamp();
}

void AttachmentGallery::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || pages_.isEmpty()) return;
    const double dx = event->position().x() - pressedAt_.x();
    // Only sideways movement counts, so a purely vertical one still ends as a click. lastAt_ and
    // lastTime_ are left alone until then, and the first speed sample spans the whole way since
    // the press.
    if (!dragging_ && std::abs(dx) < QApplication::startDragDistance()) return;
    if (!dragging_) {
        dragging_ = true;
        // A slide still running would keep overwriting position_ while the pointer moves it.
        slide_->stop();
    }
    // At least 1 ms, so two events with the same timestamp do not divide by zero.
    const qint64 ms = std::max<qint64>(1, qint64(event->timestamp() - lastTime_));
    lastTime_ = event->timestamp();
    // Smooths the speed so that one uneven event does not decide a flick. From rest, 10 px in 10
    // ms is 1000 px/s and gives 400; a second such move gives 0.6 * 400 + 400 = 640.
    velocity_ = 0.6 * velocity_ + 0.4 * (event->position().x() - lastAt_.x()) * 1000.0 / double(ms);
    lastAt_ = event->position();
    // Following the pointer; past either end it gives only a third of the way (the bounce).
    const double last = double(pages_.size() - 1);
    // Left to right at width 1000 and index 1, dragging 300 px left gives position 1.3. At index
    // 0, dragging 300 px right gives -0.3, which the next line reduces to -0.1.
    double at = gallery_.index() - (rightToLeft() ? -1 : 1) * dx / std::max(1, width());
    if (at < 0) at /= 3;
    else if (at > last) at = last + (at - last) / 3;
    position_ = at;
    layoutPages();
}

void AttachmentGallery::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a press recorded here, or of another button, is not the gallery's to
    // handle.
    if (!pressed_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    if (!dragging_) {
        toggleControls();
        return;
    }
    dragging_ = false;
    // A quarter of a page or a flick goes on to the next page in that direction.
    const int forward = rightToLeft() ? -1 : 1;
    // Positive means towards the next picture in either layout direction. Left to right at width
    // 1000, a drag of 300 px to the left gives 0.3 and passes the quarter; one of 100 px gives 0.1
    // and needs a speed above 400 px/s.
    const double moved = forward * -(event->position().x() - pressedAt_.x()) / std::max(1, width());
    const double flick = forward * -velocity_;
    int target = gallery_.index();
    if (moved > 0.25 || flick > 400) ++target;
    else if (moved < -0.25 || flick < -400) --target;
    // The target may lie one past either end; goTo() clamps it and slides the page back.
    goTo(target);
}

void AttachmentGallery::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange) {
        layoutPages();
        layoutControls();
        // The dots mirror themselves while painting, so they need a repaint even when their place
        // and size stay the same.
        dots_->update();
    }
}

void AttachmentGallery::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brings pages and controls to the current size before the first paint, and taking the focus
    // below makes the keys work at once.
    layoutPages();
    layoutControls();
    setFocus(Qt::OtherFocusReason);
}

}  // namespace orvo
