#pragma once

#include "booking_outputs/access_badge.h"

#include <QWidget>

class QPushButton;

namespace orvo {

// The painted card of one badge (BadgePainter), scaled down (never up) to the width it is given,
// with the badge's action row under it when asked (Share, Copy, Print). A click on the card opens
// it full screen.
class AccessBadgeView : public QWidget {
    Q_OBJECT
public:
    AccessBadgeView(BadgeData badge, bool showActions, QWidget* parent = nullptr);

    const BadgeData& badge() const { return badge_; }
    void setBadge(BadgeData badge);
    bool showsActions() const { return showActions_; }
    // Whether a click opens the full-screen view (off inside that view).
    void setOpensFullScreen(bool on) { opensFullScreen_ = on; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the card is drawn inside the widget, and its scale.
    QRectF cardRect() const;

signals:
    void fullScreenOpened(QWidget* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void layoutActions();

    BadgeData badge_;
    bool showActions_;
    bool opensFullScreen_ = true;
    QPushButton* share_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace orvo
