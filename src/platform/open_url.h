#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>
#include <QUrl>

namespace orvo::platform {

// Opens an address with the system's browser or handler.
class OpenUrl : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "open_url";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Asks the system to open the address; true when something took it. Returns at once, so a
    // handler that fails later is not seen.
    virtual bool open(const QUrl& url) = 0;
    // The same, waiting until the system's handler has taken the address or refused it.
    virtual QCoro::Task<bool> openAndWait(QUrl url) { co_return open(url); }
};

}  // namespace orvo::platform
