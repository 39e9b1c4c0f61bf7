#pragma once

#include "core/attachment_options.h"

#include <QString>
#include <functional>

class QWidget;

namespace orvo {

class PanelRoute;

// "Attach File", the one picker of a ticket's files and of the chat: five kinds of file, each
// opening the open-file panel with its filter. A chosen file of its kind and within its limit is
// handed over (its path, its own name, its size and the kind it was chosen as; the caller reads it
// from disk) and the dialog closes. A file of another type or too large is refused with a toast,
// and the dialog stays open for another choice; so does a cancelled panel.
class AttachmentPickerDialog {
public:
    struct Picked {
        QString path;
        QString fileName;
        qint64 size = 0;
        AttachmentOption::Kind kind = AttachmentOption::Kind::any;
    };
    using Handler = std::function<void(const Picked& file)>;
    static PanelRoute* open(QWidget* context, Handler picked);
};

}  // namespace orvo
