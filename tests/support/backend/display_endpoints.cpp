/*
 * Registers the routes by which a watch gets a signed-in session and the launch film is served.
 * The three pairing routes share the watchPairings map, keyed by code: the first POST stores a
 * secret and an expiry, the approval adds approvedById, and the watch's next poll removes the
 * entry and opens a session for that user.
 */
#include "display_endpoints.h"

#include "auth_store.h"
#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QDateTime>
#include <QJsonObject>
#include <QRandomGenerator>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {
// Upper case only: the approve route upper-cases what was typed, so a lower-case letter here would
// make codes that cannot be approved.
const QString kCodeAlphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;

// bounded(n) gives 0 to n-1, so the index stays in range as long as the alphabet is not empty.
QString randomText(const QString& alphabet, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) text.append(alphabet.at(QRandomGenerator::global()->bounded(int(alphabet.size()))));
    return text;
}
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }
}  // namespace

void DisplayEndpoints::install(StandInBackend& backend)
{
    // A watch asks for a code; it is not signed in.
    backend.route("POST", u"/api/watch/pairing"_s, [&backend](const Request&) {
        QString code;
        // Draws again while the code is pending, since inserting it twice would overwrite another
        // watch's secret.
        do code = randomText(kCodeAlphabet, 6);
        while (backend.data().watchPairings.contains(code));
        const QString secret = randomText(kCodeAlphabet + u"abcdefghijkmnpqrstuvwxyz"_s, 32);
        backend.data().watchPairings.insert(code, QJsonObject{{u"secret"_s, secret},
                                                              {u"expiresAt"_s, double(nowMs() + kCodeValidityMs)}});
        return Response::json(QJsonObject{{u"codigo"_s, code}, {u"segredo"_s, secret}, {u"validadeMs"_s, kCodeValidityMs}});
    });

    // The watch's poll: only with the secret issued with the code. Once approved, the answer hands
    // over a new session of the approving user, once.
    backend.route("GET", u"/api/watch/pairing"_s, [&backend](const Request& request) {
        const QString code = request.queryValue(u"codigo"_s);
        const QString secret = request.queryValue(u"segredo"_s);
        auto& pairings = backend.data().watchPairings;
        // A wrong secret gets the same 404 as an unknown code, so the answer does not tell whether
        // the code exists.
        if (!pairings.contains(code) || pairings.value(code).value(u"secret"_s).toString() != secret)
            return Response::error(404, u"Unknown pairing code"_s);
        const QJsonObject pairing = pairings.value(code);
        // Expiry also ends a pairing that was approved but not yet collected.
        if (pairing.value(u"expiresAt"_s).toDouble() < double(nowMs())) {
            pairings.remove(code);
            return Response::json(QJsonObject{{u"estado"_s, u"expirado"_s}});
        }
        const QString approver = pairing.value(u"approvedById"_s).toString();
        if (approver.isEmpty()) return Response::json(QJsonObject{{u"estado"_s, u"aguardando"_s}});
        // Removed before the session is handed over, so a repeated poll gets 404 and no second
        // session.
        pairings.remove(code);
        const QString token = backend.sessionFor(approver);
        return Response::json(QJsonObject{{u"estado"_s, u"aprovado"_s},
                                          {u"cookie"_s, QString::fromLatin1(AuthStore::CookieName) + u'=' + token}});
    });

    backend.route("POST", u"/api/watch/pairing/approve"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QString code = stringField(request.jsonObject(), u"codigo"_s).value_or(QString()).trimmed().toUpper();
        auto& pairings = backend.data().watchPairings;
        if (!pairings.contains(code) || pairings.value(code).value(u"expiresAt"_s).toDouble() < double(nowMs()))
            return Response::error(404, u"This code is not valid. Check the watch and try again."_s);
        // A second approval is refused, so the session goes to the first approver.
        if (!pairings.value(code).value(u"approvedById"_s).toString().isEmpty())
            return Response::error(409, u"This code was already used."_s);
        pairings[code].insert(u"approvedById"_s, user.id);
        return Response::json(QJsonObject{{u"ok"_s, true}});
    }));

    backend.route("GET", u"/uploads/orvo-launch.mp4"_s, [&backend](const Request&) {
        if (backend.data().launchFilm.isEmpty()) return Response::error(404, u"No launch film"_s);
        Response response;
        response.body = backend.data().launchFilm;
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
        return response;
    });
}

} // namespace orvo::standin
