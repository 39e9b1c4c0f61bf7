#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

namespace orvo {

// A list model whose rows are plain values with an id, made equal to a new list in place: rows of
// the same id that did not change stay as they are, changed ones report dataChanged, others are
// inserted, moved or removed one by one. A view keeps its selection, current row and scroll
// position across a reload, and only what changed is laid out and painted again. A first fill or
// an emptying happens in one reset. `idOf(row)` names a row; rows compare with operator==.
template <typename Row>
class InPlaceListModel : public QAbstractListModel {
public:
    // What the last setRows changed.
    struct Changes {
        int inserted = 0, removed = 0, moved = 0, changed = 0;
        bool operator==(const Changes&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    const QList<Row>& rows() const { return rows_; }
    const Row& rowAt(int row) const { return rows_.at(row); }
    const Changes& lastChanges() const { return changes_; }

    void setRows(const QList<Row>& target)
    {
        changes_ = {};
        if (rows_.isEmpty() || target.isEmpty()) {
            if (rows_.isEmpty() && target.isEmpty()) return;
            beginResetModel();
            changes_.inserted = int(target.size());
            changes_.removed = int(rows_.size());
            rows_ = target;
            endResetModel();
            return;
        }
        QSet<QString> wanted;
        wanted.reserve(target.size());
        for (const Row& r : target) wanted.insert(idOf(r));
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

protected:
    virtual QString idOf(const Row& row) const = 0;

private:
    void replaceIfChanged(int i, const Row& want)
    {
        if (rows_.at(i) == want) return;
        rows_[i] = want;
        emit dataChanged(index(i), index(i));
        ++changes_.changed;
    }

    QList<Row> rows_;
    Changes changes_;
};

}  // namespace orvo
