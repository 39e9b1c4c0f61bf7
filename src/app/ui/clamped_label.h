#pragma once

#include <QColor>
#include <QWidget>

namespace orvo {

// A text wrapped to the width it is given and cut after a number of lines, the last line ending in
// an ellipsis when text is left over. Its height follows its width; the whole text is its tooltip
// while cut.
class ClampedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ClampedLabel(int maxLines, QWidget* parent = nullptr);

    // The text, cut to a block's sane length (see TextFit::bounded).
    void setText(const QString& text);
    QString text() const { return text_; }
    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }
    void setColor(const QColor& color);
    // The face of the text. Kept apart from the widget's font, which style sheet changes of the
    // application may reset.
    void setTextFont(const QFont& font);
    QFont textFont() const { return textFont_; }
    void setAlignment(Qt::Alignment alignment);
    // Whether the text is cut at the current width.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Lines {
        QStringList lines;
        bool cut = false;
    };
    Lines layoutFor(int width) const;
    void refreshTooltip();

    QString text_;
    QFont textFont_;
    int maxLines_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace orvo
