#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::standin {

class StandInBackend;

// A demo account and its password (demo data only, printed by the developer server).
struct DemoAccount
{
    QString userName;
    QString password;
    QString role;
};

// The venue's catalogue as the backend shares it with the client, which the demo data keeps within:
// the keys a booking's experiences and technology domains take, and per area (by wire name) what its
// sign-off requires, the checklist items ticked and the fields filled. The client's own tables make
// it (demo_catalogue/demo_catalogue.h).
struct DemoCatalogue
{
    QStringList experiences;
    QStringList domains;
    QHash<QString, QStringList> signOffItems;
    QHash<QString, QStringList> signOffFields;
};

// Fills the stand-in with a realistic month of the venue around `today`: accounts for every role
// (area members, one waiting for approval and one denied), dozens of bookings of every kind and
// status with their fit scores, sign-offs, budgets, agendas and ratings, room bookings, tickets
// with conversations, notifications for each role, invitations and audit entries. The same seed
// and day give the same data, ids and times included; the accounts and their passwords depend on
// the seed alone. Bookings take their experiences and domains from `catalogue`, and every area
// signed off (READY) has what `catalogue` says its sign-off requires.
QList<DemoAccount> generateDemoData(StandInBackend& backend, const DemoCatalogue& catalogue, quint32 seed,
                                    const QDate& today = QDate::currentDate());

// What generateManyBookings added.
struct BulkCounts
{
    int bookings = 0;
    int roomBookings = 0;
    int tickets = 0;
    int longConversation = 0;  // the messages of the one long conversation
    int auditEntries = 0;
};

// Adds `count` bookings of a large account to what the stand-in holds, for trying the client with
// years of history: spread over the approved requesters (the accounts whose first role is USER;
// every approved account when there is none), over weekdays around `today`, four fifths of them
// before it (eight bookings a weekday on average, at least twelve weeks), over every status, kind and
// engagement type, with their fit scores inline; three room bookings for every ten bookings; tickets
// with a short conversation until there are about as many tickets as bookings (a tenth of the
// bookings at least), one of them in progress whose conversation holds four messages for every five
// bookings and leads the list up to the day before `today`; and an audit entry for each booking's
// creation and each ticket's opening. Approved
// bookings never share a half-day with another approved booking, nor approved room bookings a
// room's time. No notification or sign-off is added. The same seed, day and starting data give the same records, ids included.
BulkCounts generateManyBookings(StandInBackend& backend, const DemoCatalogue& catalogue, int count, quint32 seed,
                                const QDate& today = QDate::currentDate());

} // namespace orvo::standin
