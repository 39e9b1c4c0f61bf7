#pragma once

#include "platform/open_file.h"

namespace orvo::host {

// Opens files with the program the desktop associates with them.
class LinuxOpenFile : public platform::OpenFile {
    Q_OBJECT
public:
    bool open(const QString& path) override;
};

}  // namespace orvo::host
