#pragma once

#include "platform/open_url.h"

namespace orvo::host {

// Opens addresses with the desktop's browser or handler. openAndWait goes through the desktop's
// launcher and waits for its own verdict, its exit, however long a busy desktop takes to give it
// (the window's thread goes on meanwhile); open() only asks the toolkit, which cannot tell.
class LinuxOpenUrl : public platform::OpenUrl {
    Q_OBJECT
public:
    bool open(const QUrl& url) override;
    QCoro::Task<bool> openAndWait(QUrl url) override;
};

}  // namespace orvo::host
