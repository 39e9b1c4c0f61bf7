#include "ui/panel_route.h"

#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/accessibility.h"
#include "ui/notice_room.h"
#include "ui/type_ahead.h"
#include "ui/style.h"
#include "ui/toast_card.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <utility>
#include <QCoreApplication>
#include <QMetaObject>

namespace orvo {

namespace {

// What had the keyboard when a panel opened (the card or button that opened it), kept by the
// panel: a panel dismissed without an answer gives the keyboard back to it.
class PanelOpener : public QObject {
public:
    PanelOpener(QWidget* widget, QObject* panel) : QObject(panel), widget(widget) { setObjectName(QStringLiteral("orvoPanelOpener")); }
    QPointer<QWidget> widget;
};


constexpr int kDialogInset = 24;
constexpr int kSheetTopGap = 8;

// Fades a dialog in and out over what lies beneath. What the surface shows is drawn once, when the
// fade starts, and that picture is laid over at each step: the surface's own changes meanwhile (a
// spinner, a list arriving) would otherwise draw all of it again off screen at every step. They show
// once the fade is over and the effect removed; a change of the surface's size takes a new picture.
class FadeEffect : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;
    void setOpacity(double opacity)
    {
        if (opacity == opacity_) return;
        opacity_ = opacity;
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        if (picture_.isNull()) picture_ = sourcePixmap(Qt::LogicalCoordinates, &offset_, QGraphicsEffect::PadToEffectiveBoundingRect);
        painter->save();
        painter->setOpacity(painter->opacity() * opacity_);
        painter->drawPixmap(offset_, picture_);
        painter->restore();
    }
    void sourceChanged(ChangeFlags flags) override
    {
        if (flags & SourceBoundingRectChanged) picture_ = QPixmap();
    }

private:
    double opacity_ = 1.0;
    QPixmap picture_;
    QPoint offset_;
};

// The panel's surface: paints its fill with the route's corners and lays out the content.
class PanelSurface : public QWidget {
public:
    PanelSurface(PanelRoute* route, QWidget* parent) : QWidget(parent), route_(route)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    QColor fill;
    bool painted = false;
    double radius = 20;
    Qt::Edges roundedEdges = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        QRectF r = rect();
        if (route_->form() == PanelRoute::Form::Dialog) {
            path.addRoundedRect(r, radius, radius);
        } else if (route_->form() == PanelRoute::Form::BottomSheet) {
            // Rounded top corners only.
            path.addRoundedRect(r.adjusted(0, 0, 0, radius), radius, radius);
            path = path.intersected([&] {
                QPainterPath clip;
                clip.addRect(r);
                return clip;
            }());
        } else {
            path.addRect(r);
        }
        p.fillPath(path, fill);
    }

private:
    PanelRoute* route_;
};

// Set on content that holds input (a form, a flow's step): see PanelRoute::markHoldsInput.
constexpr const char* kHoldsInput = "orvoHoldsInput";

PanelRoute::PageLookup& pageLookup()
{
    static PanelRoute::PageLookup lookup;
    return lookup;
}

QList<QPointer<PanelRoute>>& allRoutes()
{
    static QList<QPointer<PanelRoute>> routes;
    return routes;
}

}  // namespace

PanelRoute::PanelRoute(QWidget* window, Form form) : QWidget(window), window_(window), form_(form)
{
    setAttribute(Qt::WA_NoSystemBackground);
    // The panel holds the keyboard itself while none of its controls has it (Tab goes into it):
    // nothing is chosen then, so the focus ring shows round nothing, least of all round the panel.
    setFocusPolicy(Qt::StrongFocus);
    setProperty("ownFocusLook", true);
    surface_ = new PanelSurface(this, this);
    // A screen reader meets the surface as a dialog named by its title, and the barrier around it
    // by what a press on it does.
    setAccessibleRole(surface_, QAccessible::Dialog);
    setAccessibleRole(this, QAccessible::Pane);
    // Content whose size changes (a list that has loaded) asks its surface for a new layout.
    surface_->installEventFilter(this);
    if (form == Form::SideSheet) setTransitions(250, 250);
    if (form == Form::BottomSheet) setTransitions(250, 200);
    allRoutes().append(this);
    window->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocus(now); });
    hide();
}

PanelRoute* PanelRoute::viewer(QWidget* window, const QColor& surface)
{
    auto* route = new PanelRoute(window, Form::Dialog);
    route->setMaxWidth(QWIDGETSIZE_MAX);
    route->setMaxHeightFactor(1.0);
    route->setFillsArea(true);
    route->setSurfaceColor(surface);
    route->setCornerRadius(0);
    // Opaque once open: the page does not show through the margin round the surface.
    route->setBarrierOpacity(1.0);
    return route;
}

PanelRoute::~PanelRoute()
{
    disconnect(focusWatch_);
    allRoutes().removeAll(this);
    allRoutes().removeAll(nullptr);
    if (!emitted_) {
        emitted_ = true;
        emit closed(result_.value_or(QVariant()), result_.has_value());
    }
    finishWaiters();
    release(*goneState_, result_);
}

QList<QWidget*> PanelRoute::tabChain() const
{
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || chain.contains(w)) continue;
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) chain.append(w);
    }
    return chain;
}

bool PanelRoute::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = tabChain();
    if (chain.isEmpty()) {
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    QWidget* focused = QApplication::focusWidget();
    while (focused && focused->focusProxy()) focused = focused->focusProxy();
    const int at = chain.indexOf(focused);
    const int count = int(chain.size());
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PanelRoute::keepFocus(QWidget* now)
{
    if (!now || closing_ || !isVisible() || now == this || isAncestorOf(now)) return;
    if (now->window() != window_ || topOf(window_) != this) return;
    // An overlay raised over the panel in the same window (a full-screen view opened from the
    // panel) keeps the keyboard it takes: it is what the person sees on top.
    QWidget* layer = now;
    while (layer->parentWidget() && layer->parentWidget() != window_) layer = layer->parentWidget();
    if (layer->parentWidget() == window_) {
        const QObjectList& layers = window_->children();
        if (layers.indexOf(layer) > layers.indexOf(this)) return;
    }
    const QList<QWidget*> chain = tabChain();
    if (chain.isEmpty()) setFocus(Qt::OtherFocusReason);
    else chain.first()->setFocus(Qt::OtherFocusReason);
}

void PanelRoute::finishWaiters()
{
    release(*closeState_, result_);
}

void PanelRoute::release(CloseState& state, const std::optional<QVariant>& result)
{
    if (state.done) return;
    state.done = true;
    state.result = result;
    // Waiters go on in the next turn of the event loop, never inside close(), the exit or the
    // destructor.
    for (std::coroutine_handle<> waiter : std::exchange(state.waiters, {}))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

void PanelRoute::setContent(QWidget* content)
{
    if (content_) content_->deleteLater();
    content_ = content;
    if (content) surface_->layout()->addWidget(content);
    relayout();
}

void PanelRoute::setSurfaceColor(std::optional<QColor> color)
{
    if (color && color->alpha() == 0) color.reset();
    surfaceColor_ = color;
    auto* s = static_cast<PanelSurface*>(surface_);
    s->painted = color.has_value();
    if (color) s->fill = *color;
    s->update();
}

void PanelRoute::setTransitions(int enterMs, int exitMs)
{
    enterMs_ = enterMs;
    exitMs_ = exitMs;
}

void PanelRoute::setPageLookup(PageLookup lookup) { pageLookup() = std::move(lookup); }

QWidget* PanelRoute::pageOf(const QWidget* window) { return pageLookup() && window ? pageLookup()(window) : nullptr; }

PanelRoute* PanelRoute::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* route = qobject_cast<PanelRoute*>(const_cast<QWidget*>(w))) return route;
    return nullptr;
}

QList<PanelRoute*> PanelRoute::routesOf(const QWidget* window)
{
    QList<PanelRoute*> out;
    for (const auto& r : allRoutes())
        if (r && !r->closing_ && r->window_ == window) out.append(r);
    return out;
}

PanelRoute* PanelRoute::topOf(const QWidget* window)
{
    const auto routes = routesOf(window);
    return routes.isEmpty() ? nullptr : routes.last();
}

QRect PanelRoute::surfaceGeometry() const
{
    // The panel stands above the notices' lane (ui/notice_room.h), which never changes: a dialog
    // stays where it is while notices come and go.
    const QRect area = rect();
    QWidget* c = content_;
    auto heightFor = [c](int w) {
        if (!c) return 0;
        if (c->hasHeightForWidth()) return c->heightForWidth(w);
        return c->sizeHint().height();
    };
    switch (form_) {
    case Form::Dialog: {
        const QRect avail = area.adjusted(kDialogInset, kDialogInset, -kDialogInset, -kDialogInset);
        const int w = qMax(0, qMin(int(maxWidth_), avail.width()));
        const int maxH = qMin(qMin(int(maxHeightFactor_ * area.height()), avail.height()), maxHeight_);
        const int h = fillsArea_ ? maxH : qBound(qMin(maxH, 48), heightFor(w), maxH);
        const int y = avail.y() + int((avail.height() - h) * (alignY_ + 1.0) / 2.0);
        return QRect(avail.x() + (avail.width() - w) / 2, y, w, h);
    }
    case Form::BottomSheet: {
        const int w = area.width();
        const int maxH = fullHeight_ ? area.height() - kSheetTopGap : area.height() * 9 / 16;
        const int h = qBound(qMin(maxH, 48), heightFor(w), maxH);
        const int y = area.height() - int(h * progress_) + dragOffset_;
        return QRect(0, y, w, h);
    }
    case Form::SideSheet: {
        const int w = int(qMin(sheetWidth_, 0.9 * area.width()));
        return QRect(area.width() - int(w * progress_), 0, w, area.height());
    }
    }
    return {};
}

void PanelRoute::relayout()
{
    // Notices keep a lane of the window to themselves (ui/notice_room.h): the panel takes the rest.
    if (window_) setGeometry(NoticeRoom::contentArea(window_));
    surface_->setGeometry(surfaceGeometry());
    auto* s = static_cast<PanelSurface*>(surface_);
    s->radius = form_ == Form::SideSheet ? 0 : radius_;
}

void PanelRoute::markHoldsInput(QWidget* content)
{
    if (content) content->setProperty(kHoldsInput, true);
}

bool PanelRoute::holdsInput() const
{
    for (const QWidget* w : surface_->findChildren<QWidget*>())
        if (w->property(kHoldsInput).toBool() && w->isVisible()) return true;
    return false;
}

void PanelRoute::nameBarrier()
{
    // A name its owner gave the route stays.
    if (!accessibleName().isEmpty() && accessibleName() != property("orvoBarrierName").toString()) return;
    const QString name = dismissible_ ? orvo::tr(QStringLiteral("Dismiss")) : QString();
    setProperty("orvoBarrierName", name);
    setAccessibleName(name);
}

void PanelRoute::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) nameBarrier();
    QWidget::changeEvent(event);
}

void PanelRoute::open()
{
    nameBarrier();
    // A panel belongs to the page it opened over: when that page leaves (sign-out, a role switch,
    // another page), the panel goes with it.
    if (pageLookup() && window_) {
        if (QWidget* page = pageOf(window_)) connect(page, &QObject::destroyed, this, [this] { close(); });
    }
    relayout();
    show();
    raise();
    // A toast shown before the panel (the reason a step came back, say) stays readable above its
    // barrier until it ends: toasts are the window's topmost notices.
    if (window_)
        for (ToastCard* toast : window_->findChildren<ToastCard*>(Qt::FindDirectChildrenOnly)) toast->raise();
    if (QWidget* focused = QApplication::focusWidget();
        focused && focused != this && !isAncestorOf(focused) && window_ && focused->window() == window_->window())
        new PanelOpener(focused, this);
    setFocus(Qt::OtherFocusReason);
    const int ms = Motion::duration(enterMs_);
    if (ms <= 0) {
        setProgress(1.0);
        return;
    }
    setProgress(0.0);
    transition_ = new QVariantAnimation(this);
    transition_->setDuration(ms);
    transition_->setEasingCurve(QEasingCurve::OutCubic);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    connect(transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toDouble()); });
    transition_->start(QAbstractAnimation::DeleteWhenStopped);
}

void PanelRoute::setProgress(double progress)
{
    progress_ = progress;
    if (form_ == Form::Dialog) {
        if (progress >= 1.0) {
            surface_->setGraphicsEffect(nullptr);
        } else {
            auto* effect = dynamic_cast<FadeEffect*>(surface_->graphicsEffect());
            if (!effect) {
                effect = new FadeEffect(surface_);
                surface_->setGraphicsEffect(effect);
            }
            effect->setOpacity(progress);
        }
    }
    surface_->setGeometry(surfaceGeometry());
    update();
}

void PanelRoute::close(std::optional<QVariant> result)
{
    if (closing_) return;
    closing_ = true;
    result_ = std::move(result);
    // An answer often opens what comes next (a flow's step, a page): keys typed meanwhile wait
    // for its field.
    if (result_ && window_) TypeAhead::wait(window_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
    // Dismissed (Esc, a press beside it, its close button): the keyboard goes back to what opened
    // the panel, so that a walk with the keyboard goes on from there. An answer leaves it to what
    // comes next, and a panel above this one keeps the keyboard it has.
    auto* opener = dynamic_cast<PanelOpener*>(findChild<QObject*>(QStringLiteral("orvoPanelOpener"), Qt::FindDirectChildrenOnly));
    if (QWidget* now = QApplication::focusWidget(); !result_ && opener && opener->widget && opener->widget->isVisible() &&
                                                    opener->widget->isEnabled() && (!now || now == this || isAncestorOf(now)))
        opener->widget->setFocus(Qt::OtherFocusReason);
    emitted_ = true;
    finishWaiters();
    QPointer<PanelRoute> self(this);
    emit closed(result_.value_or(QVariant()), result_.has_value());
    if (!self) return;
    const int ms = Motion::duration(exitMs_);
    if (ms <= 0) {
        finishExit();
        return;
    }
    auto* exit = new QVariantAnimation(this);
    exit->setDuration(ms);
    exit->setEasingCurve(QEasingCurve::InCubic);
    exit->setStartValue(progress_);
    exit->setEndValue(0.0);
    connect(exit, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toDouble()); });
    connect(exit, &QVariantAnimation::finished, this, &PanelRoute::finishExit);
    exit->start(QAbstractAnimation::DeleteWhenStopped);
}

void PanelRoute::finishExit()
{
    hide();
    deleteLater();
    release(*goneState_, result_);
}

QCoro::Task<void> PanelRoute::waitGone()
{
    // Like waitClosed, the state outlives the route.
    std::shared_ptr<CloseState> state = goneState_;
    CloseAwaiter awaiter{state};
    co_await awaiter;
}

QCoro::Task<std::optional<QVariant>> PanelRoute::waitClosed()
{
    // The state outlives the route, so a waiter also hears of a route that was destroyed.
    std::shared_ptr<CloseState> state = closeState_;
    CloseAwaiter awaiter{state};
    co_return co_await awaiter;
}

void PanelRoute::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ShellStyle::withAlpha(ShellStyle::tokens().scrim, barrierOpacity_ * qBound(0.0, progress_, 1.0)));
}

void PanelRoute::mousePressEvent(QMouseEvent* event)
{
    if (!surface_->geometry().contains(event->position().toPoint()) && dismissible_ && !holdsInput()) {
        close();
        return;
    }
    event->accept();
}

bool PanelRoute::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == surface_) {
        // The surface is placed by hand: it follows its content's new size within the panel's limits.
        if (event->type() == QEvent::LayoutRequest && !closing_) relayout();
        return false;
    }
    if (watched == window_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange) {
            relayout();
        } else if (event->type() == QEvent::KeyPress && !closing_ && topOf(window_) == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                const bool allowed = escapeAllowed_ ? escapeAllowed_() : dismissible_;
                if (allowed) close();
                return true;
            }
            // With no control focused the window gets Tab itself: it goes into this panel, never
            // to what lies under the barrier.
            if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier))
                return focusNextPrevChild(false);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) return focusNextPrevChild(true);
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvo
