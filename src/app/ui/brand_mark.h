#pragma once

#include <QWidget>

class QSvgRenderer;

namespace orvo {

// The brand mark at a given height: the white mark for dark surfaces, the black one for light.
class BrandMark : public QWidget {
    Q_OBJECT
public:
    static QString path(bool white);
    // The mark drawn into a picture that fits `side` × `side` (its proportions kept), at
    // `devicePixelRatio`. Made afresh on each call: nothing keeps a copy.
    static QPixmap pixmap(bool white, int side, qreal devicePixelRatio = 1.0);
    BrandMark(bool white, int height, QWidget* parent = nullptr);
    void setWhite(bool white);
    void setMarkHeight(int height);
    bool white() const { return white_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool white_;
    int height_;
    QSvgRenderer* renderer_;
};

}  // namespace orvo
