#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace orvo {

// One dot per badge, the one in front drawn as a wider bar: the row under the drawer's badges card
// and under the badges page's pager, each with its own sizes and colours.
class BadgeDots : public QWidget {
public:
    struct Look {
        int currentWidth;  // the bar of the badge in front
        int size;          // the other dots' width and every dot's height
        int gap;
        std::function<QColor()> current;  // read at paint time: the theme may change
        std::function<QColor()> other;
    };
    BadgeDots(Look look, QWidget* parent = nullptr);

    void setPages(int count, int current);
    int count() const { return count_; }
    int current() const { return current_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    int count_ = 0;
    int current_ = 0;
};

}  // namespace orvo
