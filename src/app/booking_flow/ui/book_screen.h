#pragma once

#include "booking_flow/ui/book_layout.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <functional>

class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace orvo {

class ClampedLabel;
class ElidedLabel;

// One choice of the booking entry page.
struct BookOption {
    QString (*title)();
    QString (*subtitle)();
    QString (*actionLabel)();
    QString image;  // icon glyph drawn as the card's picture
    QColor (*accent)();
    std::function<void(QWidget* context)> action;
};

// The three choices, in order: engagement, event, room.
const QList<BookOption>& bookOptions();

// A large card of the booking entry page: the choice's picture on a tint of its accent colour,
// then its texts (title, subtitle and action label with an arrow; compact: title and a one-line
// subtitle beside an arrow). Under the pointer it lifts, casts a shadow in the accent colour and
// takes an accent border. A tap runs the choice's action.
class BookCard : public QAbstractButton {
    Q_OBJECT
public:
    BookCard(const BookOption& option, QWidget* parent = nullptr);

    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    // From 0 (rest) to 1 (lifted), as painted now.
    double hover() const { return hover_; }
    QString title() const;
    QString subtitle() const;
    bool showsActionLabel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hoverTo(double target);
    void placeChildren();
    void retranslate();
    void applyColors();
    QRectF box() const;
    double imageHeight() const;

    BookOption option_;
    bool compact_ = false;
    double hover_ = 0.0;
    QVariantAnimation* hoverAnimation_;
    QLabel* title_;
    ClampedLabel* subtitle_;
    QLabel* action_;
    QLabel* arrow_;
    bool applying_ = false;
};

// The page where a user chooses what to book: an engagement, an event or a room. Its heading
// states the notice bookings need; the cards follow bookLayout() for the page's size.
class BookScreen : public QWidget {
    Q_OBJECT
public:
    explicit BookScreen(QWidget* parent = nullptr);

    QList<BookCard*> cards() const { return cards_; }
    BookLayout currentLayout() const { return layout_; }
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void retranslate();
    void applyColors();

    QScrollArea* scroll_;
    QWidget* content_;
    QLabel* heading_;
    ClampedLabel* notice_;
    QList<BookCard*> cards_;
    BookLayout layout_;
    bool applying_ = false;
};

}  // namespace orvo
