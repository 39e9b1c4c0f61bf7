#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractScrollArea;

namespace orvo {

// The cards of a long list page, one under the other, each as wide as the column and as tall as it
// asks. Unlike a box layout, adding cards places only the new ones and grows the column once,
// whatever it already holds, so that each slice of a list costs the same to add. When the column's
// width changes, the cards the scroll area shows (and a screen's height either side) take the new
// width at once and the others as they scroll into view; a column outside a scroll area gives it to
// every card.
class CardColumn : public QWidget {
public:
    explicit CardColumn(QWidget* parent = nullptr);

    void setSpacing(int pixels);
    int spacing() const { return spacing_; }
    // The scroll area whose viewport shows the column.
    void setScrollArea(QAbstractScrollArea* area);

    // Adds a card at the end; the column becomes its parent.
    void addCard(QWidget* card);
    // Adds the cards `make(0)` .. `make(count - 1)` at the end, a few now and a few at each turn of
    // the event loop after that (page_states::kCardsPerSlice): a card takes milliseconds to make.
    // A later fill() or clear() ends what an earlier fill has left to add. `done` runs in the turn
    // that adds the last card (at once for none), unless a later fill or clear ended this one.
    void fill(qsizetype count, std::function<QWidget*(qsizetype)> make, std::function<void()> done = {});
    // Hides every card at once and deletes it later.
    void clear();

    qsizetype count() const { return cards_.size(); }
    QWidget* card(qsizetype k) const { return cards_.at(k).widget; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Card {
        QWidget* widget;
        int top;
        int height;
        int minimumWidth;
    };
    int heightOf(QWidget* card) const;
    int end() const;
    // Measures the cards again from `from` on, moves those that changed, and tells the parent's
    // layout when the column's height changed.
    void remeasure(qsizetype from);
    // Gives the cards in (or near) the viewport the column's width.
    void fitShown();
    struct Filling {
        std::function<QWidget*(qsizetype)> make;
        std::function<void()> done;
    };
    void fillSlice(int round, qsizetype from, qsizetype count, std::shared_ptr<const Filling> filling);

    QList<Card> cards_;
    int spacing_ = 0;
    int minimumWidth_ = 0;
    int round_ = 0;
    bool anyHeightForWidth_ = false;
    QPointer<QAbstractScrollArea> area_;
};

}  // namespace orvo
