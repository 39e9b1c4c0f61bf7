#pragma once

#include "signed_in_app.h"

#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace orvo::test {

// What the approvals' tests share: bookings in the stand-in, the requests it received, and a
// signed-in window whose user holds given approval areas.
inline QJsonObject addEngagement(RealtimeFixture& f, const QString& ownerId, const QString& company,
                                 const QString& status = QStringLiteral("CREATED"), const QString& date = QStringLiteral("2025-03-20"))
{
    auto& data = f.backend->data();
    const QString stamp = QStringLiteral("2025-03-01T10:00:00.000Z");
    return data.bookings.add(QJsonObject{{QStringLiteral("id"), data.newId(QStringLiteral("bk"))},
                                         {QStringLiteral("date"), date},
                                         {QStringLiteral("startTime"), QStringLiteral("09:00")},
                                         {QStringLiteral("duration"), QStringLiteral("TWO_HOURS")},
                                         {QStringLiteral("engagementType"), QStringLiteral("ORVO_VISIT")},
                                         {QStringLiteral("kind"), QStringLiteral("ENGAGEMENT")},
                                         {QStringLiteral("status"), status},
                                         {QStringLiteral("companyName"), company},
                                         {QStringLiteral("organizationName"), company},
                                         {QStringLiteral("accountName"), company},
                                         {QStringLiteral("createdById"), ownerId},
                                         {QStringLiteral("createdAt"), stamp},
                                         {QStringLiteral("updatedAt"), stamp}});
}

// The bodies of the requests with `method` to `path`, in order.
inline QList<QJsonObject> bodiesOf(RealtimeFixture& f, const QByteArray& method, const QString& path)
{
    QList<QJsonObject> out;
    for (const auto& r : f.backend->requests())
        if (r.method == method && r.path == path)
            out.append(QJsonDocument::fromJson(r.body).object());
    return out;
}

// Clicks a control once it is shown and laid out: a control just built may not have its size yet,
// and a press that misses it reaches what lies behind (a panel's barrier closes the panel).
inline void click(QWidget* w)
{
    [&] { QTRY_VERIFY(w && w->isVisible() && !w->size().isEmpty()); }();
    QTest::mouseClick(w, Qt::LeftButton);
}

// Gives the user approval areas (before the login state reads the user).
inline void setAreas(RealtimeFixture& f, const QString& userId, const QStringList& areas)
{
    f.backend->auth().user(userId)->areas = areas;
}

}  // namespace orvo::test
