#pragma once

#include "platform/standard_folders.h"

namespace orvo::host {

// The XDG folders through QStandardPaths.
class LinuxStandardFolders : public platform::StandardFolders {
    Q_OBJECT
public:
    QString temporary() const override;
    QString documents() const override;
    QString downloads() const override;
    QString applicationSupport() const override;
};

}  // namespace orvo::host
