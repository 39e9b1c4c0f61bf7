#pragma once

#include "bookings/image_gallery.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QToolButton;

namespace orvo {

class Spinner;

// The pictures of a booking's image attachments, one at a time, fitted into the panel: the file's
// name and its place among the images above, previous and next beside it (also the Left and Right
// keys, Home and End), a button that hands the file to the desktop's own program, and Close (Esc
// closes the panel too). Each picture is fetched once into the attachments' private folder
// (AttachmentFiles) and read from there; a picture that cannot be fetched or read shows why.
class AttachmentGallery : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentGallery(ImageGallery gallery, QWidget* parent = nullptr);

    // Opens the gallery over `context`'s window (nothing for an empty gallery).
    static void open(QWidget* context, const ImageGallery& gallery);

    const ImageGallery& gallery() const { return gallery_; }
    // The picture shown (null while it loads or when it failed).
    QPixmap picture() const { return shownPicture_; }
    // The text shown instead of a picture that could not be loaded; empty otherwise.
    QString failure() const;
    QSize sizeHint() const override { return {980, 700}; }

signals:
    void pictureShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void step(int delta);
    void showCurrent();
    void fitPicture();
    QCoro::Task<void> load(QString url);
    QCoro::Task<void> openInApp();

    ImageGallery gallery_;
    QHash<QString, QString> paths_;     // address → file in the private folder
    QHash<QString, QString> failures_;  // address → why it could not be shown
    QPixmap shownPicture_;
    QLabel* name_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* canvas_ = nullptr;
    QLabel* message_ = nullptr;
    Spinner* spinner_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* open_ = nullptr;
};

}  // namespace orvo
