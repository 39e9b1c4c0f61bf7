// A desktop notification server that starts slowly: the program a session bus starts on demand
// for org.freedesktop.Notifications in the tests and on a trial desktop. It takes the name only
// once the file named by its first argument exists (the test says when it has "started"), or,
// given a number of milliseconds instead, after that long. Started by a file, it ends when the file
// is gone again.
#include "fake_notification_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: slow_notification_server <file to wait for | milliseconds>\n", stderr);
        return 2;
    }
    bool isNumber = false;
    const int delayMs = arguments.at(1).toInt(&isNumber);
    const QString startFile = isNumber ? QString() : arguments.at(1);
    orvo::test::FakeNotificationServer server;
    QTimer poll;
    poll.setInterval(20);
    QElapsedTimer waited;
    waited.start();
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (started) {
            if (!QFileInfo::exists(startFile)) QCoreApplication::quit();
            return;
        }
        const bool ready = isNumber ? waited.elapsed() >= delayMs : QFileInfo::exists(startFile);
        if (!ready) return;
        started = true;
        if (isNumber) poll.stop();
        if (!server.start()) {
            std::fputs("slow_notification_server: could not take the name\n", stderr);
            QCoreApplication::exit(1);
        }
    });
    poll.start();
    return app.exec();
}
