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

} // namespace orvo::standin
