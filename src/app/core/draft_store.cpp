/*
 * Keeps drafts in the preferences as JSON text, each wrapped with its moment of saving. save()
 * writes the wrapper, and read() hands the text to validData(), which returns the inner object or
 * nothing when the entry is malformed or too old. Both take the time from the service clock, so
 * ages are measured on one clock.
 */
#include "core/draft_store.h"

#include "core/service_clock.h"
#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace orvo {

namespace {

platform::Preferences& preferences()
{
    auto* prefs = platform::plugin<platform::Preferences>();
    // Thrown to the caller of save(), read() or clear(), none of which catches it.
    if (!prefs) throw platform::PlatformException(QStringLiteral("preferences: not available"));
    return *prefs;
}

QDateTime localNow()
{
    return ServiceClock::instance().now().toLocalTime();
}

}  // namespace

void DraftStore::save(const QString& key, const JsonBody& data)
{
    JsonBody entry;
    // Local time without a zone offset, as the moment of saving.
    const QDateTime now = localNow();
    const QString savedAt = QDateTime(now.date(), now.time()).toString(Qt::ISODateWithMs);
    entry.insert(QStringLiteral("salvoEm"), savedAt);
    entry.insert(QStringLiteral("dados"), data);
    preferences().setValue(preferenceKey(key), QString::fromUtf8(entry.toJson()));
}

std::optional<QJsonObject> DraftStore::read(const QString& key)
{
    platform::Preferences& prefs = preferences();
    const std::optional<QVariant> stored = prefs.value(preferenceKey(key));
    if (!stored) return std::nullopt;
    std::optional<QJsonObject> data = validData(stored->toString(), localNow());
    // An expired or unreadable entry is deleted on the read that finds it, so later reads find
    // nothing stored.
    if (!data) prefs.remove(preferenceKey(key));
    return data;
}

void DraftStore::clear(const QString& key)
{
    preferences().remove(preferenceKey(key));
}

std::optional<QJsonObject> DraftStore::validData(const QString& text, const QDateTime& now)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject entry = document.object();
    const QJsonValue savedAtValue = entry.value(QStringLiteral("salvoEm"));
    // A missing or null value becomes empty text here, which then fails to parse as a date.
    const QString savedAtText = savedAtValue.isString() ? savedAtValue.toString() : savedAtValue.toVariant().toString();
    const QDateTime savedAt = QDateTime::fromString(savedAtText, Qt::ISODateWithMs);
    if (!savedAt.isValid()) return std::nullopt;
    // An age of exactly kLifetimeMs still passes, and so does a saving time later than `now`,
    // whose difference is negative.
    if (savedAt.msecsTo(now) > kLifetimeMs) return std::nullopt;
    const QJsonValue data = entry.value(QStringLiteral("dados"));
    if (!data.isObject()) return std::nullopt;
    return data.toObject();
}

}  // namespace orvo
