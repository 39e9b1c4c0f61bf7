#include "ui/rows_ahead.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QEvent>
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

bool RowsAhead::eventFilter(QObject* watched, QEvent* event)
{
    // After this frame, when other rows are in sight than at the last round.
    if (event->type() == QEvent::Paint && watched == view_->viewport() && !queued_) {
        const Sight now = sight();
        if (now.top >= 0 && !(now == done_)) {
            queued_ = true;
            QTimer::singleShot(0, this, &RowsAhead::round);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RowsAhead::round()
{
    queued_ = false;
    const Sight now = sight();
    if (!view_->isVisible() || now.top < 0 || now == done_) return;
    const int rows = view_->model()->rowCount();
    const int pitch = std::max(1, view_->visualRect(view_->model()->index(now.top, 0)).height());
    const int screen = now.area.height() / pitch + 1;
    const int first = std::max(0, now.top - screen);
    const int last = std::min(rows - 1, now.top + 2 * screen);
    QElapsedTimer spent;
    spent.start();
    for (int row = first; row <= last; ++row) {
        if (!paintRow_(row)) return;
        if (spent.elapsed() >= kSliceMs && row < last) {
            // The rest in the next turn; the rows already made are found again at once.
            queued_ = true;
            QTimer::singleShot(0, this, &RowsAhead::round);
            return;
        }
    }
    done_ = now;
}

}  // namespace orvo
