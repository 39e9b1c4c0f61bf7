#pragma once

#include "support/new_ticket_form.h"

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QWidget;

namespace orvo {

// "Attach File": the user chooses a kind (Image, Video, Audio, Document, Files) and one file of it.
// A file over its kind's limit is refused with an error toast before anything reads it whole; a
// file that cannot be read shows "Error picking file: %s". Completes with the file's bytes and its
// base name (with where and as what it was picked), or nothing (cancelled, refused, failed).
struct PickedAttachment {
    QByteArray bytes;
    QString name;
    QString path;
    ticket_files::PickKind kind = ticket_files::PickKind::any;
};
QCoro::Task<std::optional<PickedAttachment>> pickAttachment(QWidget* context);

// Test seam: answers the file dialog of a kind with a path (empty: cancelled); null restores it.
void setAttachmentFileChooserForTesting(std::function<QString(ticket_files::PickKind)> chooser);

}  // namespace orvo
