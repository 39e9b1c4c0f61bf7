#pragma once

#include "plugin.h"

#include <QUrl>

namespace orvo::platform {

// Opens an address with the system's browser or handler.
class OpenUrl : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "open_url";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool open(const QUrl& url) = 0;
};

}  // namespace orvo::platform
