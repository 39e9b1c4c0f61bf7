#pragma once

#include "platform/open_url.h"

#include <chrono>

namespace orvo::host {

// Opens addresses with the desktop's browser or handler. openAndWait goes through the desktop's
// launcher and waits for its verdict (a launcher still running after `handOver` has started a
// program and counts as done); open() only asks the toolkit, which cannot tell.
class LinuxOpenUrl : public platform::OpenUrl {
    Q_OBJECT
public:
    explicit LinuxOpenUrl(std::chrono::milliseconds handOver = std::chrono::seconds(5)) : handOver_(handOver) {}
    bool open(const QUrl& url) override;
    QCoro::Task<bool> openAndWait(QUrl url) override;

private:
    std::chrono::milliseconds handOver_;
};

}  // namespace orvo::host
