#pragma once

#include "platform/file_selector.h"

namespace orvo::host {

// Save and folder dialogs through QFileDialog.
class LinuxFileSelector : public platform::FileSelector {
    Q_OBJECT
public:
    QCoro::Task<std::optional<QString>> savePath(QString title, QString suggestedName) override;
    QCoro::Task<std::optional<QString>> directory(QString title) override;
};

}  // namespace orvo::host
