#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// A demo account and its password (demo data only, printed by the developer server).
struct DemoAccount
{
    QString userName;
    QString password;
    QString role;
};

// Fills the stand-in with a realistic month of the venue around `today`: accounts for every role
// (area members, one waiting for approval and one denied), dozens of bookings of every kind and
// status with their fit scores, sign-offs, budgets, agendas and ratings, room bookings, tickets
// with conversations, notifications for each role, invitations and audit entries. The same seed
// and day give the same data, ids and times included.
QList<DemoAccount> generateDemoData(StandInBackend& backend, quint32 seed, const QDate& today = QDate::currentDate());

} // namespace orvo::standin
