/*
 * Turns the backend's version reply into an update offer and has the installed presenter show it.
 * checkForUpdate reads the installed version from the package plug-in, awaits the reply, lets
 * offerFor choose between a blocking offer, an optional one and none, then awaits the dialog.
 * Opening the download address is a separate entry, handleUpdate, which checks the address first.
 * A presenter has to be set before the offer is ready, or the offer is dropped.
 */
#include "updates/universal_update_service.h"

#include "updates/updates_api.h"
#include "core/l10n/l10n.h"
#include "platform/open_url.h"
#include "platform/package_info.h"
#include "platform/plugin_registry.h"
#include "core/api_service.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>
#include <stdexcept>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The slot setPresenter writes through, null until then. It does not own the presenter, which must
// outlive its use by checkForUpdate.
UniversalUpdateService::Presenter*& presenter()
{
    static UniversalUpdateService::Presenter* current = nullptr;
    return current;
}

QList<int> numericParts(const QString& version)
{
    QList<int> parts;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok) parts.append(n);
    }
    return parts;
}

// A missing key and a JSON null both give nullopt, while another type raises with the key as the
// message, which checkForUpdate logs.
std::optional<QString> optionalText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isString()) throw std::invalid_argument(key.toStdString());
    return value.toString();
}

// Missing or null means false; the text "true" or the number 1 raises instead of counting as true.
bool flag(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return false;
    if (!value.isBool()) throw std::invalid_argument(key.toStdString());
    return value.toBool();
}

}  // namespace

UniversalUpdateService& UniversalUpdateService::instance()
{
    static auto* service = new UniversalUpdateService();
    return *service;
}

void UniversalUpdateService::setPresenter(Presenter* p) { presenter() = p; }

bool UniversalUpdateService::isNewerVersion(const QString& candidate, const QString& installed)
{
    const QList<int> a = numericParts(candidate);
    const QList<int> b = numericParts(installed);
    // The first differing part decides: 1.10.0 against 1.9.5 compares 10 with 9 and is newer,
    // though as text it would sort lower.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

QString UniversalUpdateService::downloadUrlForPlatform(const QJsonValue& downloadUrl)
{
    if (!downloadUrl.isObject()) return QString();
    const QJsonObject byPlatform = downloadUrl.toObject();
    const QJsonValue own = byPlatform.value(u"linux"_s);
    // A "linux" entry that is not a string falls through to "macos"; an empty string still counts
    // and is returned.
    if (own.isString()) return own.toString();
    const QJsonValue fallback = byPlatform.value(u"macos"_s);
    return fallback.isString() ? fallback.toString() : QString();
}

std::optional<UpdateOffer> UniversalUpdateService::offerFor(const QJsonObject& reply, const QString& installed)
{
    const std::optional<QString> version = optionalText(reply, u"version"_s);
    const std::optional<QString> minVersion = optionalText(reply, u"minVersion"_s);
    if (!version || !minVersion) return std::nullopt;
    UpdateOffer offer;
    offer.installedVersion = installed;
    offer.version = *version;
    offer.minVersion = *minVersion;
    // The flags are read before any version is compared, so a wrong type raises even when no
    // update is due.
    const bool force = flag(reply, u"forceUpdate"_s);
    const bool critical = flag(reply, u"critical"_s);
    offer.downloadUrl = downloadUrlForPlatform(reply.value(u"downloadUrl"_s));
    std::optional<QString> notes;
    const QJsonValue releaseNotes = reply.value(u"releaseNotes"_s);
    if (releaseNotes.isObject()) {
        const QJsonObject byLanguage = releaseNotes.toObject();
        if (byLanguage.value(u"pt-BR"_s).isString())
            notes = byLanguage.value(u"pt-BR"_s).toString();
        else if (byLanguage.value(u"en"_s).isString())
            notes = byLanguage.value(u"en"_s).toString();
    }
    // The minimum is tested first, so it outranks the optional case: installed 1.4.0 with minimum
    // 1.5.0 and newest 2.0.0 blocks, while minimum 1.3.0 gives an optional offer.
    if (isNewerVersion(offer.minVersion, installed)) {
        offer.kind = UpdateOffer::Kind::Blocking;
        offer.critical = true;
        offer.notes = notes.value_or(orvo::tr(u"Atualize para continuar usando o app."_s));
        return offer;
    }
    // A forced update is offered even when the installed version is already the newest, and is
    // then critical.
    if (isNewerVersion(offer.version, installed) || force) {
        offer.kind = UpdateOffer::Kind::Optional;
        offer.critical = critical || force;
        offer.notes = notes.value_or(orvo::tr(u"Nova versão disponível!"_s));
        return offer;
    }
    return std::nullopt;
}

QCoro::Task<void> UniversalUpdateService::checkForUpdate(QObject* contextIn)
{
    // A call during a running check returns at once; the flag stays set until the dialog has
    // closed, so dialogs do not stack.
    if (checking_) co_return;
    checking_ = true;
    // The screen may be destroyed while the request is awaited; the pointer then turns null and no
    // dialog is shown.
    QPointer<QObject> context(contextIn);
    std::optional<UpdateOffer> offer;
    try {
        auto* package = platform::plugin<platform::PackageInfo>();
        if (!package) throw std::runtime_error("no package information");
        const QString installed = package->details().version;
        const QJsonObject reply = co_await updates_api::getCurrentVersion(ApiService::instance());
        offer = offerFor(reply, installed);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Update] check failed:" << e.what();
    }
    if (offer && context && presenter()) {
        try {
            co_await presenter()->show(context, *offer);
        } catch (const std::exception& e) {
            qDebug().noquote() << "[Update] dialog failed:" << e.what();
        }
    }
    checking_ = false;
}

bool UniversalUpdateService::isOpenableDownloadUrl(const QString& address)
{
    if (address.isEmpty()) return false;
    // Strict parsing refuses a malformed address instead of repairing it. QUrl lowercases the
    // scheme, so "HTTPS" passes too.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool UniversalUpdateService::handleUpdate(const QString& address)
{
    if (address.isEmpty()) return false;
    if (!isOpenableDownloadUrl(address)) {
        qDebug().noquote() << "[Update] download address not opened (not an https address)";
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    auto* opener = platform::plugin<platform::OpenUrl>();
    try {
        return opener && opener->open(url);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Update] download address could not be opened:" << e.what();
    }
    return false;
}

}  // namespace orvo
