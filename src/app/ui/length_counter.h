#pragma once

#include <QLabel>
#include <QPointer>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvo {

// How a text field shows its length limit: a counter "typed/most" under it, shown before the
// limit is reached (a one-line field from 80% of it, a longer text always). Nothing typed or
// pasted is cut: past the limit the counter turns red and says by how much ("%s character(s) over
// the limit"), and the form refuses it until it is shortened (isOver(); a button given to
// blockWhileOver() stays disabled meanwhile).
class LengthCounter : public QLabel {
    Q_OBJECT
public:
    LengthCounter(QLineEdit* field, int most, QWidget* parent);
    LengthCounter(QPlainTextEdit* field, int most, QWidget* parent);

    int most() const { return most_; }
    bool isOver() const { return typed_ > most_; }
    // Keeps `button` disabled while the field is over its limit.
    void blockWhileOver(QPushButton* button);

    // The characters of `text` beyond `most` (0 when it fits).
    static int overBy(const QString& text, int most) { return text.size() > most ? int(text.size()) - most : 0; }

signals:
    void overChanged(bool over);

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow(const QString& text);
    void refresh();

    int most_;
    int typed_ = 0;
    double showFrom_;
    QPointer<QPushButton> blocked_;
};

}  // namespace orvo
