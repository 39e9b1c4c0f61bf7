// orvo-devserver: the stand-in backend with demo data, to run the client by hand.
// The demo accounts and their passwords are printed at start; they are demo data only.

#include "stand_in_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTime>

#include <cstdio>

using orvo::standin::Request;
using orvo::standin::StandInBackend;
using orvo::standin::StandInUser;

namespace {

struct DemoAccount
{
    QString userName;
    QString password;
};

// Demo users, one per role, one holding two roles and one waiting for approval. Passwords
// come from the seed, so that every run with the same seed has the same ones.
QList<DemoAccount> seedUsers(StandInBackend& backend, QRandomGenerator& random)
{
    struct Spec
    {
        const char* userName;
        const char* name;
        QStringList roles;
        const char* accessStatus;
    };
    const QList<Spec> specs{
        {"ana.admin", "Ana Admin", {"ADMIN"}, "APPROVED"},
        {"marcos.manager", "Marcos Manager", {"MANAGER"}, "APPROVED"},
        {"sofia.support", "Sofia Support", {"SUPPORT"}, "APPROVED"},
        {"joao.user", "João User", {"USER"}, "APPROVED"},
        {"kiosk.lobby", "Lobby Kiosk", {"KIOSK"}, "APPROVED"},
        {"carla.multi", "Carla Multi", {"USER", "MANAGER"}, "APPROVED"},
        {"pedro.pending", "Pedro Pending", {"USER"}, "PENDING"},
    };
    QList<DemoAccount> accounts;
    for (const Spec& spec : specs) {
        const QString userName = QString::fromUtf8(spec.userName);
        QString first = userName.section(QLatin1Char('.'), 0, 0);
        first[0] = first[0].toUpper();
        const QString password = QStringLiteral("%1-%2").arg(first).arg(random.bounded(1000, 10000));
        StandInUser user;
        user.email = userName;
        user.name = QString::fromUtf8(spec.name);
        user.password = password;
        user.roles = spec.roles;
        user.accessStatus = QString::fromLatin1(spec.accessStatus);
        backend.addUser(user);
        accounts.append({userName, password});
    }
    return accounts;
}

// The demo data of the developer server. Bookings, tickets, notifications and the rest of
// the demo content are added here as the backend grows.
QList<DemoAccount> seedDemoData(StandInBackend& backend, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<DemoAccount> accounts = seedUsers(backend, random);
    return accounts;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvo-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in backend with demo data for running the client by hand."));
    parser.addHelpOption();
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("port"), QStringLiteral("7777"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the demo data."),
                                        QStringLiteral("number"), QStringLiteral("1"));
    parser.addOptions({hostOption, portOption, seedOption});
    parser.process(app);

    QTextStream err(stderr);
    const QHostAddress host(parser.value(hostOption));
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool seedOk = false;
    const quint32 seed = parser.value(seedOption).toUInt(&seedOk);
    if (host.isNull() || !host.isLoopback()) {
        err << "orvo-devserver: --host must be a loopback address\n";
        return 2;
    }
    if (!portOk || port > 65535 || !seedOk) {
        err << "orvo-devserver: --port and --seed take numbers\n";
        return 2;
    }

    StandInBackend backend;
    const QList<DemoAccount> accounts = seedDemoData(backend, seed);
    if (!backend.listen(host, static_cast<quint16>(port))) {
        err << "orvo-devserver: cannot listen on " << host.toString() << ':' << port << ": "
            << backend.errorString() << '\n';
        return 1;
    }

    QTextStream out(stdout);
    out << "Stand-in backend at " << backend.origin().toString() << " (WebSocket at /ws)\n";
    out << "Demo accounts (user name / password):\n";
    for (const DemoAccount& account : accounts)
        out << "  " << account.userName.leftJustified(16) << ' ' << account.password << '\n';
    out.flush();

    // One line per request: time, method, path and query as sent, status and duration.
    // Bodies and headers are never logged; they carry passwords and session cookies.
    QHash<quint64, QElapsedTimer> started;
    QObject::connect(&backend, &StandInBackend::requestReceived, &backend, [&](const Request& request) {
        QElapsedTimer timer;
        timer.start();
        started.insert(request.id, timer);
    });
    QObject::connect(&backend, &StandInBackend::requestAnswered, &backend, [&](const Request& request, int status) {
        const QElapsedTimer timer = started.take(request.id);
        const QByteArray target = request.rawQuery.isEmpty() ? request.rawPath : request.rawPath + '?' + request.rawQuery;
        out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << ' ' << request.method << ' '
            << target << " -> " << (status == 0 ? QStringLiteral("dropped") : QString::number(status)) << " ("
            << (timer.isValid() ? timer.elapsed() : 0) << " ms)\n";
        out.flush();
    });
    QObject::connect(&backend, &StandInBackend::socketConnected, &backend, [&](int id, const Request& handshake) {
        // Query values name sessions and users; only their keys are shown.
        QStringList keys;
        for (const auto& item : handshake.query.queryItems())
            keys.append(item.first);
        out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << " ws #" << id << " connected "
            << handshake.path << " (query: " << keys.join(QLatin1Char(',')) << ")\n";
        out.flush();
    });
    QObject::connect(&backend, &StandInBackend::socketDisconnected, &backend, [&](int id) {
        out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << " ws #" << id << " closed\n";
        out.flush();
    });

    return app.exec();
}
