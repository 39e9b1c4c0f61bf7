#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QToolButton;

namespace orvo {

class WatchDevice;
class WatchScreen;

// "/watch" on the desktop: the live watch screen inside a drawn watch on a dark backdrop, under a
// title, scaled as a whole to the room below it, with a round back button in the corner.
class WatchPreviewScreen : public QWidget {
    Q_OBJECT
public:
    explicit WatchPreviewScreen(QWidget* parent = nullptr);
    WatchDevice* device() const { return device_; }
    WatchScreen* watch() const { return watch_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void place();

    WatchScreen* watch_;
    WatchDevice* device_;
    QLabel* title_;
    QLabel* subtitle_;
    QToolButton* back_;
    QPixmap ambience_;
};

}  // namespace orvo
