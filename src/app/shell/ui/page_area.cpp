#include "shell/ui/page_area.h"

#include "core/motion.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace orvo {
namespace {
constexpr int kFadeEnterMs = 220;
constexpr int kFadeLeaveMs = 300;
constexpr int kSlideMs = 300;
constexpr qreal kFadeOffset = 0.03;
constexpr const char* kEffectName = "pageTransitionEffect";

// The opacity effect the area put on a page for its transition (never one the page set itself).
QGraphicsOpacityEffect* transitionEffect(QWidget* page)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(page->graphicsEffect());
    return effect && effect->objectName() == QLatin1String(kEffectName) ? effect : nullptr;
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
        page->hide();
        page->deleteLater();
    }
    for (QWidget* page : pages)
        if (page != newTop && page != oldTop && !animations_.contains(page)) page->hide();
    if (!newTop) return;
    newTop->setGeometry(rect());
    newTop->show();
    if (!transition) {
        newTop->raise();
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
        return;
    }
    // The new page arrives above the old one, which stays still beneath it until it has arrived,
    // then goes (replaced) or hides (covered, kept alive with its state).
    newTop->raise();
    animate(newTop, true, false);
    QPointer<QWidget> beneath(oldTop);
    auto settle = [this, beneath, oldLeaves] {
        if (!beneath || top() == beneath) return;
        beneath->hide();
        if (oldLeaves) beneath->deleteLater();
    };
    if (auto* anim = animations_.value(newTop)) connect(anim, &QVariantAnimation::finished, this, settle);
    else settle();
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
        if (auto* effect = transitionEffect(page)) effect->setOpacity(shown);
    }
    page->setGeometry(QRect(QPoint(int(rtl ? -offset : offset), 0), size()));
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
    if (style_ == Style::FadeSlide && !page->graphicsEffect()) {
        auto* effect = new QGraphicsOpacityEffect(page);
        effect->setObjectName(QLatin1String(kEffectName));
        page->setGraphicsEffect(effect);
    }
    auto* anim = new QVariantAnimation(this);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(ms);
    anim->setEasingCurve(style_ == Style::Slide ? QEasingCurve::OutCubic : QEasingCurve::InOutCubic);
    animations_.insert(page, anim);
    QPointer<QWidget> guard(page);
    connect(anim, &QVariantAnimation::valueChanged, this, [this, guard, entering](const QVariant& value) {
        if (guard) place(guard, value.toReal(), entering);
    });
    connect(anim, &QVariantAnimation::finished, this, [this, guard, page, entering, leaveAfter, anim] {
        if (animations_.value(page) == anim) animations_.remove(page);
        anim->deleteLater();
        if (guard) finish(guard, entering, leaveAfter);
    });
    connect(page, &QObject::destroyed, anim, [this, page, anim] {
        if (animations_.value(page) == anim) animations_.remove(page);
        anim->stop();
        anim->deleteLater();
    });
    place(page, 0.0, entering);
    anim->start();
}

void PageArea::finish(QWidget* page, bool entering, bool leaveAfter)
{
    if (transitionEffect(page)) page->setGraphicsEffect(nullptr);
    page->setGeometry(rect());
    if (leaveAfter || !entering) {
        page->hide();
        page->deleteLater();
    }
}

void PageArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& page : pages_)
        if (page && !animations_.contains(page.data())) page->setGeometry(rect());
}

}  // namespace orvo
