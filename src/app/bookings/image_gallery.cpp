/*
 * Keeps the image addresses and an index into them. Steps go through goTo(), whose range check
 * keeps the index valid for current().
 */
#include "bookings/image_gallery.h"

#include "bookings/attachment_files.h"
#include "core/file_utils.h"
#include "core/l10n/local_format.h"

namespace orvo {

using namespace Qt::StringLiterals;

ImageGallery ImageGallery::of(const QStringList& attachments, const QString& tapped)
{
    ImageGallery gallery;
    for (const QString& url : attachments)
        if (FileUtils::isImage(url)) gallery.images_ << url;
    // indexOf() gives -1 for an address not in the list, raised here to 0. An empty gallery also
    // holds 0, so the readers must test isEmpty() before using at().
    gallery.index_ = qMax(0, int(gallery.images_.indexOf(tapped)));
    return gallery;
}

QString ImageGallery::current() const { return images_.isEmpty() ? QString() : images_.at(index_); }

QString ImageGallery::fileName() const { return images_.isEmpty() ? QString() : AttachmentFiles::fileNameFor(current()); }

QString ImageGallery::position() const
{
    return images_.isEmpty() ? QString() : LocalFormat::number(index_ + 1) + u" / "_s + LocalFormat::number(images_.size());
}

bool ImageGallery::previous() { return goTo(index_ - 1); }

bool ImageGallery::next() { return goTo(index_ + 1); }

bool ImageGallery::goTo(int index)
{
    // An empty gallery refuses every index, since 0 already reaches its size.
    if (index < 0 || index >= images_.size() || index == index_) return false;
    index_ = index;
    return true;
}

}  // namespace orvo
