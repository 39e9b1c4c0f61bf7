#include "ui/rows_ahead.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace orvo {

RowsAhead::RowsAhead(QAbstractItemView* view, std::function<bool(int row)> paintRow)
    : QObject(view), view_(view), paintRow_(std::move(paintRow))
{
    view_->viewport()->installEventFilter(this);
}

bool RowsAhead::changesRows(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange: return true;
    default: return false;
    }
}

RowsAhead::Sight RowsAhead::sight() const
{
    const QRect area = view_->viewport()->visibleRegion().boundingRect();
    if (area.isEmpty() || !view_->model()) return {};
    const QModelIndex top = view_->indexAt(area.topLeft() + QPoint(1, 1));
    return {top.isValid() ? top.row() : -1, area};
}

QScrollBar* RowsAhead::heldBar() const
{
    for (QWidget* w = view_; w; w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                if (bar && bar->isSliderDown()) return bar;
        }
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool RowsAhead::mayMakeInPaint(int row)
{
    if (inPaint_ < 0) return true;
    if (inPaint_ > 0) {
        --inPaint_;
        return true;
    }
    owed_.insert(row);
    queue();
    return false;
}

bool RowsAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == view_->viewport()) {
        const Sight now = sight();
        // The list moved (in a page that scrolls, or by its own scroll bar) under a viewport of the
        // same size since the last frame: it scrolls.
        const int offset = view_->verticalScrollBar()->value();
        const bool scrolls = painted_.top >= 0 && now.area.size() == painted_.area.size()
                             && (now.area.topLeft() != painted_.area.topLeft() || offset != paintedOffset_);
        inPaint_ = scrolls || held() ? kScrollFramePictures : -1;
        painted_ = now;
        paintedOffset_ = offset;
        // After this frame, when other rows are in sight than at the last round.
        if (!queued_ && now.top >= 0 && !(now == done_) && !(held() && now == held_)) queue();
    }
    return QObject::eventFilter(watched, event);
}

void RowsAhead::queue()
{
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, &RowsAhead::round);
}

void RowsAhead::round()
{
    queued_ = false;
    const Sight now = sight();
    QScrollBar* bar = heldBar();
    // Once the bar is let go, the rows around those in sight.
    if (bar) connect(bar, &QAbstractSlider::sliderReleased, this, &RowsAhead::queue, Qt::UniqueConnection);
    if (!view_->isVisible() || now.top < 0) {
        owed_.clear();
        return;
    }
    if (owed_.isEmpty() && (now == done_ || (bar && now == held_))) return;
    const int rows = view_->model()->rowCount();
    const int pitch = std::max(1, view_->visualRect(view_->model()->index(now.top, 0)).height());
    const int screen = now.area.height() / pitch + 1;
    const int lastInSight = std::min(rows - 1, now.top + screen);
    // A row painted plainly that left sight is painted anew when it comes back.
    for (auto it = owed_.begin(); it != owed_.end();) it = (*it < now.top || *it > lastInSight) ? owed_.erase(it) : std::next(it);
    // The rows in sight first, then (no bar held) a screen below and a screen above.
    QList<int> order;
    for (int row = now.top; row <= lastInSight; ++row) order << row;
    if (!bar) {
        for (int row = lastInSight + 1; row <= std::min(rows - 1, now.top + 2 * screen); ++row) order << row;
        for (int row = now.top - 1; row >= std::max(0, now.top - screen); --row) order << row;
    }
    QElapsedTimer spent;
    spent.start();
    for (qsizetype i = 0; i < order.size(); ++i) {
        const int row = order.at(i);
        if (!paintRow_(row)) return;
        if (owed_.remove(row)) view_->viewport()->update(view_->visualRect(view_->model()->index(row, 0)));
        if (spent.elapsed() >= kSliceMs && i + 1 < order.size()) {
            // The rest in the next turn; the rows already made are found again at once.
            queue();
            return;
        }
    }
    if (bar) held_ = now;
    else done_ = now;
}

}  // namespace orvo
