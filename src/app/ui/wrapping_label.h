#pragma once

#include <QLabel>

namespace orvo {

// A label for outside text that wraps over lines: plain text, cut to a block's sane length, and a
// word too long for any line (an e-mail, a name without blanks) breaks anywhere instead of widening
// what holds it. What is copied from it is the text as it was given.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The text as given; text() is what shows (with break opportunities in long words).
    void setSourceText(const QString& text);
    QString sourceText() const { return source_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copySelection() const;

    QString source_;
};

}  // namespace orvo
