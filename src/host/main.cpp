#include "app_main.h"
#include "application.h"
#include "main_window.h"
#include "plugin_registration.h"

#include <QDBusConnection>
#include <QThread>

namespace {

// The keyring, the notifications and the tray talk over the session bus, and the first use of the
// bus waits for its connection. It is made on a thread of its own while the window is built.
void connectSessionBusEarly()
{
    QThread* thread = QThread::create([] { QDBusConnection::sessionBus(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}  // namespace

int main(int argc, char* argv[])
{
    orvo::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvo Desk"));
    QApplication::setOrganizationName(QStringLiteral("orvo"));
    QApplication::setDesktopFileName(QStringLiteral("orvo-desk"));
    // The program ends when its last window closes; the application may hide the window instead.
    QApplication::setQuitOnLastWindowClosed(true);
    connectSessionBusEarly();

    orvo::host::MainWindow window;
    orvo::host::registerPlugins(&window);
    orvo::appMain();
    return app.exec();
}
