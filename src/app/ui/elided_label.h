#pragma once

#include <QLabel>

namespace orvo {

// A one-line label that cuts its text with an ellipsis to the width it is given, with the whole
// text as its tooltip while cut. Its minimum width does not depend on the text, so a long name or
// address never widens the layout that holds it; it asks for the whole text's width when there is
// room.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text (cut to a line's sane length, see TextFit::bounded); text() is what shows.
    void setFullText(const QString& text);
    QString fullText() const { return full_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full_;
};

}  // namespace orvo
