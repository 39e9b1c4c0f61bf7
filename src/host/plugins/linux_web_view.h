#pragma once

#include "platform/web_view.h"

namespace orvo::host {

// No embedded web view here: pages open in the desktop's browser.
class LinuxWebView : public platform::WebView {
    Q_OBJECT
public:
    bool isAvailable() const override { return false; }
    bool open(const QUrl& url) override;
};

}  // namespace orvo::host
