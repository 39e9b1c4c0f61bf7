#pragma once

#include <QObject>

namespace orvo {

// The icon in the system tray: unread count in its tooltip and menu; closing the window only
// hides it while the icon is up. Without a tray, closing the window quits.
class TrayService : public QObject {
    Q_OBJECT
public:
    static TrayService& instance();
    // Shows the icon; false when this desktop has no tray.
    bool iniciar();
    void atualizarNaoLidos(int unread);
    bool isRunning() const { return running_; }
    int unread() const { return unread_; }

private:
    using QObject::QObject;
    void rebuildTexts();
    bool running_ = false;
    int unread_ = 0;
};

}  // namespace orvo
