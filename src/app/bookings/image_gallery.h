#pragma once

#include <QString>
#include <QStringList>

namespace orvo {

// Where the gallery of a booking's image attachments stands: the attachments that are images (by
// their address, core/file_utils.h), in the booking's order, and the one shown. Moving past
// either end stays there.
class ImageGallery {
public:
    // The images among `attachments`, showing `tapped` (the first image when it is not among them).
    static ImageGallery of(const QStringList& attachments, const QString& tapped);

    const QStringList& images() const { return images_; }
    int index() const { return index_; }
    bool isEmpty() const { return images_.isEmpty(); }
    // The address shown; empty for an empty gallery.
    QString current() const;
    // The shown file's name as it is saved (AttachmentFiles::fileNameFor).
    QString fileName() const;
    // "i / n": the shown image's place and the number of images.
    QString position() const;
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < images_.size(); }
    // Each returns whether the shown image changed.
    bool previous();
    bool next();
    bool goTo(int index);

private:
    QStringList images_;
    int index_ = 0;
};

}  // namespace orvo
