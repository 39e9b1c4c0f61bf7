#pragma once

// Shared pieces of the endpoint tests of each feature: one table shape for what a call sends,
// one for ids made of dots, and the checks the transport rules share.

#include "endpoint_fixture.h"

#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <functional>

Q_DECLARE_METATYPE(orvo::test::EndpointCall)

namespace orvo::test {

// An id that would change the path or start a query or fragment if it were not encoded, and how
// it must arrive.
inline const QString kOddId = QStringLiteral("id/1?x=2#frag");
inline const QString kOddIdEncoded = QStringLiteral("id%2F1%3Fx%3D2%23frag");

template <typename Method>
EndpointCall call(Method method)
{
    return [method](ApiService& api) -> QCoro::Task<QJsonObject> { co_return co_await method(api); };
}

// For the calls that return nothing.
template <typename Method>
EndpointCall callVoid(Method method)
{
    return [method](ApiService& api) -> QCoro::Task<QJsonObject> {
        co_await method(api);
        co_return QJsonObject();
    };
}

// A call that returns a bare list, as an object with the list under "data".
QCoro::Task<QJsonObject> underData(QCoro::Task<QJsonArray> list);

// An administrator, signed in, and records whose ids are kOddId: a pending account, one of the
// administrator's notifications, an innovation exchange of theirs with a budget item and an agenda
// block. Returns the administrator's id.
QString signInAdminWithOddRecords(EndpointFixture& f);

// ---- what a call sends ------------------------------------------------------------------------
// Columns: method (EndpointCall), verb, rawPath, rawQuery, body (exact JSON; empty: no body),
// status (what the stand-in answers) and read (a key the callers read from the reply).
void addWireColumns();
// Runs the row's call and compares the one request it sent with the row.
void checkWire(EndpointFixture& f);

// ---- ids made only of dots ----------------------------------------------------------------------
// "." and ".." cannot travel as one path segment (the network layer resolves them, so
// "DELETE /api/notifications/.." would go out as "DELETE /api"): every call that puts an id into
// a path must fail before sending anything.
using IdCall = std::function<QCoro::Task<QJsonObject>(ApiService&, const QString&)>;
// Column "method": one row per call and per id ("." and "..").
void addDottedIdRows(const QList<QPair<const char*, IdCall>>& calls);
void checkDottedIdRefused(EndpointFixture& f);

// ---- calls that send the cookie in memory only --------------------------------------------------
// Nothing loaded yet: nothing is sent and the call fails with 401; once a generic request has
// loaded the stored cookie it goes out, and a cookie the reply sets is not taken.
void checkSendsTheCookieInMemoryOnly(EndpointFixture& f, const QString& userId, const EndpointCall& method);

// ---- lists ------------------------------------------------------------------------------------
// The list a call reads under `key` is read the same when the backend sends it bare. The list
// must not be empty.
void checkListReadBareToo(EndpointFixture& f, const EndpointCall& method, const QString& path, const QString& key);

}  // namespace orvo::test
