// orvo-devserver: the stand-in backend with demo data, to run the client by hand.
// The demo accounts and their passwords are printed at start, once, in a box; they are demo data
// only, made from the seed.

#include "chat_storm.h"
#include "demo_data.h"
#include "demo_catalogue/demo_catalogue.h"
#include "realtime_port.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QDate>
#include <QTextStream>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using orvo::standin::DemoAccount;
using orvo::standin::Request;
using orvo::standin::StandInBackend;
using orvo::standin::StandInUser;

namespace {

// The demo data of the developer server: a realistic month of the venue around today, the same
// for the same seed (see demo_data.h), within the client's catalogue and sign-off rules.
QList<DemoAccount> seedDemoData(StandInBackend& backend, quint32 seed)
{
    // The date is read at each start, so one seed gives the same data only within the same day; on
    // another day the month moves along with it.
    return orvo::standin::generateDemoData(backend, orvo::standin::clientDemoCatalogue(), seed, QDate::currentDate());
}

} // namespace

// Bad arguments end the program with 2 and a port that cannot be opened ends it with 1, both
// before anything is printed to stdout. The order matters: the demo data is made first, then the
// session and ticket files are attached, then the server listens, and only then are the accounts
// and the real port printed. The signal handlers set up at the end capture locals of this function
// by reference, which works because the event loop runs inside it.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Qt builds the default data folder from this name, so it has to be set before QStandardPaths
    // is asked for the folder below.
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
    const QCommandLineOption bookingsOption(QStringLiteral("bookings"),
                                            QStringLiteral("Adds this many bookings of a large account (with room bookings, about as many tickets, one long conversation and audit entries in proportion) to the demo data."),
                                            QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Folder the server keeps its sessions in, so that a restart keeps every client signed in (default: the user's data folder for orvo-devserver)."),
                                        QStringLiteral("folder"));
    const QCommandLineOption stormOption(
        QStringLiteral("storm"),
        QStringLiteral("A storm of chat frames for measuring the client, TYPE:COUNT[:SECONDS] (ticket_updated, ticket_created, "
                       "ticket_message, message_read, user_typing, user_recording; 60 seconds by default), about the ticket the "
                       "client opened last (else the first ticket), to the user of the chat socket; it starts 5 seconds after the "
                       "client has asked for a ticket or the ticket list and opened its chat socket."),
        QStringLiteral("storm"));
    const QCommandLineOption realtimePortOption = RealtimePortForwarder::option();
    parser.addOptions({hostOption, portOption, realtimePortOption, seedOption, bookingsOption, dataOption, stormOption});
    // With --help or an unknown option this call prints its text and exits the process itself, so
    // the code below sees only options that were declared.
    parser.process(app);

    QTextStream err(stderr);
    const QHostAddress host(parser.value(hostOption));
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Starts as true because the conversion runs only when the option is given. Without it
    // realtimePort stays 0, which is why an explicit 0 is refused further down.
    bool realtimePortOk = true;
    const uint realtimePort = parser.isSet(realtimePortOption) ? parser.value(realtimePortOption).toUInt(&realtimePortOk) : 0;
    bool seedOk = false;
    const quint32 seed = parser.value(seedOption).toUInt(&seedOk);
    if (host.isNull() || !host.isLoopback()) {
        err << "orvo-devserver: --host must be a loopback address\n";
        return 2;
    }
    bool bookingsOk = false;
    const int manyBookings = parser.value(bookingsOption).toInt(&bookingsOk);
    // toUInt accepts any 32-bit value, so the upper bound must be checked here, before the casts
    // to quint16: 70000 would otherwise wrap to 4464. Negative text already fails in toUInt, but
    // --bookings is read as a signed number and needs its own test against 0.
    if (!portOk || port > 65535 || !realtimePortOk || realtimePort > 65535 || (parser.isSet(realtimePortOption) && realtimePort == 0) || !seedOk || !bookingsOk || manyBookings < 0
        || manyBookings > 1'000'000) {
        err << "orvo-devserver: --port, --realtime-port, --seed and --bookings take numbers (--bookings at most 1000000)\n";
        return 2;
    }

    // Holds frame type, frame count and seconds, in that order; it stays empty when no storm was
    // asked for.
    std::optional<std::tuple<QString, int, int>> storm;
    if (parser.isSet(stormOption)) {
        // "user_typing:600" gives two parts and the default of 60 seconds, and
        // "user_typing:600:30" gives three. A trailing colon, as in "user_typing:600:", leaves an
        // empty third part that fails as a number and is refused.
        const QStringList parts = parser.value(stormOption).split(QLatin1Char(':'));
        bool countOk = false, secondsOk = true;
        // value(1) gives an empty string when there is no colon, so the conversion just fails;
        // at(1) would be out of range here, before the number of parts has been checked.
        const int count = parts.value(1).toInt(&countOk);
        const int seconds = parts.size() > 2 ? parts.at(2).toInt(&secondsOk) : 60;
        if (parts.size() < 2 || parts.size() > 3 || !orvo::standin::ChatStorm::knowsType(parts.at(0)) || !countOk || !secondsOk
            || count < 1 || count > 1'000'000 || seconds < 1 || seconds > 3600) {
            err << "orvo-devserver: --storm takes TYPE:COUNT[:SECONDS] (a chat frame type, at most 1000000 frames, 1 to 3600 seconds)\n";
            return 2;
        }
        storm.emplace(parts.at(0), count, seconds);
    }

    // Declared before the port forwarder and the chat storm, so it is destroyed after both of
    // them.
    StandInBackend backend;
    const QList<DemoAccount> accounts = seedDemoData(backend, seed);
    if (manyBookings > 0)
        orvo::standin::generateManyBookings(backend, orvo::standin::clientDemoCatalogue(), manyBookings, seed, QDate::currentDate());
    // The launch film the build made beside this program (a test pattern), when there is one.
    QFile film(QCoreApplication::applicationDirPath() + QStringLiteral("/orvo-launch.mp4"));
    // When the file is missing or cannot be read, launchFilm is left as it was and the start goes
    // on.
    if (film.open(QIODevice::ReadOnly))
        backend.data().launchFilm = film.readAll();
    // The sessions, the tickets with their messages and the id counter outlive the process, in files
    // per address and port (servers side by side keep their own); the folder is the owner's alone.
    // The tickets are those of one set of demo data: its seed and size name their file.
    const QString dataFolder = parser.isSet(dataOption) ? parser.value(dataOption)
                                                        : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // An empty name means "kept in memory only". Each name is cleared again when its file cannot
    // be used, so the start text below names only files that were accepted.
    QString sessionFile, ticketFile;
    if (!dataFolder.isEmpty() && QDir().mkpath(dataFolder)) {
        // The owner keeps the execute bit because on Unix a folder cannot be entered without it.
        // This also changes the permissions of an existing folder passed with --data.
        QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        sessionFile = QDir(dataFolder).filePath(QStringLiteral("sessions-%1-%2.json").arg(host.toString()).arg(port));
        QString error;
        if (!backend.auth().keepSessionsIn(sessionFile, &error)) {
            err << "orvo-devserver: sessions are kept in memory only; " << sessionFile << ": " << error << '\n';
            sessionFile.clear();
        }
        // Seed 1 gives "seed1", and with --bookings 5000 "seed1-bookings5000". Changing either one
        // therefore switches to another ticket file, and changing it back returns to the earlier
        // one.
        const QString dataSet = manyBookings > 0 ? QStringLiteral("seed%1-bookings%2").arg(seed).arg(manyBookings)
                                                 : QStringLiteral("seed%1").arg(seed);
        ticketFile = QDir(dataFolder).filePath(QStringLiteral("tickets-%1-%2-%3.json").arg(host.toString()).arg(port).arg(dataSet));
        if (!backend.keepTicketsIn(ticketFile, &error)) {
            err << "orvo-devserver: tickets are kept in memory only; " << ticketFile << ": " << error << '\n';
            ticketFile.clear();
        }
    } else {
        err << "orvo-devserver: no data folder (" << dataFolder << "); sessions and tickets are kept in memory only\n";
    }
    if (!backend.listen(host, static_cast<quint16>(port))) {
        err << "orvo-devserver: cannot listen on " << host.toString() << ':' << port << ": "
            << backend.errorString() << '\n';
        return 1;
    }

    // A local origin's realtime channel goes to port 7777: another port takes it only when asked.
    RealtimePortForwarder realtimeForwarder;
    // A forwarder is started only when its port differs from the one the backend already holds, as
    // binding the same port twice would fail. For example, --port 8080 --realtime-port 7777 opens
    // 7777 towards 8080. The target is backend.port(), the port actually in use.
    if (parser.isSet(realtimePortOption) && realtimePort != backend.port()
        && !realtimeForwarder.start(host, quint16(realtimePort), backend.port())) {
        err << "orvo-devserver: cannot listen on " << host.toString() << ':' << realtimePort << " (--realtime-port): "
            << realtimeForwarder.errorString() << '\n';
        return 1;
    }

    QTextStream out(stdout);
    out << "Stand-in backend at " << backend.origin().toString() << " (WebSocket at /ws)\n";
    // The hint appears only when the backend is on another port than kRealtimePort and no
    // forwarder was started; on that port itself neither line is needed.
    if (parser.isSet(realtimePortOption) && realtimePort != backend.port())
        out << "Realtime channel also on port " << realtimePort << '\n';
    else if (backend.port() != RealtimePortForwarder::kRealtimePort)
        out << "A client whose origin is local (localhost, 127.0.0.1) opens its realtime channel on port "
            << RealtimePortForwarder::kRealtimePort << ": --realtime-port " << RealtimePortForwarder::kRealtimePort
            << " takes it here\n";
    if (!sessionFile.isEmpty())
        out << "Sessions kept in " << sessionFile << " (a restart keeps clients signed in)\n";
    if (!ticketFile.isEmpty())
        out << "Tickets and messages kept in " << ticketFile << '\n';
    const orvo::standin::StandInData& data = backend.data();
    out << "Demo data (seed " << seed << "): " << data.bookings.all().size() << " bookings, "
        << data.roomBookings.size() << " room bookings, " << data.tickets.size() << " tickets, "
        << data.notifications.all().size() << " notifications, " << data.invitations.size() << " invitations\n";
    // The demo accounts, once, in a box: the passwords are made from the seed at each start.
    const QStringList header{QStringLiteral("user name"), QStringLiteral("password"), QStringLiteral("roles")};
    // The widths start from the header texts, so a column is never narrower than its heading even
    // when all its values are shorter.
    qsizetype nameWidth = header.at(0).size(), passwordWidth = header.at(1).size(), roleWidth = header.at(2).size();
    for (const DemoAccount& account : accounts) {
        nameWidth = qMax(nameWidth, account.userName.size());
        passwordWidth = qMax(passwordWidth, account.password.size());
        roleWidth = qMax(roleWidth, account.role.size());
    }
    const QString title = QStringLiteral(" Demo accounts (seed %1) ").arg(seed);
    // The frame and gaps of a row take 6 characters between the outer bars, and 2 more are spare.
    // With widths 9, 8 and 5 and the 24-character title of seed 1, inner is max(30, 26) = 30.
    const qsizetype inner = qMax(nameWidth + passwordWidth + roleWidth + 8, title.size() + 2);
    // The role column takes up whatever is left, so rows are as wide as the rule: 30 - 9 - 8 - 6 =
    // 7, and 1 + 9 + 2 + 8 + 2 + 7 + 1 is 30 again.
    roleWidth = inner - nameWidth - passwordWidth - 6;
    const QString rule = QString(inner, QLatin1Char('-'));
    // Captures the widths by reference and so uses the widened roleWidth.
    auto row = [&](const QString& name, const QString& password, const QString& roles) {
        out << "| " << name.leftJustified(nameWidth) << "  " << password.leftJustified(passwordWidth) << "  "
            << roles.leftJustified(roleWidth) << " |\n";
    };
    // One dash, the title and the remaining dashes add up to inner: 1 + 24 + 5 = 30. The "+ 2" in
    // the width above leaves at least one dash after a long title.
    out << "+-" << title << QString(inner - title.size() - 1, QLatin1Char('-')) << "+\n";
    row(header.at(0), header.at(1), header.at(2));
    out << '+' << rule << "+\n";
    for (const DemoAccount& account : accounts) row(account.userName, account.password, account.role);
    out << '+' << rule << "+\n";
    // QTextStream buffers its text, and the event loop may run for hours; without a flush the box
    // and the log lines would show up late.
    out.flush();

    // One line per request: time, method, path and query as sent, status and duration.
    // Bodies and headers are never logged; they carry passwords and session cookies.
    QHash<quint64, QElapsedTimer> started;
    // Starts a timer per request, filed under the request's id so that overlapping requests are
    // timed separately.
    QObject::connect(&backend, &StandInBackend::requestReceived, &backend, [&](const Request& request) {
        QElapsedTimer timer;
        timer.start();
        started.insert(request.id, timer);
    });
    // take() removes the timer as it reads it, so the hash holds only requests still waiting for
    // an answer. An id with no entry gives an invalid timer, which is logged as 0 ms.
    QObject::connect(&backend, &StandInBackend::requestAnswered, &backend, [&](const Request& request, int status) {
        const QElapsedTimer timer = started.take(request.id);
        // A watch's pairing secret is not written down.
        QByteArray query = request.rawQuery;
        // The name must stand at the start or after "&", so a longer key that merely ends in it is
        // not matched. Group 1 puts the separator back: "a=1&segredo=abc&b=2" becomes
        // "a=1&segredo=***&b=2".
        static const QRegularExpression secret(QStringLiteral("(^|&)segredo=[^&]*"));
        // Latin-1 maps each byte to one character and back, so the rest of the query is logged
        // exactly as sent.
        query = QString::fromLatin1(query).replace(secret, QStringLiteral("\\1segredo=***")).toLatin1();
        const QByteArray target = query.isEmpty() ? request.rawPath : request.rawPath + '?' + query;
        // Status 0 stands for a request that ended without an HTTP answer and is written as
        // "dropped".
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
    // The id is the one printed at connection, which lets the two log lines be paired.
    QObject::connect(&backend, &StandInBackend::socketDisconnected, &backend, [&](int id) {
        out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << " ws #" << id << " closed\n";
        out.flush();
    });

    // The storm: once a chat socket is open and the client asks for a ticket or the list.
    std::unique_ptr<orvo::standin::ChatStorm> chatStorm;
    // Both hold the latest value seen: the user of the last chat socket that named one, and the
    // last single ticket asked for. They are read when the storm starts.
    QString chatUser, lastTicket;
    // Set once and never reset, so there is at most one storm per run of the server.
    bool stormDue = false;
    bool ticketsAsked = false;
    if (storm) {
        chatStorm = std::make_unique<orvo::standin::ChatStorm>(backend, std::get<0>(*storm), std::get<1>(*storm), std::get<2>(*storm));
        // Due once the client has asked for a ticket or the list and its chat socket is open,
        // whichever comes last (a list opened at sign-in is asked for before the socket opens).
        const auto beginWhenDue = std::make_shared<std::function<void()>>();
        // Both handlers hold a copy of the shared pointer because the local one ends with this
        // block. The function inside is still empty here and is assigned below; it must be filled
        // before a signal arrives, since calling an empty std::function throws.
        QObject::connect(&backend, &StandInBackend::socketConnected, &backend, [&, beginWhenDue](int, const Request& handshake) {
            const QString user = handshake.queryValue(QStringLiteral("userId"));
            if (!user.isEmpty()) chatUser = user;
            // Covers the case where the tickets were asked for first. If the socket named no user
            // and none is known yet, beginWhenDue returns without doing anything.
            if (ticketsAsked) (*beginWhenDue)();
        });
        QObject::connect(&backend, &StandInBackend::requestReceived, &backend, [&, beginWhenDue](const Request& request) {
            // Matches /api/tickets/12 but not /api/tickets/12/messages, so only opening a ticket
            // itself changes lastTicket.
            static const QRegularExpression oneTicket(QStringLiteral("^/api/tickets/([^/]+)$"));
            const QRegularExpressionMatch match = oneTicket.match(QString::fromLatin1(request.rawPath));
            // rawPath comes without the query, so a list request with filters counts as well.
            if (request.method != "GET" || (!match.hasMatch() && request.rawPath != "/api/tickets")) return;
            if (match.hasMatch()) lastTicket = match.captured(1);
            ticketsAsked = true;
            (*beginWhenDue)();
        });
        *beginWhenDue = [&] {
            // Called from both handlers, possibly many times. stormDue is set before the timer is
            // armed, so further requests during the 5 seconds cannot arm a second one.
            if (stormDue || chatUser.isEmpty()) return;
            stormDue = true;
            // The ticket and user are read when the timer fires, not when it is armed, so a ticket
            // opened during the 5 seconds is the one used. With the backend as context object, the
            // timer's call is dropped if the backend is gone.
            QTimer::singleShot(5000, &backend, [&] {
                QString ticket = lastTicket;
                // Reached when the client asked only for the list. With no tickets at all the id
                // stays empty and is passed on that way.
                if (ticket.isEmpty() && !backend.data().tickets.all().isEmpty())
                    ticket = orvo::standin::RecordStore::idOf(backend.data().tickets.all().first());
                out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << " storm of " << std::get<1>(*storm) << ' '
                    << std::get<0>(*storm) << " frames over " << std::get<2>(*storm) << " s begins\n";
                out.flush();
                chatStorm->start(chatUser, ticket);
            });
        };
        // The line shows the storm's own count from sent(), which can be compared with the count
        // announced at its start.
        QObject::connect(chatStorm.get(), &orvo::standin::ChatStorm::finished, &backend, [&] {
            out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << " storm ends: " << chatStorm->sent() << " frames\n";
            out.flush();
        });
    }

    // Everything captured by reference above lives until this returns; moving the set-up into a
    // helper function would leave the handlers with dangling references.
    return app.exec();
}
