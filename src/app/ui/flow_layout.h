#pragma once

#include <QLayout>
#include <QList>

namespace orvo {

// Lays its items out left to right and wraps to a new line when the next one does not fit (chips,
// tags). Right to left under a right-to-left layout direction. Its height follows its width.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Puts `widget` at `index` (at the end when out of range).
    void insertWidget(int index, QWidget* widget);
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    int horizontalSpacing() const { return hSpace_; }
    int verticalSpacing() const { return vSpace_; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // The number of lines the items take at `width`.
    int lineCount(int width) const;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply, int* lines = nullptr) const;

    QList<QLayoutItem*> items_;
    int hSpace_;
    int vSpace_;
};

}  // namespace orvo
