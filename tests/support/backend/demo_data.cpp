#include "demo_data.h"

#include "booking_endpoints.h"
#include "engagement_endpoints.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <numeric>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QTimeZone>

namespace orvo::standin {

using namespace Qt::StringLiterals;

namespace {

// One row of the table of client organisations. The texts are UTF-16 literals and are turned into
// QString with fromUtf16 where a record is built; type ends up as "organizationType" and vertical
// as "vertical" in a booking.
struct Company
{
    const char16_t* name;
    const char16_t* type;
    const char16_t* vertical;
};

// Bookings and room bookings choose from this list by position, so adding, removing or moving a
// row changes what a given seed produces.
const QList<Company> kCompanies{
    {u"Banco Horizonte", u"EXISTING_CUSTOMER", u"BFSI"},
    {u"Mercado Vivo", u"PROSPECT", u"RETAIL_CPG"},
    {u"Saúde Integral", u"EXISTING_CUSTOMER", u"LIFE_SCIENCES_HEALTHCARE"},
    {u"Metalúrgica Aurora", u"PROSPECT", u"MANUFACTURING"},
    {u"Nuvem Alta", u"PARTNER", u"HI_TECH"},
    {u"TelePonte", u"EXISTING_CUSTOMER", u"CMT"},
    {u"Energia Clara", u"PROSPECT", u"ERU"},
    {u"Viagens Sol", u"EXISTING_CUSTOMER", u"TRAVEL_HOSPITALITY"},
    {u"Prefeitura de Vila Nova", u"GOVERNMENTAL_INSTITUTION", u"PUBLIC_SERVICES"},
    {u"Consultoria Prisma", u"PARTNER", u"BUSINESS_SERVICES"},
    {u"Seguradora Farol", u"PROSPECT", u"BFSI"},
    {u"Logística Rápida", u"OTHER", u"OTHERS"},
    {u"Farmácia Boa Vida", u"EXISTING_CUSTOMER", u"LIFE_SCIENCES_HEALTHCARE"},
    {u"Aço Forte", u"EXISTING_CUSTOMER", u"MANUFACTURING"},
    {u"Startup Órbita", u"PROSPECT", u"HI_TECH"},
};

// The accents stay in the displayed names; emailOf() takes them off when it forms the mailbox
// name.
const QStringList kFirstNames{u"Ana"_s,   u"Bruno"_s, u"Carla"_s, u"Diego"_s,  u"Elisa"_s, u"Fábio"_s, u"Gabriela"_s,
                              u"Hugo"_s,  u"Isabel"_s, u"João"_s, u"Karina"_s, u"Luís"_s,  u"Mariana"_s, u"Nelson"_s,
                              u"Olívia"_s, u"Paulo"_s, u"Renata"_s, u"Sérgio"_s, u"Tatiana"_s, u"Vítor"_s};
const QStringList kLastNames{u"Silva"_s, u"Souza"_s, u"Oliveira"_s, u"Pereira"_s, u"Costa"_s, u"Rodrigues"_s,
                             u"Almeida"_s, u"Nascimento"_s, u"Lima"_s, u"Araújo"_s, u"Fernandes"_s, u"Carvalho"_s};
const QStringList kPositions{u"CIO"_s, u"Head of Innovation"_s, u"Product Manager"_s, u"CTO"_s, u"Data Lead"_s,
                             u"Operations Director"_s, u"Architect"_s};
const QStringList kAudiences{u"EXECUTIVES"_s, u"MIDDLE_MANAGEMENT"_s, u"TECHNICAL_TEAM"_s, u"PARTNERS"_s};
const QStringList kEventNames{u"Innovation Friday"_s, u"AI Community Meetup"_s, u"Partner Day"_s, u"Town Hall"_s,
                              u"Design Sprint Showcase"_s};

// Random choices and times, all from one seeded generator and one reference day.
class Dice
{
public:
    // The same seed and the same day give the same sequence of draws. The day is passed in and not
    // read from the clock, which keeps the generated dates repeatable too.
    Dice(quint32 seed, const QDate& today) : m_random(seed), m_today(today) {}

    // bounded() leaves its upper end out, hence the + 1. The range must not be empty, so low may
    // not exceed high.
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }  // both ends included
    // chance(18) holds for the rolls 1 to 18 out of 100. It uses up one draw whatever the outcome,
    // but a caller that puts it behind && or || may skip that draw.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The list must not be empty. The result refers into the list, so callers that pass a
    // temporary list copy the value within the same expression.
    template <typename T>
    const T& pick(const QList<T>& list) { return list.at(between(0, int(list.size()) - 1)); }
    // Up to `count` different entries of `list`, in its order (none from an empty list).
    QJsonArray pickSome(const QStringList& list, int count)
    {
        // Entries are dropped at random until count are left, which is what keeps the original
        // order. Five entries with count 2 take three draws; a list already short enough takes
        // none and is returned whole. The number of draws therefore depends on the size of the
        // catalogue.
        QStringList left = list;
        while (left.size() > count)
            left.removeAt(between(0, int(left.size()) - 1));
        return QJsonArray::fromStringList(left);
    }
    QString hex(int bytes)
    {
        // Each byte becomes two digits, so hex(16) gives a text of 32 characters.
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char(m_random.bounded(256)));
        return QString::fromLatin1(out.toHex());
    }

    QDate today() const { return m_today; }
    // An instant `days` from today (negative: in the past) at the given time, UTC.
    QString at(int days, int hour, int minute = 0) const
    {
        // The text always has the same width and is in UTC, so comparing two of them as strings
        // compares the instants. addNotification() and the sorting of the audit log rely on that.
        return QDateTime(m_today.addDays(days), QTime(hour, minute), QTimeZone::utc()).toString(Qt::ISODateWithMs);
    }
    QString day(int days) const { return m_today.addDays(days).toString(u"yyyy-MM-dd"_s); }

private:
    QRandomGenerator m_random;
    QDate m_today;
};

QString personName(Dice& dice)
{
    return dice.pick(kFirstNames) + u' ' + dice.pick(kLastNames);
}

QString emailOf(const QString& name, const QString& domain)
{
    // Form D splits an accented letter into the plain letter and a combining mark, and the
    // expression below then removes the mark. "João Araújo" becomes "joao araujo" and finally
    // "joao.araujo" before the @. Lower-casing has to come first, since capitals would be removed
    // as well.
    QString local = name.toLower().normalized(QString::NormalizationForm_D);
    local.remove(QRegularExpression(u"[^a-z ]"_s));
    return local.replace(u' ', u'.') + u'@' + domain;
}

QString domainOf(const QString& company)
{
    // The same stripping as in emailOf(), but spaces go too, so "Aço Forte" gives "acoforte"
    // before the suffix.
    QString d = company.toLower().normalized(QString::NormalizationForm_D);
    d.remove(QRegularExpression(u"[^a-z]"_s));
    return d + u".example"_s;
}

// The user ids that the later seeding functions need, collected once by seedUsers(). The ids of
// the single roles are used as authors, approvers and receivers of notifications.
struct People
{
    QList<DemoAccount> accounts;
    // multi is the user with more than one role. That user's first role is USER, so the same id is
    // also among the requesters.
    QString admin, manager, support, kiosk, multi;
    QStringList requesters;  // who asks for bookings, rooms and help
    QHash<QString, QString> areaHolder;  // area -> user id
};

// Creates the accounts and sorts their ids into People by role, area and access status. It has to
// run before the other seeding functions, which look the users up again through backend.auth().
People seedUsers(StandInBackend& backend, Dice& dice)
{
    // One account to create. The order of roles matters: the first one decides which field of
    // People the user fills.
    struct Spec
    {
        const char* userName;
        const char16_t* name;
        QStringList roles;
        QStringList areas;
        const char* accessStatus;
        int createdDaysAgo;
    };
    // Each area appears with one user only. A second holder of an area would replace the first in
    // areaHolder, and a second ADMIN, MANAGER, SUPPORT or KIOSK as first role would likewise
    // replace the earlier id.
    const QList<Spec> specs{
        {"ana.admin", u"Ana Admin", {u"ADMIN"_s}, {}, "APPROVED", 400},
        {"marcos.manager", u"Marcos Manager", {u"MANAGER"_s}, {}, "APPROVED", 380},
        {"sofia.support", u"Sofia Support", {u"SUPPORT"_s}, {}, "APPROVED", 360},
        {"joao.user", u"João User", {u"USER"_s}, {}, "APPROVED", 300},
        {"kiosk.lobby", u"Lobby Kiosk", {u"KIOSK"_s}, {}, "APPROVED", 250},
        {"carla.multi", u"Carla Multi", {u"USER"_s, u"MANAGER"_s}, {}, "APPROVED", 240},
        {"bruno.business", u"Bruno Business", {u"USER"_s}, {u"BUSINESS"_s}, "APPROVED", 200},
        {"marta.marketing", u"Marta Marketing", {u"USER"_s}, {u"MARKETING"_s}, "APPROVED", 190},
        {"tiago.tech", u"Tiago Tech", {u"USER"_s}, {u"TECH_DESIGN"_s}, "APPROVED", 180},
        {"lucas.lima", u"Lucas Lima", {u"USER"_s}, {}, "APPROVED", 120},
        {"beatriz.costa", u"Beatriz Costa", {u"USER"_s}, {}, "APPROVED", 90},
        {"pedro.pending", u"Pedro Pending", {u"USER"_s}, {}, "PENDING", 2},
        {"nina.nova", u"Nina Nova", {u"USER"_s}, {}, "PENDING", 1},
        {"otavio.ortega", u"Otávio Ortega", {u"USER"_s}, {}, "PENDING", 0},
        {"rita.rejected", u"Rita Rejected", {u"USER"_s}, {}, "REJECTED", 10},
    };
    People people;
    for (const Spec& spec : specs) {
        const QString userName = QString::fromUtf8(spec.userName);
        // The part before the dot, with a capital first letter, starts the password: "ana.admin"
        // gives "Ana", then a hyphen and four random digits. The user name must not begin with a
        // dot, because the next line writes to the first character.
        QString first = userName.section(u'.', 0, 0);
        first[0] = first[0].toUpper();
        StandInUser user;
        user.id = backend.data().newId(u"usr"_s);
        // The short user name is stored in the email field, so the value there has no domain part.
        user.email = userName;
        user.name = QString::fromUtf16(spec.name);
        user.password = u"%1-%2"_s.arg(first).arg(dice.between(1000, 9999));
        user.roles = spec.roles;
        user.areas = spec.areas;
        user.accessStatus = QString::fromLatin1(spec.accessStatus);
        if (user.accessStatus == u"REJECTED"_s)
            user.accessRejectionReason = u"Please ask your manager to confirm your team first."_s;
        // Built through at() so that the account's age is counted from the reference day, at 09:00
        // UTC.
        user.createdAt = QDateTime::fromString(dice.at(-spec.createdDaysAgo, 9), Qt::ISODateWithMs);
        backend.addUser(user);
        // The label joins the roles and adds any status other than approved: "USER+MANAGER" for a
        // user with both roles, "USER (pending)" for one still waiting.
        people.accounts.append({userName, user.password, spec.roles.join(u'+') +
                                                              (user.accessStatus == u"APPROVED"_s ? QString() : u" ("_s + user.accessStatus.toLower() + u')')});
        // Only the first role counts here, so the user with USER and MANAGER does not take the
        // place of the manager.
        const QString role = spec.roles.first();
        if (role == u"ADMIN"_s)
            people.admin = user.id;
        else if (role == u"MANAGER"_s)
            people.manager = user.id;
        else if (role == u"SUPPORT"_s)
            people.support = user.id;
        else if (role == u"KIOSK"_s)
            people.kiosk = user.id;
        if (spec.roles.size() > 1)
            people.multi = user.id;
        for (const QString& area : spec.areas)
            people.areaHolder.insert(area, user.id);
        // Waiting and rejected users are left out, so no seeded booking, room booking or ticket
        // belongs to someone without access. The holders of areas do qualify, as their first role
        // is USER.
        if (role == u"USER"_s && user.accessStatus == u"APPROVED"_s)
            people.requesters.append(user.id);
    }
    return people;
}

// Adds one notification for one user. Booking, link, role and area may be left empty and are then
// stored as JSON null and not as empty text.
void addNotification(StandInBackend& backend, Dice& dice, const QString& userId, const QString& type, const QString& title,
                     const QString& message, const QString& createdAt, const QString& bookingId = {},
                     const QString& actionUrl = {}, const QString& forRole = {}, const QString& forArea = {})
{
    const auto optional = [](const QString& t) { return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t); };
    // Only a notification older than midnight three days ago can be read already, and then in 70
    // of 100 cases. Newer ones stay unread and take no draw, because && stops at the first
    // condition. A read one gets its creation time as the time of reading.
    const bool read = createdAt < dice.at(-3, 0) && dice.chance(70);
    backend.data().notifications.add(QJsonObject{{u"id"_s, backend.data().newId(u"ntf"_s)},
                                                 {u"type"_s, type},
                                                 {u"title"_s, title},
                                                 {u"message"_s, message},
                                                 {u"userId"_s, userId},
                                                 {u"bookingId"_s, optional(bookingId)},
                                                 {u"isRead"_s, read},
                                                 {u"readAt"_s, read ? QJsonValue(createdAt) : QJsonValue(QJsonValue::Null)},
                                                 {u"actionUrl"_s, optional(actionUrl)},
                                                 {u"forRole"_s, optional(forRole)},
                                                 {u"forArea"_s, optional(forArea)},
                                                 {u"metadata"_s, QJsonValue::Null},
                                                 {u"createdAt"_s, createdAt}});
}

// Appends one entry at the end of the log, whatever its time. The entries are put in order later,
// once a whole run of seeding is over. The address shown in the entry is made from the lengths of
// the resource and the description, so it varies without using a draw.
void addAudit(StandInBackend& backend, const QString& userId, const QString& action, const QString& resource,
              const QString& resourceId, const QString& description, const QString& at)
{
    // The entry carries a copy of the user's id, name and email. When the id is unknown, "user"
    // becomes null while "userId" still keeps the id.
    const StandInUser* user = backend.auth().user(userId);
    backend.data().audit.append(QJsonObject{
        {u"id"_s, backend.data().newId(u"log"_s)},
        {u"action"_s, action},
        {u"resource"_s, resource},
        {u"resourceId"_s, resourceId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(resourceId)},
        {u"description"_s, description},
        {u"metadata"_s, QJsonValue::Null},
        {u"userId"_s, userId},
        {u"user"_s, user ? QJsonValue(QJsonObject{{u"id"_s, user->id}, {u"name"_s, user->name}, {u"email"_s, user->email}})
                         : QJsonValue(QJsonValue::Null)},
        {u"ipAddress"_s, u"10.0.%1.%2"_s.arg(resource.size()).arg(description.size() % 250)},
        {u"userAgent"_s, u"Orvo Desk"_s},
        {u"createdAt"_s, at},
    });
}

QString bookingLink(const QString& path, const QString& key, const QString& id)
{
    // The id is percent-encoded so that it stays a single query value even if it holds characters
    // such as & or =.
    return path + u'?' + key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The statuses of the first bookings are fixed so that every one of them appears.
// A small PNG picture of a room (a wall, a window, a floor) in the given size and colours (hex RGB),
// written by hand: the stand-in has no image library.
QByteArray roomPicture(int width = 160, int height = 110, const char* wall = "E8E4DC", const char* floor = "8B6B4A",
                       const char* window = "9CC9F0")
{
    // The uncompressed image, row by row: one filter byte and then three bytes for each pixel. The
    // default size gives (1 + 3 * 160) * 110 = 52910 bytes.
    QByteArray raw;
    const QByteArray wallRgb = QByteArray::fromHex(wall), floorRgb = QByteArray::fromHex(floor), windowRgb = QByteArray::fromHex(window);
    for (int y = 0; y < height; ++y) {
        raw.append(char(0));  // no filter
        for (int x = 0; x < width; ++x) {
            QByteArray rgb = wallRgb;
            // The picture is laid out on a grid of 160 by 110 and scaled by cross-multiplying,
            // which avoids fractions. At the default height the floor starts at row 70; at a
            // height of 540 it starts at row 344, the first with y * 110 >= 37800. The window
            // spans columns 95 to 144 and rows 15 to 54 of the grid.
            if (y * 110 >= 70 * height) rgb = floorRgb;
            else if (y * 110 >= 15 * height && y * 110 < 55 * height && x * 160 >= 95 * width && x * 160 < 145 * width) rgb = windowRgb;
            raw.append(rgb);
        }
    }
    // The CRC-32 that PNG requires, computed bit by bit without a table. The term 0u - (c & 1u) is
    // all ones when the lowest bit is set and zero otherwise, so it switches the polynomial on or
    // off without a branch.
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xFFFFFFFFu;
        for (char ch : bytes) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG stores its numbers with the highest byte first: 160 becomes 00 00 00 A0.
    const auto be32 = [](quint32 v) {
        QByteArray out;
        out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
        return out;
    };
    // A chunk is length, type, data and checksum. The length counts the data alone, while the
    // checksum covers the type as well, which is why body is put together first.
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(quint32(data.size())) + body + be32(crc(body));
    };
    QByteArray header = be32(width) + be32(height);
    // After width and height come bit depth 8, colour type 2 for RGB, and zero for compression,
    // filter method and interlacing. The three bytes per pixel written above depend on the first
    // two.
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));  // 8-bit RGB
    // qCompress puts a four-byte length in front of the zlib stream. PNG expects the bare stream,
    // so mid(4) cuts that length off.
    return QByteArray::fromHex("89504E470D0A1A0A") + chunk("IHDR", header) + chunk("IDAT", qCompress(raw).mid(4))
           + chunk("IEND", {});
}

// Chooses a booking's status from its running number and its distance from today. The random
// shares differ for past and coming days, so that a day gone by is never left with an undecided
// request, apart from the fixed first ones.
QString statusFor(Dice& dice, int index, int dayOffset)
{
    static const QStringList first{u"CREATED"_s, u"UNDER_REVIEW"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s,
                                   u"APPROVED"_s, u"NOT_APPROVED"_s, u"CANCELLED"_s};
    // The first seven bookings take the list in order, whatever their day, and use no draw.
    if (index < first.size())
        return first.at(index);
    const int roll = dice.between(1, 100);
    // For past days, rolls up to 75 are approved, the next 13 cancelled and the last 12 not
    // approved.
    if (dayOffset < 0)
        return roll <= 75 ? u"APPROVED"_s : roll <= 88 ? u"CANCELLED"_s : u"NOT_APPROVED"_s;
    // From here the day is today or later. The limits add up, so the shares are 40 approved, 20
    // under review, 12 created, 10 to edit, 8 to reschedule and the remaining 10 cancelled.
    if (roll <= 40)
        return u"APPROVED"_s;
    if (roll <= 60)
        return u"UNDER_REVIEW"_s;
    if (roll <= 72)
        return u"CREATED"_s;
    if (roll <= 82)
        return u"NEED_EDIT"_s;
    if (roll <= 90)
        return u"NEED_RESCHEDULE"_s;
    return u"CANCELLED"_s;
}

// Makes a scored assessment for a booking, stores it and returns the record, from which the caller
// copies a summary into the booking. The random answers go through
// EngagementEndpoints::scoreFit(), so score and verdict come from the same code as the backend's
// endpoint and are not invented here.
QJsonObject fitFor(StandInBackend& backend, Dice& dice, const QString& organization, const QString& vertical,
                   const QString& ownerId, const QString& createdAt, const QString& wanted, bool many = false)
{
    QJsonObject answers;
    // Hackathons and innovation exchanges start from 4, visits from 3. With a step of one either
    // way the answers fall in 3 to 5 or 2 to 4, so the limits of 1 and 5 matter only if the base
    // is changed.
    const int base = wanted == u"HACKATHON"_s || wanted == u"INNOVATION_EXCHANGE"_s ? 4 : 3;
    for (const QString& key : {u"problem"_s, u"sponsorship"_s, u"ambiguity"_s, u"timing"_s, u"openness"_s})
        answers.insert(key, qBound(1, base + dice.between(-1, 1), 5));
    QJsonObject fit = EngagementEndpoints::scoreFit(answers);
    fit.insert(u"id"_s, backend.data().newId(u"fit"_s));
    fit.insert(u"organizationName"_s, organization);
    fit.insert(u"vertical"_s, vertical);
    // The total is kept under a second key as well; the summary in the booking reads "total" and
    // writes it as "totalScore".
    fit.insert(u"totalScore"_s, fit.value(u"total"_s));
    fit.insert(u"createdById"_s, ownerId);
    fit.insert(u"createdAt"_s, createdAt);
    // addNew() skips the search for an existing id, which pays off when thousands are added. It
    // may be used because the id was made a few lines above.
    if (many)
        backend.data().fitAssessments.addNew(fit);
    else
        backend.data().fitAssessments.add(fit);
    return fit;
}

// Walks the weekdays around today and makes for each booking the record itself, its audit entries
// and notifications and, depending on kind and status, the work of the areas, a budget, feedback
// and an agenda. The steps run from the general to the special, and each continue ends the work
// for a booking that has no use for the rest.
void seedBookings(StandInBackend& backend, Dice& dice, const People& people, const DemoCatalogue& catalogue)
{
    StandInData& data = backend.data();
    const QStringList areas{u"BUSINESS"_s, u"MARKETING"_s, u"TECH_DESIGN"_s};
    // Counts the bookings over all days, not within one day. It decides the fixed statuses in
    // statusFor() and which bookings get attachments.
    int index = 0;
    for (int offset = -20; offset <= 25; ++offset) {
        const QDate day = dice.today().addDays(offset);
        // Days 6 and 7 are Saturday and Sunday. They are skipped before any draw.
        if (day.dayOfWeek() >= 6)
            continue;
        // Zero to two bookings, and one more on every third day counted from today. The remainder
        // is also 0 for negative multiples such as -3, so past days follow the same pattern, and a
        // day has three at most.
        const int count = dice.between(0, 2) + (offset % 3 == 0 ? 1 : 0);
        for (int n = 0; n < count; ++n, ++index) {
            const bool event = dice.chance(18);
            // Drawn for events too, although only engagements use it.
            const int kindRoll = dice.between(1, 100);
            // An event carries the type of a visit, so code that needs to tell them apart has to
            // look at event or "kind" and not at the type. Other bookings are visits for rolls up
            // to 60, innovation exchanges up to 85 and hackathons above.
            const QString type = event ? u"ORVO_VISIT"_s
                                       : kindRoll <= 60 ? u"ORVO_VISIT"_s
                                       : kindRoll <= 85 ? u"INNOVATION_EXCHANGE"_s
                                                        : u"HACKATHON"_s;
            const Company& company = dice.pick(kCompanies);
            const QString companyName = QString::fromUtf16(company.name);
            const QString ownerId = dice.pick(people.requesters);
            const StandInUser* owner = backend.auth().user(ownerId);
            const int createdDaysBefore = dice.between(4, 25);
            // Counted back from the booking's day when that is past, otherwise from today, so a
            // booking is never created in the future. With 6 days before, one for ten days ahead
            // was created 6 days ago and one from ten days ago was created 16 days ago.
            const QString createdAt = dice.at(qMin(offset, 0) - createdDaysBefore, dice.between(8, 18), dice.between(0, 59));
            // Events, innovation exchanges and hackathons take the whole day, 09:00 for eight
            // hours. Only visits get a random start and a shorter duration.
            const QString startTime = event || type != u"ORVO_VISIT"_s ? u"09:00"_s : dice.pick(QList<QString>{u"09:00"_s, u"10:00"_s, u"13:00"_s, u"14:00"_s, u"15:00"_s});
            // Entries in braces are evaluated from first to last, so moving one that draws changes
            // the data for a given seed. TWO_HOURS stands twice in the list of durations to make
            // it twice as likely as THREE_HOURS.
            QJsonObject booking{
                {u"id"_s, data.newId(u"bk"_s)},
                {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                {u"startTime"_s, startTime},
                {u"duration"_s, event || type != u"ORVO_VISIT"_s ? u"EIGHT_HOURS"_s : dice.pick(QList<QString>{u"TWO_HOURS"_s, u"THREE_HOURS"_s, u"TWO_HOURS"_s})},
                {u"kind"_s, event ? u"EVENT"_s : u"ENGAGEMENT"_s},
                {u"engagementType"_s, type},
                {u"requesterName"_s, owner->name},
                {u"employeeId"_s, u"E%1"_s.arg(dice.between(10000, 99999))},
                {u"createdById"_s, ownerId},
                {u"createdAt"_s, createdAt},
                {u"updatedAt"_s, createdAt},
                {u"expectedAttendees"_s, dice.between(3, event ? 60 : 18)},
                {u"attachHeadApproval"_s, dice.chance(30)},
            };
            if (event) {
                booking.insert(u"eventName"_s, dice.pick(kEventNames));
                booking.insert(u"eventType"_s, dice.chance(70) ? u"ZUV"_s : u"PARTNER"_s);
                booking.insert(u"companyName"_s, u"Orvo"_s);
                booking.insert(u"accountName"_s, u"Orvo"_s);
                booking.insert(u"overallTheme"_s, u"Innovation in practice"_s);
            } else {
                booking.insert(u"organizationName"_s, companyName);
                booking.insert(u"companyName"_s, companyName);
                booking.insert(u"accountName"_s, companyName);
                booking.insert(u"organizationType"_s, QString::fromUtf16(company.type));
                booking.insert(u"vertical"_s, QString::fromUtf16(company.vertical));
                booking.insert(u"objectiveInterest"_s, u"Explore how %1 can speed up its roadmap."_s.arg(companyName));
                // Two separate draws, so the same audience can appear twice.
                booking.insert(u"targetAudience"_s, QJsonArray{dice.pick(kAudiences), dice.pick(kAudiences)});
                booking.insert(u"demoSelections"_s, dice.pickSome(catalogue.experiences, dice.between(1, 2)));
                booking.insert(u"techDomains"_s, dice.pickSome(catalogue.domains, 2));
                booking.insert(u"dealStatus"_s, dice.chance(40) ? u"WON"_s : u"QARN"_s);
                const QString contact = personName(dice);
                booking.insert(u"contactName"_s, contact);
                booking.insert(u"contactEmail"_s, emailOf(contact, domainOf(companyName)));
                booking.insert(u"contactPosition"_s, dice.pick(kPositions));
                QJsonArray attendees;
                // The number of attendees is drawn once, as the start of the countdown.
                for (int a = dice.between(1, 5); a > 0; --a) {
                    const QString name = personName(dice);
                    attendees.append(QJsonObject{{u"name"_s, name}, {u"email"_s, emailOf(name, domainOf(companyName))},
                                                 {u"position"_s, dice.pick(kPositions)}});
                }
                booking.insert(u"attendees"_s, attendees);
                // Every third booking number, provided the booking is not an event. Number 0 would
                // get the full set of five entries below, since 0 is a multiple of 3, 6 and 12.
                if (index % 3 == 0) {
                    // The agenda and a photo of the room, as the requester attached them.
                    static const QByteArray pdf("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj 2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
                    // Made on first use and then shared by the later bookings, so the picture is
                    // drawn and compressed once.
                    static const QByteArray png = roomPicture();
                    // put() stores the bytes and gives back the value that the booking lists as
                    // its attachment.
                    QJsonArray attachments{data.files.put(u"attachments"_s, data.newId(u"file"_s), {pdf, "application/pdf", u"agenda.pdf"_s, ownerId}),
                                           data.files.put(u"attachments"_s, data.newId(u"file"_s), {png, "image/png", u"room.png"_s, ownerId})};
                    if (index % 6 == 0) {
                        // Some bring more pictures for the gallery: the stage, the lobby, and, now and
                        // then, one the server has lost. (Named after the booking, so the ids handed
                        // out after it stay as they were.)
                        static const QByteArray stage = roomPicture(960, 540, "2B2F3A", "6B4F3A", "F05E1B");
                        static const QByteArray lobby = roomPicture(360, 640, "DDE7E2", "9A9A9A", "A7D3F5");
                        const QString tag = u"%1_%2"_s.arg(ownerId).arg(index);
                        attachments.append(data.files.put(u"attachments"_s, u"stage_"_s + tag, {stage, "image/png", u"stage.png"_s, ownerId}));
                        attachments.append(data.files.put(u"attachments"_s, u"lobby_"_s + tag, {lobby, "image/png", u"lobby.png"_s, ownerId}));
                        // Only a path is added here. Nothing is put into the file store for it.
                        if (index % 12 == 0) attachments.append(u"/uploads/attachments/lost_"_s + tag + u".jpg"_s);
                    }
                    booking.insert(u"attachments"_s, attachments);
                }
                const QJsonObject fit = fitFor(backend, dice, companyName, QString::fromUtf16(company.vertical), ownerId,
                                               createdAt, type);
                // The booking holds a short form of the assessment; the full record with its
                // answers is in fitAssessments under the same id.
                booking.insert(u"fitAssessments"_s,
                               QJsonArray{QJsonObject{{u"id"_s, fit.value(u"id"_s)}, {u"totalScore"_s, fit.value(u"total"_s)},
                                                      {u"verdict"_s, fit.value(u"verdict"_s)},
                                                      {u"canProceed"_s, fit.value(u"canProceed"_s)},
                                                      {u"createdAt"_s, createdAt}}});
                // Events were handled in the other branch, so this means innovation exchanges and
                // hackathons. The two answer different questions, hence the two sets of keys.
                if (type != u"ORVO_VISIT"_s) {
                    booking.insert(u"requiresAlignmentCall"_s, true);
                    booking.insert(u"questionnaireAnswers"_s,
                                   type == u"HACKATHON"_s
                                       ? QJsonObject{{u"hackathon_theme"_s, u"Customer service with AI"_s},
                                                     {u"hackathon_format"_s, u"Mixed (client and Orvo teams)"_s},
                                                     {u"hackathon_team_size"_s, u"Medium (6-10 teams, 30-50 participants)"_s}}
                                       : QJsonObject{{u"budget_availability"_s, dice.chance(60) ? u"Yes"_s : u"No"_s},
                                                     {u"digital_maturity"_s, u"Developing - Some digital initiatives in progress"_s},
                                                     {u"key_expectations"_s, u"Inspiration, Hands-on prototyping"_s}});
                    booking.insert(u"areaBrief"_s, QJsonObject{{u"MARKETING"_s, QJsonObject{{u"itens"_s, QJsonObject{{u"coffee"_s, true}}},
                                                                                             {u"notas"_s, u"Vegetarian lunch options"_s}}}});
                }
            }
            QString status = statusFor(dice, index, offset);
            booking.insert(u"status"_s, status);
            booking = BookingEndpoints::completed(backend, booking);
            // An approved booking takes half-days, and two approved ones may not hold the same. A
            // clash turns the new one into a request under review. The check has to come before
            // the booking is added, and before the fields that depend on the status are filled in.
            if (status == u"APPROVED"_s && data.bookings.conflictFor(booking)) {
                status = u"UNDER_REVIEW"_s;
                booking.insert(u"status"_s, status);
            }
            const QString id = booking.value(u"id"_s).toString();
            const QString title = event ? booking.value(u"eventName"_s).toString() : companyName;
            // Half of the lead time before the booking, or before today for a coming one. A
            // booking created 9 days before is decided 4 days before, at 11:00. As the lead time
            // is at least 4 days, the decision always falls after the creation.
            const QString decidedAt = dice.at(qMin(offset, 0) - qMax(1, createdDaysBefore / 2), 11);
            // Each status brings the fields that explain it. The conflict check above may have
            // changed the status, so this chain must stay below it.
            if (status == u"APPROVED"_s) {
                booking.insert(u"approvedAt"_s, decidedAt);
                booking.insert(u"approvedById"_s, people.manager);
            } else if (status == u"CANCELLED"_s) {
                booking.insert(u"cancelledAt"_s, decidedAt);
                booking.insert(u"cancelledById"_s, ownerId);
                booking.insert(u"cancellationReason"_s, u"The client postponed the initiative."_s);
            } else if (status == u"NOT_APPROVED"_s) {
                booking.insert(u"rejectedAt"_s, decidedAt);
                booking.insert(u"rejectionReason"_s, u"The venue is committed to a partner event that week."_s);
            } else if (status == u"NEED_EDIT"_s) {
                booking.insert(u"editRequestMessage"_s, u"Please add the attendees' positions."_s);
            } else if (status == u"NEED_RESCHEDULE"_s) {
                booking.insert(u"rescheduleRequestMessage"_s, u"That day is taken by a hackathon; could it be the next week?"_s);
            } else if (status == u"UNDER_REVIEW"_s) {
                booking.insert(u"reviewReason"_s, dice.pick(QList<QString>{u"NEW"_s, u"DATA_EDITED"_s, u"EDIT_RESPONSE"_s, u"RESCHEDULED"_s}));
                // A moved request also shows where it came from: the same weekday one week
                // earlier, at the same time, so the former date is a weekday too.
                if (booking.value(u"reviewReason"_s).toString() == u"RESCHEDULED"_s) {
                    booking.insert(u"previousDate"_s, day.addDays(-7).toString(u"yyyy-MM-dd"_s));
                    booking.insert(u"previousStartTime"_s, startTime);
                }
            } else {
                // Only CREATED reaches this branch.
                booking.insert(u"reviewReason"_s, u"NEW"_s);
            }
            // A booking nobody has acted on keeps its creation time as its last change.
            if (status != u"CREATED"_s)
                booking.insert(u"updatedAt"_s, decidedAt);
            // The record is complete at this point. What follows only refers to it by id or reads
            // the local copy.
            data.bookings.add(booking);

            addAudit(backend, ownerId, u"CREATE"_s, u"BOOKING"_s, id, u"Booking requested for %1"_s.arg(title), createdAt);
            const QString link = bookingLink(u"/app/my-bookings"_s, u"bookingId"_s, id);
            const QString staffLink = bookingLink(u"/app/pending"_s, u"bookingId"_s, id);
            // Admin and manager both hear of every request, whatever became of it later. The link
            // leads to the approvals page, while the owner's link leads to the list of own
            // bookings.
            for (const QString& staff : {people.admin, people.manager})
                addNotification(backend, dice, staff, u"BOOKING_UNDER_REVIEW"_s, u"New booking request"_s,
                                u"%1 asked for %2 on %3"_s.arg(owner->name, title, booking.value(u"date"_s).toString()), createdAt,
                                id, staffLink, staff == people.admin ? u"ADMIN"_s : u"MANAGER"_s);
            // CREATED has no entry, so the owner gets no notice for a request that is still
            // untouched, and no UPDATE entry is logged for it.
            static const QHash<QString, QString> ownerNotice{
                {u"APPROVED"_s, u"BOOKING_APPROVED"_s}, {u"CANCELLED"_s, u"BOOKING_CANCELLED"_s},
                {u"NOT_APPROVED"_s, u"BOOKING_NOT_APPROVED"_s}, {u"NEED_EDIT"_s, u"BOOKING_NEED_EDIT"_s},
                {u"NEED_RESCHEDULE"_s, u"BOOKING_NEED_RESCHEDULE"_s}, {u"UNDER_REVIEW"_s, u"BOOKING_UNDER_REVIEW"_s}};
            if (ownerNotice.contains(status)) {
                addNotification(backend, dice, ownerId, ownerNotice.value(status), u"Booking %1"_s.arg(status.toLower().replace(u'_', u' ')),
                                u"%1 on %2"_s.arg(title, booking.value(u"date"_s).toString()), decidedAt, id, link, u"USER"_s);
                // A cancellation is logged as the owner's act and every other change as the
                // manager's, in line with cancelledById and approvedById above.
                addAudit(backend, status == u"CANCELLED"_s ? ownerId : people.manager, u"UPDATE"_s, u"BOOKING"_s, id,
                         u"Booking %1: %2"_s.arg(title, status), decidedAt);
            }

            // Events have no area work, and neither do requests that are cancelled, refused or
            // waiting for a new date.
            if (event || (status != u"APPROVED"_s && status != u"UNDER_REVIEW"_s && status != u"CREATED"_s
                          && status != u"NEED_EDIT"_s))
                continue;
            // The areas' work on engagements.
            for (const QString& area : areas) {
                // An approved engagement has all its areas signed off, without a draw. For the
                // others each area is ready in 35 of 100 cases.
                const bool ready = status == u"APPROVED"_s || dice.chance(35);
                // A signed-off area has everything its sign-off requires; one still at work has
                // some of it done.
                QJsonObject items;
                // An area missing from the catalogue gives an empty list, and with it an empty
                // checklist. For a ready area the || skips the draw, so the number of draws
                // depends on the status.
                for (const QString& key : catalogue.signOffItems.value(area)) {
                    if (ready || dice.chance(40))
                        items.insert(key, true);
                }
                QJsonObject fields;
                for (const QString& key : catalogue.signOffFields.value(area)) {
                    if (!ready && !dice.chance(40))
                        continue;
                    // The key "qarn" gets a made-up code from the vertical, the year and three
                    // digits, such as "RETAIL_CPG-2026-417". The other fields all get the same
                    // short text.
                    fields.insert(key, key == u"qarn"_s ? u"%1-2026-%2"_s.arg(booking.value(u"vertical"_s).toString(),
                                                                            QString::number(dice.between(100, 999)))
                                                        : u"Agreed"_s);
                }
                // One record per booking and area, found again through areaKey(). A ready area
                // names the holder of that area as the one who confirmed and takes the time of the
                // decision; an unfinished one has null there and the creation time.
                data.areaApprovals.insert(StandInData::areaKey(id, area),
                                          QJsonObject{{u"status"_s, ready ? u"READY"_s : u"PENDING"_s},
                                                      {u"checklist"_s, QJsonObject{{u"itens"_s, items}, {u"campos"_s, fields},
                                                                                   {u"notas"_s, ready ? u"All set."_s : QString()}}},
                                                      {u"confirmedById"_s, ready ? QJsonValue(people.areaHolder.value(area)) : QJsonValue::Null},
                                                      {u"updatedAt"_s, ready ? decidedAt : createdAt}});
                // Only an area that still has work to do is reminded, and the notification names
                // the area so that it belongs to that part of the holder's work.
                if (!ready)
                    addNotification(backend, dice, people.areaHolder.value(area), u"BOOKING_UNDER_REVIEW"_s,
                                    u"Engagement waiting on your area"_s, u"%1 on %2"_s.arg(title, booking.value(u"date"_s).toString()),
                                    createdAt, id, u"/app/my-area"_s, u"USER"_s, area);
            }
            // Visits have neither budget nor agenda. Events left the loop earlier, so they do not
            // depend on this test.
            if (type == u"ORVO_VISIT"_s)
                continue;
            // Budget of the larger engagements.
            struct Need
            {
                const char16_t* area;
                const char16_t* description;
                int quantity;
                int cents;
                bool partner;
            };
            // The amounts are for one unit and in cents: 450000 is 4500.00. Zero marks an item
            // without a price.
            static const QList<Need> needs{{u"MARKETING", u"Catering for the day", 1, 450000, true},
                                           {u"MARKETING", u"Printed materials", 50, 1200, false},
                                           {u"TECH_DESIGN", u"VR headsets rental", 4, 35000, true},
                                           {u"TECH_DESIGN", u"Prototype hardware kit", 1, 0, false},
                                           {u"BUSINESS", u"Facilitator hours", 8, 25000, false}};
            for (const Need& need : needs) {
                if (!dice.chance(65))
                    continue;
                // An item without an amount stays unpriced even when the booking is approved.
                // Otherwise approval implies a price, and an open request has one in 60 of 100
                // cases. Status and partner name follow from this value: unpriced is REQUESTED,
                // priced is APPROVED or QUOTED.
                const bool priced = need.cents > 0 && (status == u"APPROVED"_s || dice.chance(60));
                data.budgetItems.add(QJsonObject{{u"id"_s, data.newId(u"bi"_s)},
                                                 {u"bookingId"_s, id},
                                                 {u"description"_s, QString::fromUtf16(need.description)},
                                                 {u"quantity"_s, need.quantity},
                                                 {u"unitCents"_s, priced ? QJsonValue(need.cents) : QJsonValue(QJsonValue::Null)},
                                                 {u"currency"_s, u"BRL"_s},
                                                 {u"status"_s, !priced ? u"REQUESTED"_s : status == u"APPROVED"_s ? u"APPROVED"_s : u"QUOTED"_s},
                                                 {u"requestedBy"_s, QString::fromUtf16(need.area)},
                                                 {u"needsPartner"_s, need.partner},
                                                 {u"partnerName"_s, need.partner && priced ? QJsonValue(u"Parceiro Local"_s) : QJsonValue::Null},
                                                 {u"createdAt"_s, createdAt}});
            }
            // Feedback and agenda are made for approved engagements only.
            if (status != u"APPROVED"_s)
                continue;
            // Only an engagement that has taken place has a submitted budget and feedback. Ratings
            // run from 3 to 5, and the comment turns friendlier at 5. The feedback is dated the
            // day after the engagement.
            if (offset < 0) {
                data.budgets.insert(id, QJsonObject{{u"qarnAccount"_s, u"BFSI-2026-014"_s}, {u"submittedAt"_s, decidedAt}});
                for (const QString& area : areas) {
                    if (!dice.chance(70))
                        continue;
                    const int rating = dice.between(3, 5);
                    data.areaFeedback.add(QJsonObject{{u"id"_s, data.newId(u"fb"_s)}, {u"bookingId"_s, id}, {u"area"_s, area},
                                                      {u"rating"_s, rating}, {u"authorId"_s, ownerId},
                                                      {u"comment"_s, rating == 5 ? u"Excellent support, thank you!"_s : u"Good, a bit late on the details."_s},
                                                      {u"createdAt"_s, dice.at(offset + 1, 10)}});
                }
            }
            // The borders between the blocks: block b runs from times[b] to times[b + 1], so there
            // must be one more time than there are titles. Lunch, block 3, lasts from 12:30 to
            // 13:30.
            const QStringList times{u"09:00"_s, u"09:30"_s, u"11:00"_s, u"12:30"_s, u"13:30"_s, u"16:00"_s, u"17:00"_s};
            static const QStringList titles{u"Welcome and coffee"_s, u"Challenge framing"_s, u"Experience tour"_s, u"Lunch"_s,
                                            u"Ideation and prototyping"_s, u"Wrap-up and next steps"_s};
            // Blocks go through the rooms in turn, starting again when the rooms run out. Block 3,
            // the lunch, has no room.
            for (qsizetype b = 0; b < titles.size(); ++b) {
                data.agendaBlocks.add(QJsonObject{{u"id"_s, data.newId(u"blk"_s)}, {u"bookingId"_s, id},
                                                  {u"date"_s, booking.value(u"date"_s)}, {u"startTime"_s, times.at(b)},
                                                  {u"endTime"_s, times.at(b + 1)}, {u"title"_s, titles.at(b)},
                                                  {u"room"_s, b == 3 ? QJsonValue(QJsonValue::Null) : QJsonValue(kRooms.at(b % kRooms.size()))},
                                                  {u"roomBookingId"_s, QJsonValue::Null}});
            }
        }
    }
}

// Fills each room's weekdays from morning to evening. Bookings are laid one after the other along
// the day, so those of one room never overlap, whatever their status.
void seedRooms(StandInBackend& backend, Dice& dice, const People& people)
{
    StandInData& data = backend.data();
    static const QStringList purposes{u"Sprint planning"_s, u"Client call"_s, u"Design review"_s, u"Interview"_s,
                                      u"Team retrospective"_s, u"Workshop dry run"_s, u"1:1"_s};
    for (int offset = -10; offset <= 14; ++offset) {
        const QDate day = dice.today().addDays(offset);
        if (day.dayOfWeek() >= 6)
            continue;
        for (const QString& room : kRooms) {
            // Minutes since midnight. The first booking can start between 08:00 and 10:00, on a
            // half-hour.
            int minute = 8 * 60 + dice.between(0, 4) * 30;
            // Before each booking there is a 55 in 100 chance of going on, so most days hold few.
            // Nothing starts at 18:00 or later.
            while (minute < 18 * 60 && dice.chance(55)) {
                const int length = dice.between(1, 4) * 30;
                // A booking that would run past 19:00 ends the day for this room; it is not
                // shortened.
                if (minute + length > 19 * 60)
                    break;
                // Two digits each with leading zeros: 570 gives "09:30".
                const auto time = [](int m) { return u"%1:%2"_s.arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')); };
                const QString ownerId = dice.chance(15) ? people.kiosk : dice.pick(people.requesters);
                const int roll = dice.between(1, 100);
                // Kiosk bookings are approved at once, and so are rolls up to 60. On past days the
                // rest are approved or cancelled, so nothing is left open there. From today on the
                // other statuses take their share, from PENDING at 61 to CANCELLED above 96.
                const QString status = ownerId == people.kiosk || roll <= 60 ? u"APPROVED"_s
                    : offset < 0                                            ? (roll <= 85 ? u"APPROVED"_s : u"CANCELLED"_s)
                    : roll <= 78                                            ? u"PENDING"_s
                    : roll <= 86                                            ? u"NEED_EDIT"_s
                    : roll <= 92                                            ? u"NEED_RESCHEDULE"_s
                    : roll <= 96                                            ? u"REJECTED"_s
                                                                            : u"CANCELLED"_s;
                const QString createdAt = dice.at(qMin(offset, 0) - dice.between(1, 6), dice.between(8, 17), dice.between(0, 59));
                QJsonObject record{{u"id"_s, data.newId(u"rb"_s)},
                                   {u"room"_s, room},
                                   {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                                   {u"startTime"_s, time(minute)},
                                   {u"endTime"_s, time(minute + length)},
                                   {u"purpose"_s, ownerId == people.kiosk ? u"Quick booking (kiosk)"_s : dice.pick(purposes)},
                                   {u"attendees"_s, dice.between(1, 8)},
                                   {u"vertical"_s, dice.chance(40) ? QJsonValue(QString::fromUtf16(dice.pick(kCompanies).vertical)) : QJsonValue::Null},
                                   {u"status"_s, status},
                                   {u"reviewReason"_s, status == u"PENDING"_s ? QJsonValue(u"NEW"_s) : QJsonValue::Null},
                                   {u"bookedById"_s, ownerId},
                                   {u"createdAt"_s, createdAt},
                                   {u"updatedAt"_s, createdAt}};
                if (status == u"NEED_EDIT"_s)
                    record.insert(u"editRequestMessage"_s, u"How many people exactly?"_s);
                if (status == u"NEED_RESCHEDULE"_s)
                    record.insert(u"rescheduleRequestMessage"_s, u"The room is needed for a client visit; could you move it?"_s);
                data.roomBookings.add(record);
                // Requests waiting for a decision go to admin and manager. The booking id is left
                // empty, as this is not an engagement, and the link names the room booking by its
                // own key.
                if (status == u"PENDING"_s) {
                    for (const QString& staff : {people.admin, people.manager})
                        addNotification(backend, dice, staff, u"BOOKING_UNDER_REVIEW"_s, u"New room booking"_s,
                                        u"%1 on %2"_s.arg(QString(room).replace(u'_', u' '), record.value(u"date"_s).toString()), createdAt,
                                        {}, bookingLink(u"/app/pending"_s, u"roomBookingId"_s, record.value(u"id"_s).toString()),
                                        staff == people.admin ? u"ADMIN"_s : u"MANAGER"_s);
                }
                // The next booking starts where this one ends or up to 90 minutes later. One from
                // 09:00 for an hour with a gap of 30 minutes is followed at 10:30.
                minute += length + dice.between(0, 3) * 30;
            }
        }
    }
}

// A conversation is made forward from its opening and may run past the start of today: then the
// whole ticket moves back so that its last message comes before today. A seeded history never
// lies in the future.
void keepBeforeToday(const Dice& dice, QString& createdAt, QJsonArray& messages, QString& last)
{
    // The first instant of the reference day in UTC, which must stay later than every time in the
    // conversation.
    const QDateTime limit(dice.today(), QTime(0, 0), QTimeZone::utc());
    const QDateTime end = QDateTime::fromString(last, Qt::ISODateWithMs);
    if (end < limit) return;
    // end is at or after limit, so secsTo() is zero or negative and back always moves into the
    // past. A last message at 05:00 today gives -18000 - 3600 = -21600 seconds, which puts it at
    // 23:00 the evening before. The same shift for every time keeps the gaps between messages.
    const qint64 back = end.secsTo(limit) - 3600;
    const auto move = [back](const QJsonValue& value) {
        // A message not read yet has null here and has to stay so.
        if (!value.isString()) return value;
        return QJsonValue(QDateTime::fromString(value.toString(), Qt::ISODateWithMs).addSecs(back).toString(Qt::ISODateWithMs));
    };
    createdAt = move(createdAt).toString();
    last = move(last).toString();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // Values taken from a JSON array are copies. The changed message, like each changed
        // attachment inside it, must be put back with replace() or the shift would be lost.
        QJsonObject message = messages.at(i).toObject();
        for (const QString& key : {u"createdAt"_s, u"updatedAt"_s, u"readAt"_s})
            message.insert(key, move(message.value(key)));
        QJsonArray attachments = message.value(u"attachments"_s).toArray();
        for (qsizetype a = 0; a < attachments.size(); ++a) {
            QJsonObject attachment = attachments.at(a).toObject();
            attachment.insert(u"createdAt"_s, move(attachment.value(u"createdAt"_s)));
            attachments.replace(a, attachment);
        }
        message.insert(u"attachments"_s, attachments);
        messages.replace(i, message);
    }
}

// Turns a fixed list of short conversations into tickets, with the replies alternating between a
// requester and support. Times are laid out forward from the opening and corrected at the end by
// keepBeforeToday().
void seedTickets(StandInBackend& backend, Dice& dice, const People& people)
{
    StandInData& data = backend.data();
    struct Story
    {
        const char16_t* title;
        const char16_t* description;
        const char16_t* category;
        const char16_t* priority;
        // The number of lines also steers the ticket: with none or one it stays open and
        // unassigned, with two or more it belongs to support, and from three on it may get an
        // internal note.
        QStringList lines;  // alternate: requester, support, requester...
    };
    const QList<Story> stories{
        {u"Calendar does not load on Mondays", u"The engagement calendar shows a spinner forever when I open a Monday.", u"BUG", u"HIGH",
         {u"It happens since yesterday."_s, u"Thanks! Could you send a screenshot?"_s, u"Sure, attached."_s,
          u"Found it, a fix goes out today."_s}},
        {u"Export the agenda to PDF", u"It would help to print the agenda of an engagement day.", u"FEATURE_REQUEST", u"MEDIUM",
         {u"Our clients keep asking for a printed agenda."_s, u"Noted for the next release."_s}},
        {u"How do I add a second requester?", u"A colleague should follow my booking too.", u"QUESTION", u"LOW",
         {u"Is that possible?"_s, u"Not yet, but you can share the booking link."_s, u"Great, thanks."_s}},
        {u"Room booking stuck in pending", u"My Briefing Room request has been pending for three days.", u"BUG", u"URGENT",
         {u"The meeting is tomorrow morning."_s, u"A manager approved it just now."_s}},
        {u"Dark theme contrast", u"Some labels are hard to read in the dark theme.", u"IMPROVEMENT", u"LOW", {}},
        {u"Badge printing misaligned", u"Visitor badges print shifted to the right.", u"BUG", u"MEDIUM",
         {u"On the lobby printer only."_s, u"Which paper size is set?"_s, u"A4."_s, u"Please try Letter and tell us."_s}},
        {u"Access for a new intern", u"Our intern cannot sign in.", u"QUESTION", u"MEDIUM",
         {u"She requested access yesterday."_s, u"The request is waiting for a manager; I pinged them."_s}},
        {u"Voice notes do not play", u"Voice notes in the chat stay silent.", u"BUG", u"HIGH",
         {u"Tried on two machines."_s}},
        {u"Suggest: reminders before visits", u"An e-mail reminder one day before would be nice.", u"FEATURE_REQUEST", u"LOW",
         {u"Especially for external visitors."_s, u"Good idea, we are evaluating it."_s}},
        {u"Other: parking for visitors", u"Where should visitors park?", u"OTHER", u"LOW",
         {u"Is there a visitor parking?"_s, u"Yes, level -2, ask at the front desk."_s, u"Perfect."_s}},
    };
    // OPEN must remain first, as it is reserved for tickets without an answer. The others take the
    // remaining five in turn by their place in the list: stories 0 and 5 are both IN_PROGRESS.
    static const QStringList statuses{u"OPEN"_s, u"IN_PROGRESS"_s, u"WAITING_USER"_s, u"WAITING_ADMIN"_s, u"RESOLVED"_s, u"CLOSED"_s};
    const QByteArray log = QByteArray("2026-01-01 09:00:01 calendar: request timed out\n").repeated(20);
    // The references count up from 1001. seedManyTickets() starts at 2001, so the two ranges stay
    // apart.
    int number = 1001;
    for (qsizetype i = 0; i < stories.size(); ++i) {
        const Story& story = stories.at(i);
        const QString requester = dice.pick(people.requesters);
        const QString id = data.newId(u"tk"_s);
        const int startDay = -dice.between(1, 20);
        QString createdAt = dice.at(startDay, dice.between(8, 16), dice.between(0, 59));
        // A ticket nobody answered yet is open; the others go through the later statuses.
        const QString status = story.lines.size() <= 1 ? statuses.first() : statuses.at(1 + i % (statuses.size() - 1));
        QJsonArray messages;
        // Hours since the ticket was opened, added up over the messages. Each time is worked out
        // from createdAt with this sum, and since every step is at least one hour the messages are
        // strictly in order.
        int hour = 0;
        QString last = createdAt;
        for (qsizetype m = 0; m < story.lines.size(); ++m) {
            const bool fromRequester = m % 2 == 0;
            hour += dice.between(1, 20);
            last = QDateTime::fromString(createdAt, Qt::ISODateWithMs).addSecs(hour * 3600).toString(Qt::ISODateWithMs);
            QJsonArray attachments;
            // The wording of the line decides whether a file goes with it, so changing a text can
            // add or remove an attachment.
            if (story.lines.at(m).contains(u"attached"_s)) {
                const QString url = data.files.put(u"attachments"_s, data.newId(u"file"_s),
                                                   {log, "text/plain", u"calendar.log"_s, requester});
                attachments.append(QJsonObject{{u"id"_s, data.newId(u"tat"_s)}, {u"fileName"_s, u"calendar.log"_s},
                                               {u"fileUrl"_s, url}, {u"fileSize"_s, log.size()}, {u"mimeType"_s, u"text/plain"_s},
                                               {u"duration"_s, QJsonValue::Null}, {u"uploadedById"_s, requester}, {u"createdAt"_s, last}});
            }
            // A message with another one after it counts as read. The last is read in half of the
            // cases. The time of reading is the time of sending.
            const bool read = m + 1 < story.lines.size() || dice.chance(50);
            messages.append(QJsonObject{{u"id"_s, data.newId(u"msg"_s)},
                                        {u"content"_s, story.lines.at(m)},
                                        {u"isInternal"_s, false},
                                        {u"ticketId"_s, id},
                                        {u"authorId"_s, fromRequester ? requester : people.support},
                                        {u"attachments"_s, attachments},
                                        {u"readAt"_s, read ? QJsonValue(last) : QJsonValue(QJsonValue::Null)},
                                        {u"createdAt"_s, last},
                                        {u"updatedAt"_s, last}});
        }
        // The note shares the time of the last message, so it does not change when the ticket was
        // last active. It is unread and written by the admin.
        if (story.lines.size() >= 3 && dice.chance(50)) {
            messages.append(QJsonObject{{u"id"_s, data.newId(u"msg"_s)}, {u"content"_s, u"Internal: check the server logs first."_s},
                                        {u"isInternal"_s, true}, {u"ticketId"_s, id}, {u"authorId"_s, people.admin},
                                        {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null},
                                        {u"createdAt"_s, last}, {u"updatedAt"_s, last}});
        }
        // Must come after the last message is added and before the ticket is built, because
        // createdAt, updatedAt and closedAt all take the shifted values.
        keepBeforeToday(dice, createdAt, messages, last);
        const bool finished = status == u"RESOLVED"_s || status == u"CLOSED"_s;
        data.tickets.add(QJsonObject{{u"id"_s, id},
                                     {u"title"_s, QString::fromUtf16(story.title)},
                                     {u"description"_s, QString::fromUtf16(story.description)},
                                     {u"reference"_s, u"TCK-%1"_s.arg(number++)},
                                     {u"status"_s, status},
                                     {u"priority"_s, QString::fromUtf16(story.priority)},
                                     {u"category"_s, QString::fromUtf16(story.category)},
                                     {u"platform"_s, dice.pick(QList<QString>{u"MACOS"_s, u"WINDOWS"_s, u"LINUX"_s, u"WEB"_s})},
                                     {u"deviceInfo"_s, QJsonValue::Null},
                                     {u"createdById"_s, requester},
                                     {u"assignedToId"_s, story.lines.size() > 1 ? QJsonValue(people.support) : QJsonValue::Null},
                                     {u"attachments"_s, QJsonArray()},
                                     {u"messages"_s, messages},
                                     {u"createdAt"_s, createdAt},
                                     {u"updatedAt"_s, last},
                                     {u"closedAt"_s, finished ? QJsonValue(last) : QJsonValue(QJsonValue::Null)}});
        addAudit(backend, requester, u"CREATE"_s, u"TICKET"_s, id, u"Ticket \"%1\" opened"_s.arg(QString::fromUtf16(story.title)), createdAt);
        // A ticket with two or more lines has at least one answer from support, which is what the
        // requester is told about.
        if (story.lines.size() > 1)
            addNotification(backend, dice, requester, u"TICKET_UPDATED"_s, u"New reply from support"_s,
                            QString::fromUtf16(story.title), last, {}, u"/app/support/"_s + id, u"USER"_s);
    }
}

// A few hundred more tickets across every status, category and priority, so the lists, their
// searches and the archived group have something to work through; some hold long conversations
// with files of every kind (a picture, a video, a voice note, a song, a PDF, a spreadsheet).
void seedManyTickets(StandInBackend& backend, Dice& dice, const People& people)
{
    // Statuses, categories and priorities follow from the ticket's number, while texts, times and
    // requesters are drawn. The overlong conversations can reach beyond today and depend on
    // keepBeforeToday() in the same way as the short stories.
    StandInData& data = backend.data();
    static const QStringList statuses{u"OPEN"_s, u"IN_PROGRESS"_s, u"WAITING_USER"_s, u"WAITING_ADMIN"_s, u"RESOLVED"_s, u"CLOSED"_s};
    static const QStringList categories{u"BUG"_s, u"FEATURE_REQUEST"_s, u"QUESTION"_s, u"IMPROVEMENT"_s, u"OTHER"_s};
    static const QStringList priorities{u"LOW"_s, u"MEDIUM"_s, u"HIGH"_s, u"URGENT"_s};
    static const QStringList subjects{
        u"Projector in the Briefing Room flickers"_s, u"Cannot attach a PDF to my booking"_s, u"Agenda shows the wrong room"_s,
        u"Request: export approvals to a spreadsheet"_s, u"Visitor badge has a typo"_s, u"Calendar is slow in the year view"_s,
        u"Password change keeps failing"_s, u"Teams link missing from the invite"_s, u"Kiosk shows yesterday's agenda"_s,
        u"How do I cancel a room booking?"_s, u"Budget totals look off by one cent"_s, u"Notifications arrive twice"_s,
        u"Dark theme: buttons hard to see"_s, u"Add a reminder the day before a visit"_s, u"Hackathon questionnaire will not save"_s};
    static const QStringList requesterLines{u"Any news on this?"_s, u"It happened again this morning."_s,
                                            u"Here is what I see."_s, u"Thanks, that helped."_s, u"Still not working for me."_s,
                                            u"Could you call me?"_s};
    static const QStringList supportLines{u"Thanks for reporting, looking into it."_s, u"Could you send a screenshot?"_s,
                                          u"We deployed a fix, please try again."_s, u"Which browser and version do you use?"_s,
                                          u"This is planned for the next release."_s, u"Closing this one, reopen if it comes back."_s};
    // One small file of each kind, stored once and shared by the messages that show it.
    struct Kind
    {
        // A file that messages can show: name, type, content and playing time. The name matters
        // beyond display, since one that begins with "audio_" makes the message lose its text.
        QString name, mime;
        QByteArray bytes;
        // A negative value stands for no duration and becomes null in the attachment.
        qint64 duration;
    };
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAFklEQVR4nGNkYPjPQApgIkn1qIZRDdQCABVfAR9nOlSmAAAAAElFTkSuQmCC");
    const QList<Kind> kinds{{u"screenshot.png"_s, u"image/png"_s, png, -1},
                            {u"screen-recording.mp4"_s, u"video/mp4"_s, QByteArray(4096, '\x01'), -1},
                            {u"audio_1735000000000.m4a"_s, u"audio/mp4"_s, QByteArray(8192, '\x02'), 7000},
                            {u"ringtone.mp3"_s, u"audio/mpeg"_s, QByteArray(8192, '\x03'), 12000},
                            {u"error-report.pdf"_s, u"application/pdf"_s, QByteArray("%PDF-1.4\n%%EOF\n"), -1},
                            {u"usage.xlsx"_s, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
                             QByteArray(2048, '\x04'), -1}};
    // In the same order as kinds, so one index finds both the file's details and where it is
    // stored.
    QStringList urls;
    for (const Kind& k : kinds)
        urls.append(data.files.put(u"attachments"_s, data.newId(u"file"_s), {k.bytes, k.mime.toLatin1(), k.name, people.support}));
    int number = 2001;
    for (int i = 0; i < 290; ++i) {
        const QString requester = dice.pick(people.requesters);
        const QString id = data.newId(u"tk"_s);
        const QString status = statuses.at(i % statuses.size());
        QString createdAt = dice.at(-dice.between(0, 90), dice.between(8, 17), dice.between(0, 59));
        // Numbers 0, 25, 50 and so on. Those that fall on an open ticket, 0 and 150, stay short,
        // because the next line looks at the status first.
        const bool longTalk = i % 25 == 0;
        const int count = status == u"OPEN"_s ? dice.between(0, 1) : longTalk ? dice.between(60, 140) : dice.between(1, 8);
        QJsonArray messages;
        QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
        for (int m = 0; m < count; ++m) {
            const bool fromRequester = m % 2 == 0;
            // Between two minutes and ten hours after the message before.
            at = at.addSecs(60 * dice.between(2, 600));
            const QString when = at.toString(Qt::ISODateWithMs);
            const QString author = fromRequester ? requester : people.support;
            QJsonArray attachments;
            QString content = fromRequester ? dice.pick(requesterLines) : dice.pick(supportLines);
            // In a long conversation messages 3, 10, 17 and so on carry a file. The step of 7
            // moves one place on through the six kinds: ticket 25 shows kind 28 % 6 = 4, then 35 %
            // 6 = 5, then 42 % 6 = 0. In a short one only the opening message can have a file, in
            // 15 of 100 cases.
            if ((longTalk && m % 7 == 3) || (!longTalk && m == 0 && dice.chance(15))) {
                const int k = (i + m) % int(kinds.size());
                const Kind& kind = kinds.at(k);
                attachments.append(QJsonObject{{u"id"_s, data.newId(u"tat"_s)}, {u"fileName"_s, kind.name}, {u"fileUrl"_s, urls.at(k)},
                                               {u"fileSize"_s, kind.bytes.size()}, {u"mimeType"_s, kind.mime},
                                               {u"duration"_s, kind.duration < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(kind.duration)},
                                               {u"uploadedById"_s, author}, {u"createdAt"_s, when}});
                // A voice note is sent without text. The song does not have that prefix and keeps
                // its line.
                if (kind.name.startsWith(u"audio_"_s)) content.clear();
            }
            // All but the last two messages are read for certain; each of those two is read in 40
            // of 100 cases.
            const bool read = m + 2 < count || dice.chance(40);
            messages.append(QJsonObject{{u"id"_s, data.newId(u"msg"_s)}, {u"content"_s, content}, {u"isInternal"_s, false},
                                        {u"ticketId"_s, id}, {u"authorId"_s, author}, {u"attachments"_s, attachments},
                                        {u"readAt"_s, read ? QJsonValue(when) : QJsonValue(QJsonValue::Null)},
                                        {u"createdAt"_s, when}, {u"updatedAt"_s, when}});
        }
        // A ticket without messages was last active when it was opened.
        QString last = messages.isEmpty() ? createdAt : messages.last().toObject().value(u"createdAt"_s).toString();
        keepBeforeToday(dice, createdAt, messages, last);
        const bool finished = status == u"RESOLVED"_s || status == u"CLOSED"_s;
        // Dividing the number by 3 and by 2 makes priority and category change more slowly than
        // the status, so the combinations vary. Ticket 7 is IN_PROGRESS, with priority 7 / 3 = 2,
        // HIGH, and category 7 / 2 = 3, IMPROVEMENT.
        data.tickets.add(QJsonObject{{u"id"_s, id},
                                     {u"title"_s, dice.pick(subjects)},
                                     {u"description"_s, u"Reported from the desk at the front of the venue; details in the conversation."_s},
                                     {u"reference"_s, u"TCK-%1"_s.arg(number++)},
                                     {u"status"_s, status},
                                     {u"priority"_s, priorities.at((i / 3) % priorities.size())},
                                     {u"category"_s, categories.at((i / 2) % categories.size())},
                                     {u"platform"_s, dice.pick(QList<QString>{u"MACOS"_s, u"WINDOWS"_s, u"LINUX"_s, u"WEB"_s, u"IOS"_s, u"ANDROID"_s})},
                                     {u"deviceInfo"_s, QJsonValue::Null},
                                     {u"createdById"_s, requester},
                                     {u"assignedToId"_s, count > 1 ? QJsonValue(people.support) : QJsonValue::Null},
                                     {u"attachments"_s, QJsonArray()},
                                     {u"messages"_s, messages},
                                     {u"createdAt"_s, createdAt},
                                     {u"updatedAt"_s, last},
                                     {u"closedAt"_s, finished ? QJsonValue(last) : QJsonValue(QJsonValue::Null)}});
    }
}

// Runs last because it works on what the others have left: it marks the audit entries made so far,
// gives the approved events their public codes and programme, and puts the log in order.
// Invitations, daily sign-ins and access requests are added along the way.
void seedInvitationsAndLog(StandInBackend& backend, Dice& dice, const People& people)
{
    StandInData& data = backend.data();
    // One invitation. A null email stands for an invitation that is not tied to an address.
    struct Spec
    {
        int createdDaysAgo;
        int validDays;
        bool used;
        bool active;
        const char16_t* email;
    };
    // The rows cover different states: still valid, used, run out, and switched off. The third was
    // made 20 days ago for 7 days and so ended 13 days ago, although it is still marked active.
    const QList<Spec> specs{{1, 7, false, true, u"guest.one@client.example"},  {3, 7, true, true, u"cto@partner.example"},
                            {20, 7, false, true, u"late.guest@client.example"}, {2, 7, false, false, nullptr},
                            {5, 14, false, true, nullptr},                       {12, 7, true, false, u"visitor@agency.example"}};
    for (const Spec& spec : specs) {
        // The expiry is counted from the creation: made 1 day ago with 7 days gives 6 days from
        // today. A used invitation was used the day after it was made.
        data.invitations.add(QJsonObject{{u"id"_s, data.newId(u"inv"_s)},
                                         {u"token"_s, dice.hex(16)},
                                         {u"email"_s, spec.email ? QJsonValue(QString::fromUtf16(spec.email)) : QJsonValue::Null},
                                         {u"expiresAt"_s, dice.at(-spec.createdDaysAgo + spec.validDays, 10)},
                                         {u"usedAt"_s, spec.used ? QJsonValue(dice.at(-spec.createdDaysAgo + 1, 15)) : QJsonValue::Null},
                                         {u"isActive"_s, spec.active},
                                         {u"createdById"_s, dice.chance(50) ? people.admin : people.manager},
                                         {u"createdAt"_s, dice.at(-spec.createdDaysAgo, 10)}});
    }
    // Sign-ins, views and sign-outs of the last months, up to yesterday: a few hundred entries to page
    // through.
    const QList<QString> active{people.admin, people.manager, people.support, people.multi};
    for (int day = -90; day < 0; ++day) {
        for (const QString& user : active) {
            if (!dice.chance(60))
                continue;
            // Signing in falls between 07:00 and 10:59, opening the queue in the hour after that,
            // and signing out from 16:00 on, so the entries of one user and day are in a sensible
            // order.
            const int hour = dice.between(7, 10);
            addAudit(backend, user, u"LOGIN"_s, u"SESSION"_s, user, u"Signed in"_s, dice.at(day, hour, dice.between(0, 59)));
            if (dice.chance(40))
                addAudit(backend, user, u"VIEW"_s, u"BOOKING"_s, {}, u"Opened the approvals queue"_s,
                         dice.at(day, hour + 1, dice.between(0, 59)));
            if (dice.chance(50))
                addAudit(backend, user, u"LOGOUT"_s, u"SESSION"_s, user, u"Signed out"_s, dice.at(day, dice.between(16, 19), dice.between(0, 59)));
        }
    }
    // Entries made while acting in a role carry it, as the backend records a role switch.
    for (QJsonObject& entry : data.audit) {
        // The loop covers the whole log, so entries for bookings and tickets made by these two
        // users are marked as well. Entries added after this point are not.
        const QString userId = entry.value(u"userId"_s).toString();
        if (userId == people.multi || userId == people.admin)
            entry.insert(u"metadata"_s, QJsonObject{{u"activeRole"_s, userId == people.admin ? u"ADMIN"_s : u"MANAGER"_s}});
    }
    // Public invitation pages of the approved events, with a programme run by the areas.
    int eventNumber = 0;
    // all() returns a copy of the list, so the loop can go on safely while the stored record is
    // changed through find().
    for (const QJsonObject& booking : data.bookings.all()) {
        if (booking.value(u"kind"_s).toString() != u"EVENT"_s || booking.value(u"status"_s).toString() != u"APPROVED"_s)
            continue;
        // Three digits with leading zeros, EV001, EV002 and so on, counted over approved events
        // only.
        const QString code = u"EV%1"_s.arg(++eventNumber, 3, 10, QLatin1Char('0'));
        const QString id = booking.value(u"id"_s).toString();
        if (QJsonObject* stored = data.bookings.find(id))
            stored->insert(u"publicCode"_s, code);
        const QString date = booking.value(u"date"_s).toString();
        // Start, end, title and responsible area of each part. The break between 12:30 and 14:00
        // has no block.
        const QList<std::array<QString, 4>> programme{
            {u"09:00"_s, u"09:30"_s, u"Welcome and coffee"_s, u"MARKETING"_s},
            {u"09:30"_s, u"11:00"_s, u"Opening keynote"_s, u"BUSINESS"_s},
            {u"11:00"_s, u"12:30"_s, u"Hands-on demos"_s, u"TECH_DESIGN"_s},
            {u"14:00"_s, u"16:00"_s, u"Workshops"_s, u"TECH_DESIGN"_s},
            {u"16:00"_s, u"17:00"_s, u"Closing and networking"_s, u"MARKETING"_s}};
        const bool alreadyPlanned = std::any_of(data.agendaBlocks.all().cbegin(), data.agendaBlocks.all().cend(),
                                                [&](const QJsonObject& b) { return b.value(u"bookingId"_s).toString() == id; });
        for (const auto& item : programme) {
            if (alreadyPlanned)
                break;
            data.agendaBlocks.add(QJsonObject{{u"id"_s, data.newId(u"blk"_s)}, {u"bookingId"_s, id}, {u"date"_s, date},
                                              {u"startTime"_s, item[0]}, {u"endTime"_s, item[1]}, {u"title"_s, item[2]},
                                              {u"ownerArea"_s, item[3]}, {u"room"_s, QJsonValue::Null},
                                              {u"roomBookingId"_s, QJsonValue::Null}});
        }
    }
    // The audit log reads newest last, like entries arriving over time.
    std::stable_sort(data.audit.begin(), data.audit.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // The times are UTC texts of equal width, so string order is time order. The stable sort
        // leaves entries with the same time in the order they were added.
        return a.value(u"createdAt"_s).toString() < b.value(u"createdAt"_s).toString();
    });
    // Pending and denied access requests for staff.
    for (const StandInUser& u : backend.auth().users()) {
        // Only users whose access is still PENDING are announced; a rejected one is passed over.
        if (u.accessStatus != u"PENDING"_s)
            continue;
        for (const QString& staff : {people.admin, people.manager})
            addNotification(backend, dice, staff, u"ACCESS_REQUEST"_s, u"New access request"_s, u"%1 asked for access"_s.arg(u.name),
                            dice.at(-1, 16), {}, u"/app/users"_s, staff == people.admin ? u"ADMIN"_s : u"MANAGER"_s);
    }
}

// The weekday before `day`.
QDate weekdayBefore(QDate day)
{
    // Steps back at least once, then on over the weekend: a Monday, a Sunday and a Saturday all
    // lead to the Friday before.
    do
        day = day.addDays(-1);
    while (day.dayOfWeek() >= 6);
    return day;
}

// Which half-days approved bookings hold, kept while a large account is made so that each new
// approval is checked in constant time (the store's own check looks at every booking). Bit 1 is
// the morning, bit 2 the afternoon; an innovation exchange also holds the afternoon before it, as
// BookingStore::useOf counts it.
class ApprovedHalves
{
public:
    // Starts from the approved bookings already in the store, so that bulk bookings do not collide
    // with those of the demo month. Later additions are not noticed by themselves; each new
    // approval has to be passed to take().
    explicit ApprovedHalves(const BookingStore& store)
    {
        for (const QJsonObject& b : store.all()) {
            if (b.value(u"status"_s).toString() == u"APPROVED"_s)
                take(b);
        }
    }
    // Answers whether the booking could be approved beside those taken so far. It changes nothing,
    // so a caller that goes on to approve must call take() before testing the next booking.
    bool isFree(const QJsonObject& booking) const
    {
        const int wanted = halves(booking);
        const QList<QDate> days = BookingStore::daysOf(booking);
        for (const QDate& day : days) {
            // A day not seen yet gives 0 and is free. With the afternoon held, value 2, a morning
            // booking gives 2 & 1 = 0 and fits, while a whole-day one gives 2 & 3 = 2 and does
            // not.
            if (m_taken.value(day) & wanted)
                return false;
        }
        // The preparation half-day must be free too, or the booking holding it would conflict.
        return !holdsPreparation(booking, days) || !(m_taken.value(weekdayBefore(days.first())) & 2);
    }
    void take(const QJsonObject& booking)
    {
        const QList<QDate> days = BookingStore::daysOf(booking);
        // The halves are added to what the day already holds, so a morning and an afternoon
        // booking together make 3.
        for (const QDate& day : days)
            m_taken[day] |= halves(booking);
        if (holdsPreparation(booking, days))
            m_taken[weekdayBefore(days.first())] |= 2;
    }

private:
    // True for an innovation exchange that starts before 13:00. The times have two-digit hours, so
    // comparing them as text works. The test for empty days also protects the calls to
    // days.first() in isFree() and take().
    static bool holdsPreparation(const QJsonObject& booking, const QList<QDate>& days)
    {
        return booking.value(u"engagementType"_s).toString() == u"INNOVATION_EXCHANGE"_s && !days.isEmpty()
            && booking.value(u"startTime"_s).toString() < u"13:00"_s;
    }
    static int halves(const QJsonObject& booking)
    {
        // Morning alone gives 1, afternoon alone 2, the whole day 3.
        const auto [morning, afternoon] = BookingStore::halvesOf(booking);
        return (morning ? 1 : 0) | (afternoon ? 2 : 0);
    }
    // The half-days held on each date, as the bits described above. Days nobody holds need no
    // entry.
    QHash<QDate, int> m_taken;
};

// The weekdays a large account's records fall on: `span` of them, four fifths before today.
QList<QDate> bulkWeekdays(const QDate& today, int span)
{
    // In rising order. A span of 60 gives 48 weekdays before today and 12 from today on.
    QList<QDate> days;
    days.reserve(span);
    QDate day = today;
    for (int back = span * 4 / 5; back > 0; --back) {
        // Moving back one weekday at a time and prepending leaves the earliest day in front.
        day = weekdayBefore(day);
        days.prepend(day);
    }
    // Today itself is included when it is a weekday. The condition counts the days collected, so
    // weekends make the loop longer but never the list shorter.
    for (day = today; days.size() < span; day = day.addDays(1)) {
        if (day.dayOfWeek() < 6)
            days.append(day);
    }
    return days;
}

// Minutes since midnight as a text of fixed width: 510 gives "08:30".
QString clockTime(int minutes)
{
    return u"%1:%2"_s.arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A leaner form of seedBookings() for large numbers. It writes the bookings and their assessments
// but no notifications, area work, budgets or agendas, and it leaves the audit entries to
// generateManyBookings(). The days are drawn at random from the list, so the bookings are not made
// in the order of their dates.
void seedBulkBookings(StandInBackend& backend, Dice& dice, const QStringList& requesters, const DemoCatalogue& catalogue,
                      const QList<QDate>& days, int count)
{
    StandInData& data = backend.data();
    // Built once before the loop and kept up to date in it, which spares a search through all
    // bookings for each approval.
    ApprovedHalves approved(data.bookings);
    static const QStringList closedInstead{u"CANCELLED"_s, u"NOT_APPROVED"_s};
    static const QStringList openInstead{u"UNDER_REVIEW"_s, u"CREATED"_s, u"NEED_EDIT"_s};
    for (int index = 0; index < count; ++index) {
        const QDate day = dice.pick(days);
        // Negative for a past day, 0 for today. It decides the possible statuses and the date from
        // which the creation is counted back.
        const int offset = int(dice.today().daysTo(day));
        const bool event = dice.chance(12);
        const int kindRoll = dice.between(1, 100);
        // Without events, 70 of 100 are visits, 18 innovation exchanges and 12 hackathons. As in
        // seedBookings(), an event carries the type of a visit.
        const QString type = event ? u"ORVO_VISIT"_s : kindRoll <= 70 ? u"ORVO_VISIT"_s : kindRoll <= 88 ? u"INNOVATION_EXCHANGE"_s : u"HACKATHON"_s;
        const bool wholeDay = event || type != u"ORVO_VISIT"_s;
        const Company& company = dice.pick(kCompanies);
        const QString companyName = QString::fromUtf16(company.name);
        const QString ownerId = dice.pick(requesters);
        const StandInUser* owner = backend.auth().user(ownerId);
        const int createdDaysBefore = dice.between(4, 40);
        const QString createdAt = dice.at(qMin(offset, 0) - createdDaysBefore, dice.between(8, 18), dice.between(0, 59));
        const QString startTime = wholeDay ? u"09:00"_s : dice.pick(QList<QString>{u"09:00"_s, u"10:00"_s, u"13:00"_s, u"14:00"_s, u"15:00"_s});
        // Drawn before it is known to be needed: an event uses up these draws but does not store
        // the name.
        const QString contact = personName(dice);
        QJsonObject booking{
            {u"id"_s, data.newId(u"bk"_s)},
            {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
            {u"startTime"_s, startTime},
            {u"duration"_s, wholeDay ? u"EIGHT_HOURS"_s : dice.pick(QList<QString>{u"TWO_HOURS"_s, u"THREE_HOURS"_s})},
            {u"kind"_s, event ? u"EVENT"_s : u"ENGAGEMENT"_s},
            {u"engagementType"_s, type},
            {u"requesterName"_s, owner ? owner->name : QString()},
            {u"employeeId"_s, u"E%1"_s.arg(dice.between(10000, 99999))},
            {u"createdById"_s, ownerId},
            {u"createdAt"_s, createdAt},
            {u"updatedAt"_s, createdAt},
            {u"expectedAttendees"_s, dice.between(3, event ? 60 : 18)},
            {u"attachHeadApproval"_s, dice.chance(30)},
        };
        if (event) {
            booking.insert(u"eventName"_s, dice.pick(kEventNames));
            booking.insert(u"eventType"_s, dice.chance(70) ? u"ZUV"_s : u"PARTNER"_s);
            booking.insert(u"companyName"_s, u"Orvo"_s);
            booking.insert(u"accountName"_s, u"Orvo"_s);
        } else {
            booking.insert(u"organizationName"_s, companyName);
            booking.insert(u"companyName"_s, companyName);
            booking.insert(u"accountName"_s, companyName);
            booking.insert(u"organizationType"_s, QString::fromUtf16(company.type));
            booking.insert(u"vertical"_s, QString::fromUtf16(company.vertical));
            booking.insert(u"objectiveInterest"_s, u"Explore how %1 can speed up its roadmap."_s.arg(companyName));
            booking.insert(u"targetAudience"_s, QJsonArray{dice.pick(kAudiences)});
            booking.insert(u"demoSelections"_s, dice.pickSome(catalogue.experiences, dice.between(1, 2)));
            booking.insert(u"techDomains"_s, dice.pickSome(catalogue.domains, 2));
            booking.insert(u"dealStatus"_s, dice.chance(40) ? u"WON"_s : u"QARN"_s);
            booking.insert(u"contactName"_s, contact);
            booking.insert(u"contactEmail"_s, emailOf(contact, domainOf(companyName)));
            booking.insert(u"contactPosition"_s, dice.pick(kPositions));
            QJsonArray attendees;
            for (int a = dice.between(0, 3); a > 0; --a) {
                const QString name = personName(dice);
                attendees.append(QJsonObject{{u"name"_s, name}, {u"email"_s, emailOf(name, domainOf(companyName))},
                                             {u"position"_s, dice.pick(kPositions)}});
            }
            booking.insert(u"attendees"_s, attendees);
            // The final true selects the quick way of storing the assessment, without a search for
            // its id.
            const QJsonObject fit = fitFor(backend, dice, companyName, QString::fromUtf16(company.vertical), ownerId, createdAt, type, true);
            booking.insert(u"fitAssessments"_s,
                           QJsonArray{QJsonObject{{u"id"_s, fit.value(u"id"_s)}, {u"totalScore"_s, fit.value(u"total"_s)},
                                                  {u"verdict"_s, fit.value(u"verdict"_s)}, {u"canProceed"_s, fit.value(u"canProceed"_s)},
                                                  {u"createdAt"_s, createdAt}}});
        }
        // The number starts at 0 again in each call, so the first seven bulk bookings go through
        // the fixed statuses once more.
        QString status = statusFor(dice, index, offset);
        booking.insert(u"status"_s, status);
        booking = BookingEndpoints::completed(backend, booking);
        if (status == u"APPROVED"_s) {
            // take() follows at once, so the next booking in the loop already sees these half-days
            // as held.
            if (approved.isFree(booking)) {
                approved.take(booking);
            } else {
                // An approval that does not fit becomes a closed status on a past day and an open
                // one from today on, which keeps past days free of waiting requests.
                status = offset < 0 ? dice.pick(closedInstead) : dice.pick(openInstead);
                booking.insert(u"status"_s, status);
            }
        }
        // The same rule as in seedBookings(): half of the lead time before the booking or before
        // today, which is after the creation.
        const QString decidedAt = dice.at(qMin(offset, 0) - qMax(1, createdDaysBefore / 2), 11);
        if (status == u"APPROVED"_s) {
            booking.insert(u"approvedAt"_s, decidedAt);
        } else if (status == u"CANCELLED"_s) {
            booking.insert(u"cancelledAt"_s, decidedAt);
            booking.insert(u"cancelledById"_s, ownerId);
            booking.insert(u"cancellationReason"_s, u"The client postponed the initiative."_s);
        } else if (status == u"NOT_APPROVED"_s) {
            booking.insert(u"rejectedAt"_s, decidedAt);
            booking.insert(u"rejectionReason"_s, u"The venue is committed to a partner event that week."_s);
        } else if (status == u"NEED_EDIT"_s) {
            booking.insert(u"editRequestMessage"_s, u"Please add the attendees' positions."_s);
        } else if (status == u"NEED_RESCHEDULE"_s) {
            booking.insert(u"rescheduleRequestMessage"_s, u"That day is taken by a hackathon; could it be the next week?"_s);
        } else {
            // Both CREATED and UNDER_REVIEW end here and count as new requests.
            booking.insert(u"reviewReason"_s, u"NEW"_s);
        }
        if (status != u"CREATED"_s)
            booking.insert(u"updatedAt"_s, decidedAt);
        // The id was made for this booking in the same pass, which is what addNew() asks for.
        data.bookings.addNew(booking);
    }
}

// Draws rooms, days and times freely and, unlike seedRooms(), has to look for overlaps itself.
// Only approved bookings hold their time; one of another status may lie across them.
void seedBulkRooms(StandInBackend& backend, Dice& dice, const QStringList& requesters, const QList<QDate>& days, int count)
{
    StandInData& data = backend.data();
    static const QStringList purposes{u"Sprint planning"_s, u"Client call"_s, u"Design review"_s, u"Interview"_s,
                                      u"Team retrospective"_s, u"Workshop dry run"_s, u"1:1"_s};
    // The half-hours from 08:00 to 19:00 that approved room bookings hold, per room and day.
    QHash<QString, quint32> held;
    // One entry in held for each room and day.
    const auto slotKey = [](const QString& room, const QString& date) { return room + u'|' + date; };
    const auto minutesOf = [](const QString& time) { return time.left(2).toInt() * 60 + time.mid(3, 2).toInt(); };
    // One bit for each half-hour, beginning with bit 0 at 08:00. A booking from 09:00 to 10:30
    // sets the bits 2, 3 and 4, which is 28. Anything outside the day is pressed onto bit 0 or bit
    // 21, so the shift stays within the 32 bits.
    const auto halfHours = [&](int start, int end) {
        quint32 bits = 0;
        for (int m = start; m < end; m += 30)
            bits |= 1u << qBound(0, (m - 8 * 60) / 30, 21);
        return bits;
    };
    // The approved bookings from earlier seeding are entered first, so the new ones keep clear of
    // them.
    for (const QJsonObject& r : data.roomBookings.all()) {
        if (r.value(u"status"_s).toString() == u"APPROVED"_s)
            held[slotKey(r.value(u"room"_s).toString(), r.value(u"date"_s).toString())] |=
                halfHours(minutesOf(r.value(u"startTime"_s).toString()), minutesOf(r.value(u"endTime"_s).toString()));
    }
    for (int i = 0; i < count; ++i) {
        const QDate day = dice.pick(days);
        const int offset = int(dice.today().daysTo(day));
        const QString room = dice.pick(kRooms);
        const QString date = day.toString(u"yyyy-MM-dd"_s);
        // On a half-hour from 08:00 to 17:00. With a length of two hours at most, the end is 19:00
        // at the latest.
        const int start = 8 * 60 + dice.between(0, 18) * 30;
        const int end = qMin(19 * 60, start + dice.between(1, 4) * 30);
        const int roll = dice.between(1, 100);
        // Approved for 65 of 100. A past day has only decided statuses for the rest; from today on
        // PENDING comes first, up to a roll of 80.
        QString status = roll <= 65 ? u"APPROVED"_s
            : offset < 0           ? (roll <= 85 ? u"CANCELLED"_s : u"REJECTED"_s)
            : roll <= 80           ? u"PENDING"_s
            : roll <= 88           ? u"NEED_EDIT"_s
            : roll <= 94           ? u"NEED_RESCHEDULE"_s
                                   : u"CANCELLED"_s;
        if (status == u"APPROVED"_s) {
            // The [] operator adds an entry of 0 for a room and day not seen before. The reference
            // is then used to record the new booking in place.
            quint32& taken = held[slotKey(room, date)];
            // With 28 held from 09:00 to 10:30, a booking from 10:00 to 11:00 has the bits 4 and
            // 5, which is 48. 28 & 48 is 16, so it overlaps and becomes cancelled or pending. One
            // that starts at 10:30 shares no bit and is approved.
            if (taken & halfHours(start, end))
                status = offset < 0 ? u"CANCELLED"_s : u"PENDING"_s;
            else
                taken |= halfHours(start, end);
        }
        const QString createdAt = dice.at(qMin(offset, 0) - dice.between(1, 6), dice.between(8, 17), dice.between(0, 59));
        QJsonObject record{{u"id"_s, data.newId(u"rb"_s)},
                           {u"room"_s, room},
                           {u"date"_s, date},
                           {u"startTime"_s, clockTime(start)},
                           {u"endTime"_s, clockTime(end)},
                           {u"purpose"_s, dice.pick(purposes)},
                           {u"attendees"_s, dice.between(1, 8)},
                           {u"vertical"_s, dice.chance(40) ? QJsonValue(QString::fromUtf16(dice.pick(kCompanies).vertical)) : QJsonValue::Null},
                           {u"status"_s, status},
                           {u"reviewReason"_s, status == u"PENDING"_s ? QJsonValue(u"NEW"_s) : QJsonValue::Null},
                           {u"bookedById"_s, dice.pick(requesters)},
                           {u"createdAt"_s, createdAt},
                           {u"updatedAt"_s, createdAt}};
        if (status == u"NEED_EDIT"_s)
            record.insert(u"editRequestMessage"_s, u"How many people exactly?"_s);
        if (status == u"NEED_RESCHEDULE"_s)
            record.insert(u"rescheduleRequestMessage"_s, u"The room is needed for a client visit; could you move it?"_s);
        data.roomBookings.addNew(record);
    }
}

// Makes many short tickets and, when longTalk is above zero and at least two tickets are asked
// for, one very long conversation as the second. support may be empty; the requester then writes
// every message and no ticket is assigned.
void seedBulkTickets(StandInBackend& backend, Dice& dice, const QStringList& requesters, const QString& support,
                     const QList<QDate>& days, int count, int longTalk)
{
    StandInData& data = backend.data();
    static const QStringList statuses{u"OPEN"_s, u"IN_PROGRESS"_s, u"WAITING_USER"_s, u"WAITING_ADMIN"_s, u"RESOLVED"_s, u"CLOSED"_s};
    static const QStringList categories{u"BUG"_s, u"FEATURE_REQUEST"_s, u"QUESTION"_s, u"IMPROVEMENT"_s, u"OTHER"_s};
    static const QStringList priorities{u"LOW"_s, u"MEDIUM"_s, u"HIGH"_s, u"URGENT"_s};
    static const QStringList subjects{u"Projector in the Briefing Room flickers"_s, u"Agenda shows the wrong room"_s,
                                      u"Visitor badge has a typo"_s, u"Calendar is slow in the year view"_s,
                                      u"How do I cancel a room booking?"_s, u"Notifications arrive twice"_s};
    static const QStringList lines{u"Any news on this?"_s, u"Thanks for reporting, looking into it."_s,
                                   u"It happened again this morning."_s, u"We deployed a fix, please try again."_s};
    // Tickets and their conversations end before the day the data is made for.
    const QDate last = weekdayBefore(dice.today());
    for (int i = 0; i < count; ++i) {
        // The second ticket (one in progress) is a long conversation, a message every one to three
        // minutes until half past eleven of the night before today (the demo month's conversations
        // end by eleven), so that it leads the list of newest activity.
        const bool longOne = i == 1 && longTalk > 0;
        // Drawn before anything else about the ticket, since the long conversation is laid out
        // backwards: its opening is found by taking the sum of the gaps from its end.
        QList<int> gaps;  // minutes before each message
        for (int m = 0; longOne && m < longTalk; ++m)
            gaps.append(dice.between(1, 3));
        // The long one ends yesterday even if that is a weekend day. The others use the list of
        // weekdays, with today and later days moved back to the last weekday before today.
        QDate day = longOne ? dice.today().addDays(-1) : dice.pick(days);
        if (!longOne && day > last)
            day = last;
        const QString requester = dice.pick(requesters);
        const QString id = data.newId(u"tk"_s);
        const QString status = statuses.at(i % statuses.size());
        const int offset = int(dice.today().daysTo(day));
        // Gaps of 1, 3, 2 and 2 minutes add up to 8, so the ticket opens at 23:22 and its fourth
        // message falls on 23:30. A short ticket opens by 15:59 and has at most four messages up
        // to 90 minutes apart, so it ends by 21:59 the same day.
        const QString createdAt =
            longOne ? QDateTime::fromString(dice.at(offset, 23, 30), Qt::ISODateWithMs).addSecs(-60 * std::accumulate(gaps.cbegin(), gaps.cend(), 0)).toString(Qt::ISODateWithMs)
                    : dice.at(offset, dice.between(8, 15), dice.between(0, 59));
        QJsonArray messages;
        QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
        // Open tickets have no messages. The long ticket is number 1 and therefore IN_PROGRESS.
        const int talk = longOne ? longTalk : status == u"OPEN"_s ? 0 : dice.between(1, 4);
        for (int m = 0; m < talk; ++m) {
            at = at.addSecs(60 * (longOne ? gaps.at(m) : dice.between(2, 90)));
            const QString when = at.toString(Qt::ISODateWithMs);
            // The lines alternate between requester and support just as the authors do, so their
            // number has to stay even for text and author to match.
            messages.append(QJsonObject{{u"id"_s, data.newId(u"msg"_s)}, {u"content"_s, lines.at(m % lines.size())},
                                        {u"isInternal"_s, false}, {u"ticketId"_s, id},
                                        {u"authorId"_s, m % 2 == 0 || support.isEmpty() ? requester : support},
                                        {u"attachments"_s, QJsonArray()}, {u"readAt"_s, when},
                                        {u"createdAt"_s, when}, {u"updatedAt"_s, when}});
        }
        const QString updated = messages.isEmpty() ? createdAt : messages.last().toObject().value(u"createdAt"_s).toString();
        const bool finished = status == u"RESOLVED"_s || status == u"CLOSED"_s;
        // The B in the reference keeps these apart from the numbers that start at 1001 and 2001.
        data.tickets.addNew(QJsonObject{{u"id"_s, id},
                                     {u"title"_s, dice.pick(subjects)},
                                     {u"description"_s, u"Reported from the desk at the front of the venue; details in the conversation."_s},
                                     {u"reference"_s, u"TCK-B%1"_s.arg(i + 1)},
                                     {u"status"_s, status},
                                     {u"priority"_s, dice.pick(priorities)},
                                     {u"category"_s, dice.pick(categories)},
                                     {u"platform"_s, u"LINUX"_s},
                                     {u"deviceInfo"_s, QJsonValue::Null},
                                     {u"createdById"_s, requester},
                                     {u"assignedToId"_s, talk > 1 && !support.isEmpty() ? QJsonValue(support) : QJsonValue::Null},
                                     {u"attachments"_s, QJsonArray()},
                                     {u"messages"_s, messages},
                                     {u"createdAt"_s, createdAt},
                                     {u"updatedAt"_s, updated},
                                     {u"closedAt"_s, finished ? QJsonValue(updated) : QJsonValue(QJsonValue::Null)}});
    }
}

} // namespace

// The order of the calls is fixed by what they need: users come first because everything belongs
// to one of them, and the step for invitations and the log comes last because it reads the
// approved events and sorts the finished audit log. The accounts returned hold the passwords in
// plain text, so that a caller can sign in with them.
QList<DemoAccount> generateDemoData(StandInBackend& backend, const DemoCatalogue& catalogue, quint32 seed, const QDate& today)
{
    Dice dice(seed, today);
    const People people = seedUsers(backend, dice);
    seedBookings(backend, dice, people, catalogue);
    seedRooms(backend, dice, people);
    seedTickets(backend, dice, people);
    seedManyTickets(backend, dice, people);
    seedInvitationsAndLog(backend, dice, people);
    return people.accounts;
}


// Adds a large number of records to a backend that already has approved users, and reports how
// many of each kind. The other amounts are derived from count. It draws from its own Dice, so it
// does not disturb the choices of generateDemoData().
BulkCounts generateManyBookings(StandInBackend& backend, const DemoCatalogue& catalogue, int count, quint32 seed, const QDate& today)
{
    BulkCounts added;
    // Nothing is added for zero or a negative count, and all the numbers returned keep their
    // defaults.
    if (count <= 0)
        return added;
    // Another stream than the demo month's for the same seed.
    Dice dice(seed ^ 0x5eed0b0cu, today);
    QStringList requesters, approvedUsers;
    QString support;
    for (const StandInUser& user : backend.auth().users()) {
        if (user.accessStatus != u"APPROVED"_s)
            continue;
        approvedUsers.append(user.id);
        // value(0) gives an empty text for a user without roles, where at(0) would fail. As in
        // seedUsers(), the first role decides.
        if (user.roles.value(0) == u"USER"_s)
            requesters.append(user.id);
        if (support.isEmpty() && user.roles.contains(u"SUPPORT"_s))
            support = user.id;
    }
    // Without a plain user any approved user may own the records. If there is none at all the
    // function stops, because pick() needs a list that is not empty.
    if (requesters.isEmpty())
        requesters = approvedUsers;
    if (requesters.isEmpty())
        return added;
    // About eight bookings for each weekday, rounded up, but never fewer than 60 weekdays. 1000
    // bookings are spread over 125 days; 100 would need 13 and get 60.
    const QList<QDate> days = bulkWeekdays(today, qMax(60, (count + 7) / 8));
    added.bookings = count;
    // Three room bookings for every ten bookings, rounded down: 1000 gives 300.
    added.roomBookings = count * 3 / 10;
    // About as many tickets in all as bookings (a tenth of the bookings at least), one of them with
    // four messages for every five bookings.
    added.tickets = int(qMax(qsizetype(count / 10), count - backend.data().tickets.size()));
    // 1000 bookings give a conversation of 800 messages. Dividing last keeps the precision that
    // count / 5 * 4 would lose.
    added.longConversation = count * 4 / 5;
    // The sizes before seeding mark where the new records begin. The loops below depend on new
    // records being added at the end of the lists.
    const qsizetype firstBulk = backend.data().bookings.all().size();
    const qsizetype firstTicket = backend.data().tickets.size();
    // Bookings, rooms and tickets share one Dice, so changing the order of these calls changes
    // what a seed produces.
    seedBulkBookings(backend, dice, requesters, catalogue, days, added.bookings);
    seedBulkRooms(backend, dice, requesters, days, added.roomBookings);
    seedBulkTickets(backend, dice, requesters, support, days, added.tickets, added.longConversation);
    // Each booking's creation in the audit log, which reads newest last.
    const QList<QJsonObject> created = backend.data().bookings.all().mid(firstBulk);
    for (const QJsonObject& booking : created) {
        const QString when = booking.value(u"createdAt"_s).toString();
        addAudit(backend, booking.value(u"createdById"_s).toString(), u"CREATE"_s, u"booking"_s,
                 booking.value(u"id"_s).toString(), u"Booking requested"_s,
                 when.isEmpty() ? dice.at(-1, 9, 0) : when);
        ++added.auditEntries;
    }
    // And each ticket's opening.
    for (const QJsonObject& ticket : backend.data().tickets.all().mid(firstTicket)) {
        addAudit(backend, ticket.value(u"createdById"_s).toString(), u"CREATE"_s, u"TICKET"_s, ticket.value(u"id"_s).toString(),
                 u"Ticket \"%1\" opened"_s.arg(ticket.value(u"title"_s).toString()), ticket.value(u"createdAt"_s).toString());
        ++added.auditEntries;
    }
    // The new entries were appended behind the older ones but reach back in time, so the whole log
    // has to be sorted again. Entries with equal times keep their order.
    std::stable_sort(backend.data().audit.begin(), backend.data().audit.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"createdAt"_s).toString() < b.value(u"createdAt"_s).toString();
    });
    return added;
}

} // namespace orvo::standin
