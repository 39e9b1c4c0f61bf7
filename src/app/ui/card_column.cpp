#include "ui/card_column.h"

#include "ui/page_states.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace orvo {

namespace {
// The most time one slice of fill() holds the window's thread before the rest waits for the next turn.
constexpr qint64 kMostSliceMs = 12;
}  // namespace

CardColumn::CardColumn(QWidget* parent) : QWidget(parent)
{
    // As tall as its cards: what is left below goes to whatever follows it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CardColumn::setSpacing(int pixels)
{
    if (pixels == spacing_) return;
    spacing_ = pixels;
    remeasure(0);
}

void CardColumn::setScrollArea(QAbstractScrollArea* area)
{
    if (area_) {
        disconnect(area_->verticalScrollBar(), nullptr, this, nullptr);
        area_->viewport()->removeEventFilter(this);
    }
    area_ = area;
    if (area_) {
        connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardColumn::fitShown);
        // A taller viewport shows cards that may not have the width yet.
        area_->viewport()->installEventFilter(this);
    }
}

bool CardColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && area_ && watched == area_->viewport()) fitShown();
    return QWidget::eventFilter(watched, event);
}

int CardColumn::heightOf(QWidget* card) const
{
    // As a box layout sizes its items.
    if (card->hasHeightForWidth()) return std::clamp(card->heightForWidth(width()), card->minimumHeight(), card->maximumHeight());
    int h = card->sizeHint().height();
    if (h < 0) h = card->height();
    const int least = card->minimumHeight() > 0 ? card->minimumHeight() : card->minimumSizeHint().height();
    return std::clamp(h, std::min(least, card->maximumHeight()), card->maximumHeight());
}

int CardColumn::end() const
{
    return cards_.isEmpty() ? 0 : cards_.constLast().top + cards_.constLast().height;
}

void CardColumn::addCard(QWidget* card)
{
    if (card->parentWidget() != this) card->setParent(this);
    // The style sheet's paddings and fonts count in its size.
    card->ensurePolished();
    const int top = cards_.isEmpty() ? 0 : end() + spacing_;
    const int minimumWidth = std::max(card->minimumWidth(), card->minimumSizeHint().width());
    cards_.append({card, top, heightOf(card), minimumWidth});
    anyHeightForWidth_ = anyHeightForWidth_ || card->hasHeightForWidth();
    minimumWidth_ = std::max(minimumWidth_, minimumWidth);
    card->setGeometry(0, top, width(), cards_.constLast().height);
    card->show();
    updateGeometry();
}

void CardColumn::fill(qsizetype count, std::function<QWidget*(qsizetype)> make, std::function<void()> done)
{
    fillSlice(++round_, 0, count, std::make_shared<const Filling>(Filling{std::move(make), std::move(done)}));
}

void CardColumn::fillSlice(int round, qsizetype from, qsizetype count, std::shared_ptr<const Filling> filling)
{
    if (round != round_) return;
    // On a busy machine a slice ends early once its cards have held the window kMostSliceMs (the
    // first card is always added).
    QElapsedTimer took;
    took.start();
    const qsizetype most = std::min(count, from + page_states::kCardsPerSlice);
    qsizetype to = from;
    while (to < most && (to == from || took.elapsed() < kMostSliceMs)) addCard(filling->make(to++));
    if (to < count) QTimer::singleShot(0, this, [this, round, to, count, filling] { fillSlice(round, to, count, filling); });
    else if (filling->done) filling->done();
}

void CardColumn::clear()
{
    ++round_;
    const QList<Card> cards = std::exchange(cards_, {});
    for (const Card& c : cards) {
        c.widget->hide();
        c.widget->deleteLater();
    }
    minimumWidth_ = 0;
    anyHeightForWidth_ = false;
    updateGeometry();
}

QSize CardColumn::sizeHint() const
{
    return {minimumWidth_, end()};
}

QSize CardColumn::minimumSizeHint() const
{
    return sizeHint();
}

void CardColumn::remeasure(qsizetype from)
{
    const int before = end();
    int top = from > 0 ? cards_.at(from - 1).top + cards_.at(from - 1).height + spacing_ : 0;
    int minimumWidth = 0;
    for (qsizetype k = 0; k < from; ++k) minimumWidth = std::max(minimumWidth, cards_.at(k).minimumWidth);
    for (qsizetype k = from; k < cards_.size(); ++k) {
        Card& c = cards_[k];
        const int height = heightOf(c.widget);
        c.minimumWidth = std::max(c.widget->minimumWidth(), c.widget->minimumSizeHint().width());
        minimumWidth = std::max(minimumWidth, c.minimumWidth);
        if (c.top != top || c.height != height) {
            c.top = top;
            c.height = height;
            // Its width waits for the card to come into view.
            c.widget->setGeometry(0, top, c.widget->width(), height);
        }
        top += height + spacing_;
    }
    fitShown();
    if (end() != before || minimumWidth != minimumWidth_) {
        minimumWidth_ = minimumWidth;
        updateGeometry();
    }
}

void CardColumn::fitShown()
{
    if (cards_.isEmpty()) return;
    int from = 0;
    int to = end();
    QWidget* viewport = area_ ? area_->viewport() : nullptr;
    if (viewport && viewport->isAncestorOf(this)) {
        // The viewport, with a screen's height either side, in the column's terms.
        const QPoint at = mapFrom(viewport, QPoint(0, 0));
        from = at.y() - viewport->height();
        to = at.y() + 2 * viewport->height();
    }
    const auto first = std::lower_bound(cards_.cbegin(), cards_.cend(), from, [](const Card& c, int y) { return c.top + c.height < y; });
    for (auto it = first; it != cards_.cend() && it->top <= to; ++it) {
        const QRect place(0, it->top, width(), it->height);
        if (it->widget->geometry() != place) it->widget->setGeometry(place);
    }
}

void CardColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() == event->oldSize().width()) return;
    // Cards whose height follows their width are measured again (all of them: the column's height
    // depends on each); the others keep their places.
    if (anyHeightForWidth_) remeasure(0);
    else fitShown();
}

bool CardColumn::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // A card asks for another size (its texts, fonts or style changed). Reading the cards'
        // sizes is cheap (each card's layout keeps its own); only what moved is placed again.
        remeasure(0);
        return true;
    case QEvent::ChildRemoved: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        const auto it = std::find_if(cards_.cbegin(), cards_.cend(), [child](const Card& c) { return c.widget == child; });
        if (it != cards_.cend()) {
            const qsizetype at = it - cards_.cbegin();
            cards_.removeAt(at);
            remeasure(at);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

}  // namespace orvo
