#pragma once

#include "bookings/image_gallery.h"

#include <QList>
#include <QPointF>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QToolButton;
class QVariantAnimation;

namespace orvo {

class ZoomableImage;

// The pictures of a booking's image attachments over the whole window, on black: one page per
// picture, moved by dragging or flicking sideways (a bouncing end), the Left and Right keys (mirrored
// right to left), Home and End. Each picture starts fitted inside its page and zooms up to three
// times the scale that covers it (wheel, pinch, +/-; dragging moves a zoomed picture; a double
// click fits it again). A click anywhere shows or hides the controls: the top bar with Close and,
// for two or more pictures, "i / n", the row of page dots and the hint. While a picture loads its
// page shows how much has arrived; one that cannot be loaded shows its file's icon and says so.
// Pictures are fetched like every attachment (AttachmentFiles::download) and kept in memory.
// Esc or Close closes it.
class AttachmentGallery : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentGallery(ImageGallery gallery, QWidget* parent = nullptr);
    ~AttachmentGallery() override;

    // Opens the gallery over `context`'s window (nothing for an empty gallery).
    static AttachmentGallery* open(QWidget* context, const ImageGallery& gallery);

    const ImageGallery& gallery() const { return gallery_; }
    int index() const { return gallery_.index(); }
    bool controlsShown() const { return controlsShown_; }
    void toggleControls();
    // Shows the picture at `index` (kept within the gallery), sliding to it.
    void goTo(int index);

    // The shown page's picture view; its image is null while it loads or when it failed.
    ZoomableImage* currentImage() const;
    // The shown page's loaded fraction while it loads (0 … 1); nullopt once loaded or failed.
    std::optional<double> loadingFraction() const;
    // The text shown instead of the shown picture when it could not be loaded; empty otherwise.
    QString failure() const;
    // The part of a picture that has arrived: bytes received over the expected total (-1 or 0:
    // unknown, taken as 1), between 0 and 1.
    static double loadedFraction(qint64 received, qint64 total);

    // As large as the window: the panel it opens in gives it all the room there is.
    QSize sizeHint() const override;

signals:
    void pictureShown();
    void indexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Page;
    class Dots;

    void retranslate();
    void refreshControls();
    void layoutPages();
    void layoutControls();
    void slideTo(double position);
    void loadAround(int index);
    QCoro::Task<void> load(int index);
    bool rightToLeft() const { return layoutDirection() == Qt::RightToLeft; }

    ImageGallery gallery_;
    QList<Page*> pages_;
    double position_ = 0;  // in pages; fractional while sliding
    bool controlsShown_ = true;
    QWidget* topBar_ = nullptr;
    QToolButton* close_ = nullptr;
    QLabel* title_ = nullptr;
    Dots* dots_ = nullptr;
    QLabel* hint_ = nullptr;
    QVariantAnimation* slide_ = nullptr;
    // A press on the pages: a click toggles the controls, a drag moves between pages.
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressedAt_;
    QPointF lastAt_;
    double velocity_ = 0;  // pixels per second along x, of the latest moves
    quint64 lastTime_ = 0;  // of the latest press or move, in the events' milliseconds
};

}  // namespace orvo
