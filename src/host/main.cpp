#include "app_main.h"
#include "application.h"
#include "main_window.h"
#include "plugin_registration.h"

int main(int argc, char* argv[])
{
    orvo::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvo Desk"));
    QApplication::setOrganizationName(QStringLiteral("orvo"));
    QApplication::setDesktopFileName(QStringLiteral("orvo-desk"));
    // The program ends when its last window closes; the application may hide the window instead.
    QApplication::setQuitOnLastWindowClosed(true);

    orvo::host::MainWindow window;
    orvo::host::registerPlugins(&window);
    orvo::appMain();
    return app.exec();
}
