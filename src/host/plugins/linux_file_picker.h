#pragma once

#include "platform/file_picker.h"

namespace orvo::host {

// Open dialogs through QFileDialog.
class LinuxFilePicker : public platform::FilePicker {
    Q_OBJECT
public:
    QCoro::Task<QStringList> pickFiles(QString title, QStringList filters, bool multiple) override;
};

}  // namespace orvo::host
