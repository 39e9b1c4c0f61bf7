#include "shell/ui/page_area.h"
#include "ui/focus_drop.h"

#include <QApplication>
#include <QPointer>

#include "core/memory_release.h"
#include "core/motion.h"
#include "ui/picture_blit.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace orvo {
namespace {
constexpr int kFadeEnterMs = 220;
constexpr int kFadeLeaveMs = 300;
constexpr int kSlideMs = 300;
constexpr qreal kFadeOffset = 0.03;
constexpr const char* kEffectName = "pageTransitionEffect";

// A page in a fade, painted from a picture of it: a frame of the fade blends the picture at the
// page's opacity instead of painting every widget of the page again. The picture is made at the
// page's first paint in the fade that shows it and again when its size changes; what changes on
// the page while it fades is painted into the picture once, only where it changed.
class PagePicture : public QGraphicsEffect {
public:
    explicit PagePicture(QWidget* page) : QGraphicsEffect(page), page_(page) { setObjectName(QLatin1String(kEffectName)); }

    void setOpacity(qreal opacity)
    {
        if (qFuzzyCompare(opacity_, opacity)) return;
        opacity_ = opacity;
        update();
    }
    // Whether the paints that follow are a frame of the fade: nothing on the page has changed since
    // the paint before (the area paints a change on its own before it paints a frame).
    void markFrame(bool frame) { frame_ = frame; }

protected:
    void draw(QPainter* painter) override
    {
        const bool frame = frame_;
        // Nothing of the page shows yet: its picture waits for the first frame that shows it.
        if (opacity_ <= 0.0) return;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != page_->size()
            || !qFuzzyCompare(picture_.devicePixelRatio(), ratio)) {
            QPoint offset;
            picture_ = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        } else if (!frame) {
            // Painted for a change on the page (or an exposure): that part of the picture anew.
            const QRegion clip = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
            QRegion changed = page_->rect();
            if (!clip.isEmpty()) {
                // The clip is in the device's pixels; the picture is in the page's own.
                const QTransform toPage = painter->deviceTransform().inverted();
                QRegion onPage;
                for (const QRect& r : clip) onPage += toPage.mapRect(QRectF(r)).toAlignedRect();
                changed &= onPage;
            }
            if (!changed.isEmpty()) {
                {
                    QPainter erase(&picture_);
                    erase.setCompositionMode(QPainter::CompositionMode_Clear);
                    erase.setClipRegion(changed);
                    erase.fillRect(changed.boundingRect(), Qt::transparent);
                }
                page_->render(&picture_, changed.boundingRect().topLeft(), changed, QWidget::DrawChildren);
            }
        }
        painter->save();
        painter->setOpacity(opacity_);
        drawPictureInBands(*painter, QPoint(0, 0), picture_);
        painter->restore();
    }

private:
    QWidget* page_;
    QPixmap picture_;
    qreal opacity_ = 1.0;
    bool frame_ = false;
};

// The picture the area put on a page for its transition (never an effect the page set itself).
PagePicture* transitionPicture(QWidget* page)
{
    QGraphicsEffect* effect = page ? page->graphicsEffect() : nullptr;
    return effect && effect->objectName() == QLatin1String(kEffectName) ? static_cast<PagePicture*>(effect) : nullptr;
}

// Paints `page` from a picture until dropPicture(); a page with an effect of its own paints live.
void showAsPicture(QWidget* page)
{
    if (!page->graphicsEffect()) page->setGraphicsEffect(new PagePicture(page));
}

void dropPicture(QWidget* page)
{
    if (transitionPicture(page)) page->setGraphicsEffect(nullptr);
}

// A page that leaves is hidden and deleted; once it is gone, what it held (thousands of rows, the
// replies they came from) goes back to the system (core/memory_release.h), not only the next time
// something else asks.
void letGo(QWidget* page)
{
    page->hide();
    QObject::connect(page, &QObject::destroyed, [] { memory::releaseSoon(); });
    page->deleteLater();
}

}  // namespace

PageArea::PageArea(Style style, QWidget* parent) : QWidget(parent), style_(style)
{
    setObjectName(QStringLiteral("pageArea"));
}

PageArea::~PageArea()
{
    // Transitions go before the pages: a page deleted with the area must not reach a running
    // transition's bookkeeping after the area's members are gone.
    qDeleteAll(findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly));
}

QList<QWidget*> PageArea::pages() const
{
    QList<QWidget*> out;
    for (const auto& page : pages_)
        if (page) out.append(page.data());
    return out;
}

void PageArea::setPages(const QList<QWidget*>& pages, bool backwards)
{
    QWidget* oldTop = top();
    // The keyboard was on the page that goes (or is covered): it goes where the next page's next
    // action is, not on to whatever follows in the window (the header's bell).
    // Also a page of this area that left earlier may still hold it (a field disabled while the
    // sign-in runs hands the keyboard on to the next in the window's chain: the intro page, still
    // here until its leaving transition ends).
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool keyboardHere = oldTop && focused && (focused == oldTop || isAncestorOf(focused));
    QList<QWidget*> leaving;
    for (const auto& page : pages_)
        if (page && !pages.contains(page.data())) leaving.append(page.data());

    pages_.clear();
    for (QWidget* page : pages) {
        if (page->parentWidget() != this) page->setParent(this);
        pages_.append(page);
    }
    QWidget* newTop = top();
    const bool transition = newTop && oldTop && newTop != oldTop && isVisible();

    // Pages that are neither the old nor the new top go (or hide) at once.
    for (QWidget* page : leaving) {
        if (transition && page == oldTop) continue;
        letGo(page);
    }
    for (QWidget* page : pages)
        if (page != newTop && page != oldTop && !animations_.contains(page)) page->hide();
    if (!newTop) return;
    newTop->setGeometry(rect());
    newTop->show();
    if (keyboardHere && newTop != oldTop && focused && focused != newTop && !newTop->isAncestorOf(focused)) {
        // A page that holds pages of its own (the signed-in shell after the sign-in page) hands the
        // keyboard to the page it shows, not to its header's first button (the bell).
        QWidget* entry = newTop;
        if (auto* inner = newTop->findChild<PageArea*>(); inner && inner->top()) entry = inner->top();
        focusFirstFieldSoon(entry);
    }
    if (!transition) {
        newTop->raise();
        tidyPictures();
        return;
    }

    const bool oldLeaves = leaving.contains(oldTop);
    if (backwards) {
        // The page beneath shows at once; the leaving page moves out above it.
        if (oldLeaves) {
            oldTop->raise();
            animate(oldTop, false, true);
        } else {
            newTop->raise();
            oldTop->hide();
        }
        tidyPictures();
        return;
    }
    // The new page arrives above the old one, which stays still beneath it until it has arrived,
    // then goes (replaced) or hides (covered, kept alive with its state).
    newTop->raise();
    animate(newTop, true, false);
    QPointer<QWidget> beneath(oldTop);
    auto settle = [this, beneath, oldLeaves] {
        if (!beneath || top() == beneath) return;
        if (oldLeaves) letGo(beneath);
        else beneath->hide();
    };
    if (auto* anim = animations_.value(newTop)) connect(anim, &QVariantAnimation::finished, this, settle);
    else settle();
    tidyPictures();
}

void PageArea::place(QWidget* page, qreal progress, bool entering)
{
    // progress runs 0 -> 1 towards the page's final state when entering, and away from it when leaving.
    const qreal shown = entering ? progress : 1.0 - progress;
    const int width = this->width();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    qreal offset = 0;
    if (style_ == Style::Slide) {
        offset = (1.0 - shown) * width;
    } else {
        offset = (1.0 - shown) * kFadeOffset * width;
        if (auto* picture = transitionPicture(page)) picture->setOpacity(shown);
    }
    page->setGeometry(QRect(QPoint(int(rtl ? -offset : offset), 0), size()));
}

namespace {
// Posted to the area at low priority when its fade has moved on: a frame is painted once what the
// event loop already holds (replies, layouts, the paints of changes) has been seen to.
QEvent::Type frameEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
}  // namespace

void PageArea::requestFrame()
{
    if (framePosted_) return;
    framePosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(frameEventType()), Qt::LowEventPriority);
}

bool PageArea::event(QEvent* event)
{
    if (event->type() != frameEventType()) return QWidget::event(event);
    framePosted_ = false;
    paintFrame();
    return true;
}

void PageArea::paintFrame()
{
    // What changed on the pages since the last frame is painted first, on its own (into their
    // pictures); then the frame, at once, so that nothing can change between the two: the frame
    // itself only moves and blends pictures.
    QWidget* window = this->window();
    const auto markFrame = [this](bool frame) {
        for (QObject* child : children())
            if (auto* picture = transitionPicture(qobject_cast<QWidget*>(child))) picture->markFrame(frame);
    };
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    markFrame(true);
    const QHash<QWidget*, QVariantAnimation*> running = animations_;
    for (auto it = running.cbegin(); it != running.cend(); ++it)
        place(it.key(), it.value()->currentValue().toReal(), it.value()->property("entering").toBool());
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    markFrame(false);
}

void PageArea::tidyPictures()
{
    // A page is painted from a picture while it fades (the page beneath, still, paints itself).
    for (QObject* child : children()) {
        auto* page = qobject_cast<QWidget*>(child);
        if (page && !animations_.contains(page)) dropPicture(page);
    }
    if (style_ != Style::FadeSlide) return;
    for (auto it = animations_.cbegin(); it != animations_.cend(); ++it) showAsPicture(it.key());
}

void PageArea::animate(QWidget* page, bool entering, bool leaveAfter)
{
    if (auto* running = animations_.take(page)) {
        running->stop();
        running->deleteLater();
    }
    int ms = style_ == Style::Slide ? kSlideMs : (entering ? kFadeEnterMs : kFadeLeaveMs);
    ms = Motion::duration(ms);
    if (ms <= 0) {
        finish(page, entering, leaveAfter);
        return;
    }
    auto* anim = new QVariantAnimation(this);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(ms);
    anim->setEasingCurve(style_ == Style::Slide ? QEasingCurve::OutCubic : QEasingCurve::InOutCubic);
    animations_.insert(page, anim);
    tidyPictures();
    QPointer<QWidget> guard(page);
    anim->setProperty("entering", entering);
    connect(anim, &QVariantAnimation::valueChanged, this, [this, guard, entering, anim](const QVariant& value) {
        if (!guard) return;
        if (style_ == Style::FadeSlide && anim->currentTime() > 0) requestFrame();
        else place(guard, value.toReal(), entering);
    });
    connect(anim, &QVariantAnimation::finished, this, [this, guard, page, entering, leaveAfter, anim] {
        if (animations_.value(page) == anim) animations_.remove(page);
        anim->deleteLater();
        if (guard) finish(guard, entering, leaveAfter);
        tidyPictures();
    });
    connect(page, &QObject::destroyed, anim, [this, page, anim] {
        if (animations_.value(page) == anim) animations_.remove(page);
        anim->stop();
        anim->deleteLater();
        tidyPictures();
    });
    place(page, 0.0, entering);
    anim->start();
}

void PageArea::finish(QWidget* page, bool entering, bool leaveAfter)
{
    dropPicture(page);
    page->setGeometry(rect());
    if (leaveAfter || !entering) letGo(page);
}

void PageArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A moving page takes the new size at once, where its transition has it now.
    for (const auto& page : pages_) {
        if (!page) continue;
        if (const QVariantAnimation* anim = animations_.value(page.data()))
            place(page, anim->currentValue().toReal(), anim->property("entering").toBool());
        else
            page->setGeometry(rect());
    }
}

}  // namespace orvo
