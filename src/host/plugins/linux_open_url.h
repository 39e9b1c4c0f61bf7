#pragma once

#include "platform/open_url.h"

namespace orvo::host {

// Opens addresses with the desktop's browser or handler.
class LinuxOpenUrl : public platform::OpenUrl {
    Q_OBJECT
public:
    bool open(const QUrl& url) override;
};

}  // namespace orvo::host
