#pragma once

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace orvo {

// One dialog, bottom sheet or side sheet over a window: a dimming barrier across the whole window
// and the panel's surface. Routes stack in the order they open; the newest is on top and holds the
// keyboard (focus stays among its controls; nothing under the barrier can take it). A route hands
// its result to whoever awaits it the moment it closes, then plays its exit and deletes itself.
class PanelRoute : public QWidget {
    Q_OBJECT
public:
    enum class Form {
        Dialog,       // centred, 24 px from the window's edges
        BottomSheet,  // anchored to the bottom edge, across the width
        SideSheet     // anchored to the right edge, full height
    };
    static constexpr double kBarrierOpacity = 0.54;

    PanelRoute(QWidget* window, Form form);
    ~PanelRoute() override;

    // A route for a full-window viewer (pictures, films, documents): a dialog that fills all the
    // room the window leaves it, whatever its content asks, on `surface`, with square corners
    // over a barrier that turns opaque black as it opens (nothing of the page shows round it).
    static PanelRoute* viewer(QWidget* window, const QColor& surface);

    Form form() const { return form_; }
    // The widget inside the surface (the route takes ownership).
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    QWidget* surface() const { return surface_; }

    // Tapping the barrier closes the route (and so does Esc, unless setEscapeAllowed says otherwise).
    void setDismissible(bool on) { dismissible_ = on; }
    // `content` (in a route's surface) holds input: while it shows, a tap on the barrier does not
    // close its route, which closes by its own buttons or Esc instead.
    static void markHoldsInput(QWidget* content);
    // Whether content on show in the surface holds input.
    bool holdsInput() const;
    bool isDismissible() const { return dismissible_; }
    // A bottom sheet can be dragged down to close it.
    void setEnableDrag(bool on) { enableDrag_ = on; }
    // Decides whether Esc closes the route at the moment it is pressed (default: dismissible).
    void setEscapeAllowed(std::function<bool()> allowed) { escapeAllowed_ = std::move(allowed); }
    // Surface fill; nothing (or fully transparent) leaves the surface unpainted.
    void setSurfaceColor(std::optional<QColor> color);
    std::optional<QColor> surfaceColor() const { return surfaceColor_; }
    void setCornerRadius(double radius) { radius_ = radius; }
    // Dialog limits.
    void setMaxWidth(double width) { maxWidth_ = width; }
    void setMaxHeightFactor(double factor) { maxHeightFactor_ = factor; }
    void setMaxHeight(int height) { maxHeight_ = height; }
    // A dialog takes its greatest size instead of its content's.
    void setFillsArea(bool on) { fillsArea_ = on; }
    // Where a dialog sits vertically: -1 top, 0 centre, 1 bottom.
    void setVerticalAlignment(double alignment) { alignY_ = alignment; }
    void setBarrierOpacity(double opacity) { barrierOpacity_ = opacity; }
    // Side sheet width before the 90 % cut; bottom sheet: whether it may take the full height.
    void setSheetWidth(double width) { sheetWidth_ = width; }
    void setFullHeight(bool on) { fullHeight_ = on; }
    void setTransitions(int enterMs, int exitMs);

    // Shows the route above everything else in the window.
    void open();
    // Closes it with `result` (nothing: dismissed). Later calls do nothing.
    void close(std::optional<QVariant> result = std::nullopt);
    bool isClosing() const { return closing_; }
    std::optional<QVariant> result() const { return result_; }

    // Completes with the route's result when it closes.
    QCoro::Task<std::optional<QVariant>> waitClosed();
    // Completes once the route has closed and played its exit: it is off the screen (and about to
    // be deleted). What changes the page under a panel waits for this, so the panel never moves
    // over the next page.
    QCoro::Task<void> waitGone();

    // The page a route opens over in `window` (null: none). A route belongs to that page and
    // closes when the page goes. The router provides it while it runs.
    using PageLookup = std::function<QWidget*(const QWidget* window)>;
    static void setPageLookup(PageLookup lookup);
    // The page shown in `window`, as the lookup finds it (null: none, or no lookup). An overlay
    // that is no route (a full-screen view) closes with this page as a route does.
    static QWidget* pageOf(const QWidget* window);

    // The route that holds `widget`, if any.
    static PanelRoute* of(const QWidget* widget);
    // Open routes of `window`, oldest first (closing ones excluded).
    static QList<PanelRoute*> routesOf(const QWidget* window);
    static PanelRoute* topOf(const QWidget* window);

    // Where the surface goes for the current window size.
    QRect surfaceGeometry() const;
    // Re-places the surface after its content changed size.
    void relayout();

signals:
    // Emitted once, when the route closes (before its exit transition).
    void closed(QVariant result, bool hasResult);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab go round the controls of this panel only.
    bool focusNextPrevChild(bool next) override;

private:
    // Who waits for the route to close, and what it closed with.
    struct CloseState {
        bool done = false;
        std::optional<QVariant> result;
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct CloseAwaiter {
        std::shared_ptr<CloseState> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
        std::optional<QVariant> await_resume() const { return state->result; }
    };
    void finishWaiters();
    // The barrier's accessible name: the dismissal, when a press on it dismisses.
    void nameBarrier();
    // Resumes the waiters of `state` in the next turn of the event loop.
    static void release(CloseState& state, const std::optional<QVariant>& result);
    // The top route holds the keyboard: focus that lands under it comes back into it (an overlay
    // raised over it keeps its own).
    void keepFocus(QWidget* now);
    QList<QWidget*> tabChain() const;
    void setProgress(double progress);
    void finishExit();

    QPointer<QWidget> window_;
    QMetaObject::Connection focusWatch_;
    Form form_;
    QWidget* surface_;
    QPointer<QWidget> content_;
    bool dismissible_ = true;
    bool enableDrag_ = true;
    std::function<bool()> escapeAllowed_;
    std::optional<QColor> surfaceColor_;
    double radius_ = 20;
    double maxWidth_ = 640;
    double maxHeightFactor_ = 0.9;
    int maxHeight_ = QWIDGETSIZE_MAX;
    double alignY_ = 0;
    double barrierOpacity_ = kBarrierOpacity;
    double sheetWidth_ = 380;
    bool fullHeight_ = true;
    bool fillsArea_ = false;
    int enterMs_ = 150;
    int exitMs_ = 150;
    double progress_ = 0;  // 0 hidden, 1 in place
    QVariantAnimation* transition_ = nullptr;
    bool closing_ = false;
    bool emitted_ = false;
    std::shared_ptr<CloseState> closeState_ = std::make_shared<CloseState>();
    std::shared_ptr<CloseState> goneState_ = std::make_shared<CloseState>();
    std::optional<QVariant> result_;
    // Dragging a bottom sheet.
    std::optional<int> dragStartY_;
    int dragOffset_ = 0;
};

}  // namespace orvo
