#pragma once

#include "plugin.h"

#include <QUrl>

namespace orvo::platform {

// An embedded web view. Where none is available, pages open in the browser.
class WebView : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "web_view";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool isAvailable() const = 0;
    virtual bool open(const QUrl& url) = 0;
};

}  // namespace orvo::platform
