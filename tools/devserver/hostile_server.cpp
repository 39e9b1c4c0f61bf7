// orvo-hostile-server: the stand-in backend with its demo data and, for one account, what a hostile
// or overgrown backend sends: a booking whose title is megabytes long and a great many bookings.
// It is for measuring the client from outside (how long the window stops answering, how much memory
// it takes), not for everyday use:
//
//   orvo-hostile-server --host 127.0.0.N --port 7777 --user joao.user --title-mb 10 --bookings 200000
//
// The account's password is printed at start (made from the seed, as the developer server does).

#include "demo_data.h"
#include "demo_catalogue/demo_catalogue.h"
#include "realtime_port.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QHostAddress>
#include <QJsonObject>
#include <QTextStream>

using orvo::standin::DemoAccount;
using orvo::standin::StandInBackend;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in backend with an oversized title and many bookings for one account."));
    parser.addHelpOption();
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."), QStringLiteral("port"),
                                        QStringLiteral("7777"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("The account that gets the data."),
                                        QStringLiteral("name"), QStringLiteral("joao.user"));
    const QCommandLineOption titleOption(QStringLiteral("title-mb"), QStringLiteral("Megabytes of the long title (0: none)."),
                                         QStringLiteral("number"), QStringLiteral("10"));
    const QCommandLineOption bookingsOption(QStringLiteral("bookings"), QStringLiteral("Extra bookings of the account."),
                                            QStringLiteral("number"), QStringLiteral("0"));
    parser.addOptions({hostOption, portOption, userOption, titleOption, bookingsOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QHostAddress host(parser.value(hostOption));
    if (host.isNull() || !host.isLoopback()) {
        err << "orvo-hostile-server: --host must be a loopback address\n";
        return 2;
    }
    StandInBackend backend;
    const QList<DemoAccount> accounts =
        orvo::standin::generateDemoData(backend, orvo::standin::clientDemoCatalogue(), 1, QDate::currentDate());
    const orvo::standin::StandInUser* user = backend.auth().userByEmail(parser.value(userOption));
    if (!user) {
        err << "orvo-hostile-server: no account " << parser.value(userOption) << '\n';
        return 2;
    }
    auto& data = backend.data();
    QJsonObject model;
    for (const QJsonObject& b : data.bookings.all())
        if (b.value(QStringLiteral("createdById")).toString() == user->id) {
            model = b;
            break;
        }
    if (model.isEmpty()) {
        err << "orvo-hostile-server: the account has no booking to copy\n";
        return 2;
    }
    model.remove(QStringLiteral("attachments"));
    const qint64 titleBytes = parser.value(titleOption).toLongLong() * 1024 * 1024;
    if (titleBytes > 0) {
        QJsonObject b = model;
        b.insert(QStringLiteral("id"), data.newId(QStringLiteral("bk")));
        b.insert(QStringLiteral("companyName"), QStringLiteral("Long title ") + QString(titleBytes, QLatin1Char('w')));
        data.bookings.addNew(b);
    }
    const int count = parser.value(bookingsOption).toInt();
    const QDate first = QDate::currentDate().addYears(-3);
    for (int i = 0; i < count; ++i) {
        QJsonObject b = model;
        b.insert(QStringLiteral("id"), data.newId(QStringLiteral("bk")));
        b.insert(QStringLiteral("companyName"), QStringLiteral("Client %1").arg(i));
        b.insert(QStringLiteral("date"), first.addDays(i % 1500).toString(QStringLiteral("yyyy-MM-dd")));
        data.bookings.addNew(b);
    }
    if (!backend.listen(host, quint16(parser.value(portOption).toUInt()))) {
        err << "orvo-hostile-server: cannot listen: " << backend.errorString() << '\n';
        return 1;
    }
    RealtimePortForwarder realtimePort;
    if (backend.port() != RealtimePortForwarder::kRealtimePort)
        realtimePort.start(host, backend.port());
    for (const DemoAccount& account : accounts)
        if (account.userName == parser.value(userOption))
            out << "Stand-in at " << backend.origin().toString() << "; " << account.userName << " / " << account.password << "; "
                << data.bookings.all().size() << " bookings in all\n";
    out.flush();
    return app.exec();
}
