#pragma once

#include "core/off_thread.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <limits>
#include <utility>

namespace orvo {

// A list model whose rows are plain values with an id (no pixmap or object: they may be freed on a
// worker), made equal to a new list in place: rows of the same id that did not change stay as they
// are, changed ones report dataChanged, others are inserted, moved or removed one by one. A view
// keeps its selection, current row and scroll position across a reload, and only what changed is
// laid out and painted again. A first fill or an emptying happens in one reset. `idOf(row)` names
// a row; rows compare with operator==.
template <typename Row>
class InPlaceListModel : public QAbstractListModel {
public:
    // What the last setRows changed.
    struct Changes {
        int inserted = 0, removed = 0, moved = 0, changed = 0;
        bool operator==(const Changes&) const = default;
    };

    // Rows of a list that scrolls by the thousand are many small values: freed with the model on
    // the window's thread (a page that leaves, a sign-out), they held it for a long turn. A worker
    // frees them (core/off_thread.h); a few go at once.
    static constexpr qsizetype kFreedOnAWorkerFrom = 64;

    using QAbstractListModel::QAbstractListModel;
    ~InPlaceListModel() override
    {
        if (rows_.size() >= kFreedOnAWorkerFrom) freeOffThread(std::exchange(rows_, {}));
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    const QList<Row>& rows() const { return rows_; }
    const Row& rowAt(int row) const { return rows_.at(row); }
    const Changes& lastChanges() const { return changes_; }

    // `mostMoves`: when more rows than this would move or come in one at a time (rows that follow
    // each other in `target` but did not before), one reset makes them all instead.
    void setRows(const QList<Row>& target, int mostMoves = std::numeric_limits<int>::max())
    {
        changes_ = {};
        if (rows_.isEmpty() || target.isEmpty()) {
            if (rows_.isEmpty() && target.isEmpty()) return;
            resetRows(target);
            return;
        }
        if (changedInPlace(target)) return;
        QSet<QString> wanted;
        wanted.reserve(target.size());
        for (const Row& r : target) wanted.insert(idOf(r));
        if (mostMoves < std::numeric_limits<int>::max()) {
            QHash<QString, int> before;
            before.reserve(rows_.size());
            for (int i = 0; i < rows_.size(); ++i) before.insert(idOf(rows_.at(i)), i);
            int breaks = 0;
            for (qsizetype i = 0; i < target.size() && breaks <= mostMoves; ++i) {
                const int at = before.value(idOf(target.at(i)), -1);
                if (at < 0 || (i > 0 && at != before.value(idOf(target.at(i - 1)), -2) + 1)) ++breaks;
            }
            if (breaks > mostMoves) {
                resetRows(target);
                return;
            }
        }
        // Rows that leave, from the bottom up, in runs of neighbours.
        for (int row = int(rows_.size()) - 1; row >= 0;) {
            if (wanted.contains(idOf(rows_.at(row)))) {
                --row;
                continue;
            }
            int first = row;
            while (first > 0 && !wanted.contains(idOf(rows_.at(first - 1)))) --first;
            beginRemoveRows({}, first, row);
            rows_.remove(first, row - first + 1);
            endRemoveRows();
            changes_.removed += row - first + 1;
            row = first - 1;
        }
        // Where each id still held sits now (kept up to date below only for what moves).
        QHash<QString, int> position;
        position.reserve(rows_.size());
        for (int i = 0; i < rows_.size(); ++i) position.insert(idOf(rows_.at(i)), i);
        for (int i = 0; i < target.size(); ++i) {
            const Row& want = target.at(i);
            const QString id = idOf(want);
            if (i < rows_.size() && idOf(rows_.at(i)) == id) {
                replaceIfChanged(i, want);
                continue;
            }
            int from = -1;
            if (position.contains(id)) {
                // Rows before i are settled, so a held row sits after i.
                for (int j = i + 1; j < rows_.size(); ++j)
                    if (idOf(rows_.at(j)) == id) {
                        from = j;
                        break;
                    }
            }
            if (from >= 0) {
                beginMoveRows({}, from, from, {}, i);
                rows_.move(from, i);
                endMoveRows();
                ++changes_.moved;
                replaceIfChanged(i, want);
            } else {
                // A run of new rows goes in at once.
                int last = i;
                while (last + 1 < target.size() && !position.contains(idOf(target.at(last + 1)))) ++last;
                beginInsertRows({}, i, last);
                rows_.insert(i, last - i + 1, Row());
                for (int k = i; k <= last; ++k) rows_[k] = target.at(k);
                endInsertRows();
                changes_.inserted += last - i + 1;
                i = last;
            }
        }
    }

    // Replaces every row in one reset: cheaper than one change at a time when most rows come, go or
    // move (a typed search over thousands of rows).
    void resetRows(const QList<Row>& target)
    {
        changes_ = {};
        beginResetModel();
        changes_.inserted = int(target.size());
        changes_.removed = int(rows_.size());
        rows_ = target;
        endResetModel();
    }

protected:
    virtual QString idOf(const Row& row) const = 0;
    // Row `i` becomes `want`, a row of the same id (dataChanged when it differs).
    void replaceRow(int i, const Row& want)
    {
        changes_ = {};
        replaceIfChanged(i, want);
    }

private:
    // The two commonest changes, found without hashing every id: the same rows in the same order
    // (some changed), or one row that moved (a live change that puts it first). False for others.
    bool changedInPlace(const QList<Row>& target)
    {
        if (target.size() != rows_.size()) return false;
        const int n = int(rows_.size());
        int first = 0, last = n - 1;
        while (first < n && sameId(rows_.at(first), target.at(first))) ++first;
        if (first == n) {
            for (int i = 0; i < n; ++i) replaceIfChanged(i, target.at(i));
            return true;
        }
        while (last > first && sameId(rows_.at(last), target.at(last))) --last;
        // Up from `last` to `first`: target[first] is rows_[last], the rows between shifted down by
        // one; or down from `first` to `last`.
        const auto shifted = [&](int from, int to, int by) {
            for (int i = from; i <= to; ++i)
                if (!sameId(target.at(i), rows_.at(i + by))) return false;
            return true;
        };
        int from = -1, to = -1;
        if (sameId(target.at(first), rows_.at(last)) && shifted(first + 1, last, -1)) {
            from = last;
            to = first;
        } else if (sameId(target.at(last), rows_.at(first)) && shifted(first, last - 1, 1)) {
            from = first;
            to = last;
        } else {
            return false;
        }
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        rows_.move(from, to);
        endMoveRows();
        ++changes_.moved;
        for (int i = 0; i < n; ++i) replaceIfChanged(i, target.at(i));
        return true;
    }

    bool sameId(const Row& a, const Row& b) const
    {
        const QString x = idOf(a), y = idOf(b);
        return x.isSharedWith(y) || x == y;
    }

    void replaceIfChanged(int i, const Row& want)
    {
        const bool changed = !(rows_.at(i) == want);
        // An equal row is taken as well: the newest copy, whose parts the next list shares.
        rows_[i] = want;
        if (!changed) return;
        emit dataChanged(index(i), index(i));
        ++changes_.changed;
    }

    QList<Row> rows_;
    Changes changes_;
};

}  // namespace orvo
