#include "bookings/occupied_days.h"

#include "bookings/booking.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

const PeriodosOcupados PeriodosOcupados::diaInteiro{true, true};

namespace {

const RegraDeOcupacao kRegraEvento{false, false, true};
const RegraDeOcupacao kRegraComMontagem{true, true, true};
const RegraDeOcupacao kRegraVisita{false, false, false};

bool isWeekend(QDate day) { return day.dayOfWeek() >= Qt::Saturday; }

QDate weekdayFrom(QDate day, int step)
{
    QDate d = day.addDays(step);
    while (isWeekend(d)) d = d.addDays(step);
    return d;
}

}  // namespace

bool ocupaODiaInteiro(const QString& engagementType, const QString& kind)
{
    return kind == "EVENT"_L1 || engagementType == "INNOVATION_EXCHANGE"_L1 || engagementType == "HACKATHON"_L1;
}

PeriodosOcupados periodosDe(const Booking& booking)
{
    if (ocupaODiaInteiro(booking.engagementTypeName(), booking.kind)) return PeriodosOcupados::diaInteiro;

    // Start hour and minute; an unreadable start counts as 00:00.
    qint64 hour = 0;
    qint64 minute = 0;
    const QList<QStringView> parts = QStringView(booking.startTime).split(u':');
    if (parts.size() >= 2) {
        bool ok = false;
        hour = parts[0].toInt(&ok);
        if (!ok) hour = 0;
        minute = parts[1].toInt(&ok);
        if (!ok || minute < 0 || minute > 59) minute = 0;
    }
    // The minutes count for the end: 08:30 for one hour reaches into the morning, 12:30 for one
    // hour into the afternoon.
    const qint64 start = hour * 60 + minute;
    const qint64 end = start + hoursOf(booking.duration) * 60;
    return PeriodosOcupados{hour <= 12 && end > 9 * 60, hour <= 16 && end > 13 * 60};
}

const RegraDeOcupacao& regraDe(const QString& engagementType, const QString& kind)
{
    if (kind == "EVENT"_L1) return kRegraEvento;
    if (engagementType == "INNOVATION_EXCHANGE"_L1 || engagementType == "HACKATHON"_L1) return kRegraComMontagem;
    return kRegraVisita;
}

QList<DiaOcupado> diasOcupados(const QList<QDateTime>& days, const QString& engagementType, const QString& kind)
{
    const RegraDeOcupacao& regra = regraDe(engagementType, kind);

    QList<QDate> eventDays;
    for (const QDateTime& d : days)
        if (d.isValid()) eventDays.append(d.date());
    std::sort(eventDays.begin(), eventDays.end());
    eventDays.erase(std::unique(eventDays.begin(), eventDays.end()), eventDays.end());
    if (eventDays.isEmpty()) return {};

    const QSet<QDate> eventSet(eventDays.cbegin(), eventDays.cend());
    QMap<QDate, QList<PapelDoDia>> roles;  // ordered by date
    const auto mark = [&](QDate day, PapelDoDia papel) {
        // A setup or teardown day never lands on an event day.
        if (papel != PapelDoDia::evento && eventSet.contains(day)) return;
        QList<PapelDoDia>& list = roles[day];
        if (!list.contains(papel)) list.append(papel);
    };
    for (QDate day : eventDays) {
        mark(day, PapelDoDia::evento);
        if (regra.montagemNaVespera) mark(weekdayFrom(day, -1), PapelDoDia::montagem);
        if (regra.desmontagemNoDiaSeguinte) mark(weekdayFrom(day, +1), PapelDoDia::desmontagem);
    }

    QList<DiaOcupado> out;
    out.reserve(roles.size());
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        out.append(DiaOcupado{QDateTime(it.key(), QTime(0, 0), Qt::UTC), it.value()});
    return out;
}

QString rotuloDoPapel(PapelDoDia papel)
{
    switch (papel) {
    case PapelDoDia::montagem: return u"Setup"_s;
    case PapelDoDia::evento: return u"Event day"_s;
    case PapelDoDia::desmontagem: return u"Teardown"_s;
    }
    return {};
}

QString rotuloDosPapeis(const QList<PapelDoDia>& papeis)
{
    QStringList labels;
    for (PapelDoDia p : {PapelDoDia::montagem, PapelDoDia::evento, PapelDoDia::desmontagem})
        if (papeis.contains(p)) labels.append(rotuloDoPapel(p));
    return labels.join(" + "_L1);
}

}  // namespace orvo
