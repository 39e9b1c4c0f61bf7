// orvo-hostile-server: the stand-in backend with its demo data and, for one account, what a hostile
// or overgrown backend sends: a booking whose title is megabytes long and a great many bookings.
// It is for measuring the client from outside (how long the window stops answering, how much memory
// it takes), not for everyday use:
//
//   orvo-hostile-server --host 127.0.0.N --port 7777 --user joao.user --title-mb 10 --bookings 200000
//
// With --lists N the long lists an overgrown backend could send are answered with N entries each,
// whoever asks: the kiosk's agenda (N engagements and N room bookings today, the first in a room of
// a long name), the users and the access requests (with --huge-texts the account of the long name
// leads the users), the area metrics of the advanced dashboard, the invitations and a public
// event's agenda (its address is printed). With --chart-counts the dashboard's figures are counts
// no chart can draw one step at a time: 1e12, 2^63, 1e308, 2,000,000,000 and 10,000,000 over five
// months; and counts no venue has elsewhere on the advanced dashboard: everything at the venue
// 1e12, the approved requests 2^63, the busiest hour 1e308, the most frequent client's visits 2.5,
// the assessed clients 1e12, the tickets waiting a text and a category 1e12; and -1 (a count the
// backend could not make) for the expected attendees and for the average attendees, the share that
// came and the days to decision. The simple tab refuses that reply as malformed ("We couldn't load
// the dashboard data"): visits of 2.5 are no whole number. Its huge counts alone it reads, as
// unknown ("—") beyond what a count may be; the advanced dashboard shows every count shortened
// ("1.0T", "9223Q", "1.0e+308").
//
// With --huge-figures every count of the advanced dashboard is ten million, the money and the hours
// are ten billion reais and a trillion hours, and every average and duration the backend works out
// is -1 (what a backend sends when it could not work one out): the fit score, the days to decision
// and to quote, the medians of the tickets, the scores of the conversion. The teams' NPS and effort
// (the area metrics) are counts from ten million to 1e308 and an average rating of two billion.
//
// With --huge-texts N a text of N megabytes stands where a person reads one line or one block:
// the newest ticket's title and its last message (the support inbox and the ticket's page), the
// first client of the advanced dashboard, the newest audit entry and one more account's name (the
// users page). Each is plain words with spaces, so that wrapping and eliding have work to do.
//
// The account's password is printed at start (made from the seed, as the developer server does), and
// after it every demo account's ("Account <name> <password>").

#include "admin_endpoints.h"
#include "demo_data.h"
#include "demo_catalogue/demo_catalogue.h"
#include "realtime_port.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <functional>
#include <optional>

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
    const QCommandLineOption listsOption(QStringLiteral("lists"), QStringLiteral("Entries of each long list (0: as the data has them)."),
                                         QStringLiteral("number"), QStringLiteral("0"));
    const QCommandLineOption chartOption(QStringLiteral("chart-counts"), QStringLiteral("Dashboard figures of huge counts."));
    const QCommandLineOption figuresOption(QStringLiteral("huge-figures"),
                                           QStringLiteral("Every dashboard count ten million, amounts and hours huge, averages -1."));
    const QCommandLineOption hugeTextsOption(QStringLiteral("huge-texts"),
                                             QStringLiteral("Megabytes of a ticket's title and message, a dashboard label, an audit "
                                                            "entry and a user's name (0: none)."),
                                             QStringLiteral("number"), QStringLiteral("0"));
    const QCommandLineOption realtimePortOption = RealtimePortForwarder::option();
    parser.addOptions({hostOption, portOption, realtimePortOption, userOption, titleOption, bookingsOption, listsOption, chartOption,
                       figuresOption, hugeTextsOption});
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
    const qint64 titleBytes = parser.value(titleOption).toLongLong() * 1024 * 1024;
    const int count = parser.value(bookingsOption).toInt();
    // Only the long title and the extra bookings are copies of one of the account's bookings.
    if (model.isEmpty() && (titleBytes > 0 || count > 0)) {
        err << "orvo-hostile-server: the account has no booking to copy\n";
        return 2;
    }
    model.remove(QStringLiteral("attachments"));
    if (titleBytes > 0) {
        QJsonObject b = model;
        b.insert(QStringLiteral("id"), data.newId(QStringLiteral("bk")));
        b.insert(QStringLiteral("companyName"), QStringLiteral("Long title ") + QString(titleBytes, QLatin1Char('w')));
        data.bookings.addNew(b);
    }
    const QDate first = QDate::currentDate().addYears(-3);
    for (int i = 0; i < count; ++i) {
        QJsonObject b = model;
        b.insert(QStringLiteral("id"), data.newId(QStringLiteral("bk")));
        b.insert(QStringLiteral("companyName"), QStringLiteral("Client %1").arg(i));
        b.insert(QStringLiteral("date"), first.addDays(i % 1500).toString(QStringLiteral("yyyy-MM-dd")));
        data.bookings.addNew(b);
    }
    const int listed = parser.value(listsOption).toInt();
    QString eventCode;
    QJsonArray usersListed;  // the users' list when --lists answers it
    if (listed > 0) {
        const auto answer = [&backend](const QString& path, const QJsonObject& body) {
            orvo::standin::Override reply;
            reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
            reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
            backend.setOverride("GET", path, reply);
        };
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QStringList rooms{QStringLiteral("CONFERENCE_ROOM"), QStringLiteral("BRIEFING_ROOM"), QStringLiteral("THINKING_SPACE"),
                                QStringLiteral("AGILE_SPACE")};
        // A room named at length, as a venue may name one: the TV wall and the kiosk fit it to their rows.
        const QString longRoom = QStringLiteral("EXECUTIVE_BOARDROOM_ON_THE_TWELFTH_FLOOR_BESIDE_THE_LIBRARY_AND_THE_GARDEN_TERRACE");
        const auto timeOf = [](int minutes) {
            return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
        QJsonArray engagements, roomBookings, users, waiting, areas, invitations, agenda;
        const QStringList areaNames{QStringLiteral("BUSINESS"), QStringLiteral("MARKETING"), QStringLiteral("TECH_DESIGN")};
        for (int i = 0; i < listed; ++i) {
            const int start = 8 * 60 + (i % 20) * 30;
            engagements.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("bk_many_%1").arg(i)}, {QStringLiteral("date"), today},
                                           {QStringLiteral("startTime"), timeOf(start)}, {QStringLiteral("endTime"), timeOf(start + 60)},
                                           {QStringLiteral("title"), QStringLiteral("Client %1").arg(i)},
                                           {QStringLiteral("kind"), QStringLiteral("ENGAGEMENT")},
                                           {QStringLiteral("engagementType"), QStringLiteral("ORVO_VISIT")},
                                           {QStringLiteral("duration"), QStringLiteral("ONE_HOUR")}});
            roomBookings.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("rb_many_%1").arg(i)}, {QStringLiteral("date"), today},
                                            {QStringLiteral("room"), i == 0 ? longRoom : rooms.at(i % rooms.size())},
                                            {QStringLiteral("startTime"), timeOf(start)}, {QStringLiteral("endTime"), timeOf(start + 30)},
                                            {QStringLiteral("purpose"), QStringLiteral("Meeting %1").arg(i)},
                                            {QStringLiteral("status"), QStringLiteral("APPROVED")}});
            users.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("usr_many_%1").arg(i)},
                                     {QStringLiteral("email"), QStringLiteral("person.%1").arg(i)},
                                     {QStringLiteral("name"), QStringLiteral("Person %1").arg(i)},
                                     {QStringLiteral("role"), QStringLiteral("USER")}, {QStringLiteral("roles"), QJsonArray{QStringLiteral("USER")}},
                                     {QStringLiteral("areas"), QJsonArray()}, {QStringLiteral("accessStatus"), QStringLiteral("APPROVED")},
                                     {QStringLiteral("isActive"), true}, {QStringLiteral("mustChangePassword"), false},
                                     {QStringLiteral("createdAt"), QStringLiteral("2025-11-11T09:00:00.000Z")}});
            QJsonObject asking = users.last().toObject();
            asking.insert(QStringLiteral("id"), QStringLiteral("usr_waiting_%1").arg(i));
            asking.insert(QStringLiteral("email"), QStringLiteral("waiting.%1").arg(i));
            asking.insert(QStringLiteral("name"), QStringLiteral("Waiting %1").arg(i));
            asking.insert(QStringLiteral("accessStatus"), QStringLiteral("PENDING"));
            waiting.append(asking);
            areas.append(QJsonObject{{QStringLiteral("area"), areaNames.at(i % areaNames.size())},
                                     {QStringLiteral("rating"), QJsonObject{{QStringLiteral("average"), 4}, {QStringLiteral("count"), i}}},
                                     {QStringLiteral("nps"), QJsonObject{{QStringLiteral("score"), 10}, {QStringLiteral("band"), QStringLiteral("bom")},
                                                                         {QStringLiteral("promoters"), 1}, {QStringLiteral("passives"), 0},
                                                                         {QStringLiteral("detractors"), 0}}},
                                     {QStringLiteral("signedOff"), i}, {QStringLiteral("involved"), i}, {QStringLiteral("pending"), 0},
                                     {QStringLiteral("checklistItemsDone"), i}, {QStringLiteral("changeRequestsRaised"), 0}});
            invitations.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("inv_many_%1").arg(i)},
                                           {QStringLiteral("email"), QStringLiteral("guest.%1@client.example").arg(i)},
                                           {QStringLiteral("token"), QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'))},
                                           {QStringLiteral("isActive"), true}, {QStringLiteral("usedAt"), QJsonValue::Null},
                                           {QStringLiteral("createdAt"), QStringLiteral("2026-12-15T10:00:00.000+00:00")},
                                           {QStringLiteral("expiresAt"), QStringLiteral("2027-12-22T10:00:00.000+00:00")},
                                           {QStringLiteral("createdById"), user->id},
                                           {QStringLiteral("createdBy"), QJsonObject{{QStringLiteral("id"), user->id},
                                                                                      {QStringLiteral("name"), user->name},
                                                                                      {QStringLiteral("email"), user->email}}}});
            agenda.append(QJsonObject{{QStringLiteral("date"), today}, {QStringLiteral("startTime"), timeOf(start)},
                                      {QStringLiteral("endTime"), timeOf(start + 30)}, {QStringLiteral("title"), QStringLiteral("Session %1").arg(i)},
                                      {QStringLiteral("ownerArea"), QJsonValue::Null}});
        }
        answer(QStringLiteral("/api/kiosk/agenda"), {{QStringLiteral("engagements"), engagements}, {QStringLiteral("roomBookings"), roomBookings}});
        // With --huge-texts, the account of the long name leads the list (see below).
        usersListed = users;
        answer(QStringLiteral("/api/auth/users"), {{QStringLiteral("users"), users}});
        answer(QStringLiteral("/api/auth/users/pending"), {{QStringLiteral("users"), waiting}});
        answer(QStringLiteral("/api/area-feedback/metrics/summary"), {{QStringLiteral("areas"), areas}});
        answer(QStringLiteral("/api/invitations"), {{QStringLiteral("invitations"), invitations}, {QStringLiteral("total"), listed}});
        eventCode = QStringLiteral("many-sessions");
        answer(QStringLiteral("/api/public/event/") + eventCode,
               {{QStringLiteral("title"), QStringLiteral("A day of many sessions")}, {QStringLiteral("date"), today},
                {QStringLiteral("startTime"), QStringLiteral("08:00")}, {QStringLiteral("endTime"), QStringLiteral("18:00")},
                {QStringLiteral("agenda"), agenda}});
    }
    // The advanced dashboard's figures when an option changes them.
    std::optional<QJsonObject> dashboardStats;
    const qint64 hugeBytes = parser.value(hugeTextsOption).toLongLong() * 1024 * 1024;
    if (hugeBytes > 0) {
        // Words of ten letters and a space, as many as make the size.
        const QString words = QStringLiteral("Longwords ").repeated(int(qMin<qint64>(hugeBytes / 10, 200'000'000)));
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        // A ticket newer than every other, whose title and last message are the text.
        QJsonObject ticket;
        for (const QJsonObject& t : data.tickets.all())
            if (t.value(QStringLiteral("messages")).toArray().size() > 0
                && t.value(QStringLiteral("status")).toString() == QStringLiteral("OPEN")) {
                ticket = t;
                break;
            }
        if (ticket.isEmpty() && !data.tickets.all().isEmpty()) ticket = data.tickets.all().first();
        if (!ticket.isEmpty()) {
            const QString id = data.newId(QStringLiteral("tk"));
            QJsonArray messages = ticket.value(QStringLiteral("messages")).toArray();
            QJsonObject last = messages.isEmpty() ? QJsonObject() : messages.last().toObject();
            last.insert(QStringLiteral("id"), data.newId(QStringLiteral("msg")));
            last.insert(QStringLiteral("content"), QStringLiteral("Huge message ") + words);
            last.insert(QStringLiteral("ticketId"), id);
            last.insert(QStringLiteral("authorId"), ticket.value(QStringLiteral("createdById")));
            last.insert(QStringLiteral("attachments"), QJsonArray());
            last.insert(QStringLiteral("readAt"), QJsonValue::Null);
            last.insert(QStringLiteral("createdAt"), now);
            last.insert(QStringLiteral("updatedAt"), now);
            messages.append(last);
            ticket.insert(QStringLiteral("id"), id);
            ticket.insert(QStringLiteral("reference"), QStringLiteral("TCK-HUGE"));
            ticket.insert(QStringLiteral("title"), QStringLiteral("Huge title ") + words);
            ticket.insert(QStringLiteral("messages"), messages);
            ticket.insert(QStringLiteral("updatedAt"), now);
            data.tickets.addNew(ticket);
            out << "The ticket of huge texts: /app/support/" << id << '\n';
        }
        // The newest audit entry.
        const orvo::standin::StandInUser* admin = backend.auth().userByEmail(QStringLiteral("ana.admin"));
        data.audit.append(QJsonObject{
            {QStringLiteral("id"), data.newId(QStringLiteral("log"))}, {QStringLiteral("action"), QStringLiteral("UPDATE")},
            {QStringLiteral("resource"), QStringLiteral("TICKET")}, {QStringLiteral("resourceId"), QJsonValue::Null},
            {QStringLiteral("description"), QStringLiteral("Huge entry ") + words}, {QStringLiteral("metadata"), QJsonValue::Null},
            {QStringLiteral("userId"), admin ? admin->id : QString()},
            {QStringLiteral("user"), admin ? QJsonValue(QJsonObject{{QStringLiteral("id"), admin->id}, {QStringLiteral("name"), admin->name},
                                                                     {QStringLiteral("email"), admin->email}})
                                           : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("ipAddress"), QStringLiteral("10.0.0.1")}, {QStringLiteral("userAgent"), QStringLiteral("Orvo Desk")},
            {QStringLiteral("createdAt"), now}});
        // One more account, whose name is the text.
        orvo::standin::StandInUser person;
        person.email = QStringLiteral("huge.name");
        person.name = QStringLiteral("Huge name ") + words;
        person.role = QStringLiteral("USER");
        const QJsonObject added = backend.auth().addUser(person);
        if (!usersListed.isEmpty()) {
            usersListed.prepend(added);
            orvo::standin::Override reply;
            reply.body = QJsonDocument(QJsonObject{{QStringLiteral("users"), usersListed}}).toJson(QJsonDocument::Compact);
            reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
            backend.setOverride("GET", QStringLiteral("/api/auth/users"), reply);
        }
        // The first client of the advanced dashboard.
        dashboardStats = orvo::standin::AdminEndpoints::dashboardStats(backend, QStringLiteral("all"), QStringLiteral("all"));
        QJsonArray companies = dashboardStats->value(QStringLiteral("topCompanies")).toArray();
        const QJsonObject huge{{QStringLiteral("company"), QStringLiteral("Huge client ") + words}, {QStringLiteral("visits"), 1000}};
        if (companies.isEmpty()) companies.append(huge);
        else companies.replace(0, huge);
        dashboardStats->insert(QStringLiteral("topCompanies"), companies);
    }
    const auto answerJson = [&backend](const QString& path, const QByteArray& body) {
        orvo::standin::Override reply;
        reply.body = body;
        reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
        backend.setOverride("GET", path, reply);
    };
    if (parser.isSet(chartOption)) {
        const QList<double> counts{1e12, 9223372036854775808.0, 1e308, 2e9, 1e7};
        QJsonArray trend;
        for (int i = 0; i < counts.size(); ++i)
            trend.append(QJsonObject{{QStringLiteral("month"), QDate::currentDate().addMonths(i - 4).toString(QStringLiteral("yyyy-MM"))},
                                     {QStringLiteral("count"), counts.at(i)}, {QStringLiteral("approved"), counts.at(i) / 2}});
        // The demo data's figures, with the months' counts replaced.
        if (!dashboardStats)
            dashboardStats = orvo::standin::AdminEndpoints::dashboardStats(backend, QStringLiteral("all"), QStringLiteral("all"));
        QJsonObject& stats = *dashboardStats;
        stats.insert(QStringLiteral("monthlyTrend"), trend);
        // Counts to replace in an object of the statistics, as (object, key, count).
        const auto replace = [&stats](const QString& object, const QString& key, const QJsonValue& count) {
            QJsonObject inner = stats.value(object).toObject();
            inner.insert(key, count);
            stats.insert(object, inner);
        };
        replace(QStringLiteral("activityByKind"), QStringLiteral("total"), 1e12);
        replace(QStringLiteral("statusBreakdown"), QStringLiteral("approved"), 9223372036854775808.0);
        replace(QStringLiteral("timeSlotDistribution"), QStringLiteral("10:00"), 1e308);
        // A backend that marks what it could not count with -1, and the figures it works out from them.
        stats.insert(QStringLiteral("avgAttendees"), -1);
        replace(QStringLiteral("attendees"), QStringLiteral("fillRate"), -1);
        replace(QStringLiteral("attendees"), QStringLiteral("expected"), -1);
        replace(QStringLiteral("cycle"), QStringLiteral("avgDaysToDecision"), -1);
        QJsonArray companies = stats.value(QStringLiteral("topCompanies")).toArray();
        if (!companies.isEmpty()) {
            QJsonObject first = companies.first().toObject();
            first.insert(QStringLiteral("visits"), 2.5);
            companies.replace(0, first);
            stats.insert(QStringLiteral("topCompanies"), companies);
        }
        answerJson(QStringLiteral("/api/fit/metrics"), QByteArrayLiteral(R"({"count":1e12,"readyToRace":3,"byVerdict":{"RACE":3}})"));
        answerJson(QStringLiteral("/api/tickets/metrics"),
                   QByteArrayLiteral(R"({"total":12,"resolvidos":5,"esperandoSuporte":"3","semResposta":1,"horasAtePrimeiraResposta":2.5,)"
                                     R"("porCategoria":{"BUG":1e12,"QUESTION":4},"porPrioridade":{"LOW":5,"URGENT":2}})"));
    }
    if (parser.isSet(figuresOption)) {
        if (!dashboardStats)
            dashboardStats = orvo::standin::AdminEndpoints::dashboardStats(backend, QStringLiteral("all"), QStringLiteral("all"));
        // Every number of the reply by its key: amounts and hours huge, averages -1, counts 10 million.
        const QStringList averages{QStringLiteral("avgAttendees"), QStringLiteral("fillRate"), QStringLiteral("avgDaysToDecision"),
                                   QStringLiteral("diasParaCotar"), QStringLiteral("diasParaCotarComParceiro"),
                                   QStringLiteral("diasParaEnviar"), QStringLiteral("scoreMedioAprovado"),
                                   QStringLiteral("scoreMedioNaoAprovado")};
        const QStringList huge{QStringLiteral("totalCents"), QStringLiteral("mediaCents"), QStringLiteral("minutos")};
        std::function<QJsonValue(const QString&, const QJsonValue&)> swap = [&](const QString& key, const QJsonValue& v) -> QJsonValue {
            if (v.isObject()) {
                QJsonObject o = v.toObject();
                for (auto it = o.begin(); it != o.end(); ++it)
                    it.value() = swap(it.key(), it.value());
                return o;
            }
            if (v.isArray()) {
                QJsonArray a = v.toArray();
                for (qsizetype i = 0; i < a.size(); ++i)
                    a[i] = swap(key, a.at(i));
                return a;
            }
            if (!v.isDouble() || key == QStringLiteral("taxa")) return v;
            if (averages.contains(key)) return -1;
            if (huge.contains(key)) return 1e12;
            return 1e7;
        };
        QJsonObject stats = swap(QString(), *dashboardStats).toObject();
        // A fit conversion and costs even where the demo data has none.
        stats.insert(QStringLiteral("fitConversion"),
                     QJsonObject{{QStringLiteral("avaliadas"), 1e7}, {QStringLiteral("agendadas"), 1e7}, {QStringLiteral("aprovadas"), 1e7},
                                 {QStringLiteral("scoreMedioAprovado"), -1}, {QStringLiteral("scoreMedioNaoAprovado"), -1}});
        QJsonObject costs = stats.value(QStringLiteral("costs")).toObject();
        for (const char* key : {"itensTotais", "itensSemPreco", "itensComParceiro"}) costs.insert(QLatin1String(key), 1e7);
        costs.insert(QStringLiteral("totalCents"), 1e12);
        for (const char* key : {"diasParaCotar", "diasParaCotarComParceiro", "diasParaEnviar"}) costs.insert(QLatin1String(key), -1);
        costs.insert(QStringLiteral("porFormato"), QJsonObject{{QStringLiteral("EVENT"), QJsonObject{{QStringLiteral("mediaCents"), 1e12},
                                                                                                     {QStringLiteral("eventos"), 1e7}}},
                                                               {QStringLiteral("HACKATHON"), QJsonObject{{QStringLiteral("mediaCents"), -1},
                                                                                                         {QStringLiteral("eventos"), 1e7}}}});
        stats.insert(QStringLiteral("costs"), costs);
        dashboardStats = stats;
        answerJson(QStringLiteral("/api/fit/metrics"),
                   QByteArrayLiteral(R"({"count":1e7,"averageScore":-1,"readyToRace":1e7,)"
                                     R"("byVerdict":{"NOT_READY":1e7,"QUALIFYING":1e7,"RACE":1e7,"CHAMPIONSHIP":1e7},)"
                                     R"("averageByDimension":{"problem":-1,"sponsorship":1e7,"ambiguity":4}})"));
        answerJson(QStringLiteral("/api/tickets/metrics"),
                   QByteArrayLiteral(R"({"total":1e7,"resolvidos":1e7,"esperandoSuporte":1e7,"semResposta":1e7,)"
                                     R"("horasAtePrimeiraResposta":-1,"horasAteResolver":1e12,)"
                                     R"("porCategoria":{"BUG":1e7,"QUESTION":1e7},"porPrioridade":{"LOW":1e7,"URGENT":1e7}})"));
        QByteArray areas;
        for (const char* area : {"TECH_DESIGN", "MARKETING", "BUSINESS"})
            areas += (areas.isEmpty() ? "" : ",") + QByteArray(R"({"area":"@","rating":{"average":2e9,"count":1e12},)"
                                                               R"("nps":{"score":100000000,"band":"bom","promoters":1e12,"passives":2e9,)"
                                                               R"("detractors":1e7},"signedOff":1e308,"involved":2e9,)"
                                                               R"("pending":9223372036854775808,"checklistItemsDone":1e7,)"
                                                               R"("changeRequestsRaised":1e308,"avgDaysToSignOff":2e9})")
                                                        .replace('@', area);
        answerJson(QStringLiteral("/api/area-feedback/metrics/summary"), "{\"areas\":[" + areas + "]}");
    }
    if (dashboardStats)
        answerJson(QStringLiteral("/api/dashboard/stats"), QJsonDocument(*dashboardStats).toJson(QJsonDocument::Compact));
    if (!backend.listen(host, quint16(parser.value(portOption).toUInt()))) {
        err << "orvo-hostile-server: cannot listen: " << backend.errorString() << '\n';
        return 1;
    }
    // A local origin's realtime channel goes to port 7777: another port takes it only when asked.
    RealtimePortForwarder realtimePort;
    const uint realtime = parser.value(realtimePortOption).toUInt();
    if (parser.isSet(realtimePortOption) && realtime != backend.port()
        && (realtime == 0 || realtime > 65535 || !realtimePort.start(host, quint16(realtime), backend.port()))) {
        err << "orvo-hostile-server: cannot listen on --realtime-port " << parser.value(realtimePortOption) << ": "
            << realtimePort.errorString() << '\n';
        return 1;
    }
    for (const DemoAccount& account : accounts)
        if (account.userName == parser.value(userOption))
            out << "Stand-in at " << backend.origin().toString() << "; " << account.userName << " / " << account.password << "; "
                << data.bookings.all().size() << " bookings in all\n";
    // The other demo accounts, for scripts that sign in as staff too.
    for (const DemoAccount& account : accounts)
        out << "Account " << account.userName << ' ' << account.password << '\n';
    if (!eventCode.isEmpty())
        out << listed << " entries in each long list; the public event: " << backend.origin().toString() << "/e/" << eventCode << '\n';
    out.flush();
    return app.exec();
}
