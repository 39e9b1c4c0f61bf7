#include "bookings/image_gallery.h"

#include "bookings/attachment_files.h"
#include "core/file_utils.h"
#include "core/l10n/l10n.h"

namespace orvo {

using namespace Qt::StringLiterals;

ImageGallery ImageGallery::of(const QStringList& attachments, const QString& tapped)
{
    ImageGallery gallery;
    for (const QString& url : attachments)
        if (FileUtils::isImage(url)) gallery.images_ << url;
    gallery.index_ = qMax(0, int(gallery.images_.indexOf(tapped)));
    return gallery;
}

QString ImageGallery::current() const { return images_.isEmpty() ? QString() : images_.at(index_); }

QString ImageGallery::fileName() const { return images_.isEmpty() ? QString() : AttachmentFiles::fileNameFor(current()); }

QString ImageGallery::position() const
{
    return images_.isEmpty() ? QString() : trArgs(u"%s of %s"_s, {index_ + 1, int(images_.size())});
}

bool ImageGallery::previous() { return goTo(index_ - 1); }

bool ImageGallery::next() { return goTo(index_ + 1); }

bool ImageGallery::goTo(int index)
{
    if (index < 0 || index >= images_.size() || index == index_) return false;
    index_ = index;
    return true;
}

}  // namespace orvo
