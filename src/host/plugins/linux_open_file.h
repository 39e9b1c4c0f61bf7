#pragma once

#include "platform/open_file.h"

#include <chrono>

namespace orvo::host {

// Opens files with the program the desktop associates with them, through the desktop's launcher
// (xdg-open, or gio where xdg-utils is missing). A launcher that fails hands back its own message;
// one still running after `handOver` has started a program in the foreground and counts as done.
class LinuxOpenFile : public platform::OpenFile {
    Q_OBJECT
public:
    explicit LinuxOpenFile(std::chrono::milliseconds handOver = std::chrono::seconds(5)) : handOver_(handOver) {}
    QCoro::Task<std::optional<QString>> open(QString path) override;

private:
    std::chrono::milliseconds handOver_;
};

}  // namespace orvo::host
