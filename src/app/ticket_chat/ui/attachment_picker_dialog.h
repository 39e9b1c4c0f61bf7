#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orvo {

struct AttachmentOption;

// "Attach File": five kinds of file, each opening the open-file panel with its filter; a chosen
// file within its kind's limit is handed over (its path, its own name and its size; the caller
// reads it from disk as it sends it) and the dialog closes. A file too large is refused with a
// toast and the dialog stays open for another choice.
class AttachmentPickerDialog {
public:
    using Picked = std::function<void(const QString& path, const QString& fileName, qint64 size)>;
    static void open(QWidget* context, Picked picked);
};

}  // namespace orvo
