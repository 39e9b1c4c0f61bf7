#pragma once

#include "core/json_body.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// Unfinished work kept on the device for at most 14 days, so that it survives closing a panel or
// the application: one preference text per key ("rascunho:" + the caller's key) holding
// {"salvoEm": local time of saving, "dados": the caller's map}. It knows nothing of what a draft
// holds. Failures of the preferences themselves are thrown to the caller.
class DraftStore {
public:
    static constexpr qint64 kLifetimeMs = 14LL * 24 * 60 * 60 * 1000;

    // Stores `data` under `key` with the current local time, replacing any earlier entry.
    static void save(const QString& key, const JsonBody& data);
    // The map stored under `key`, or none. An entry that fails validData() is removed here; a key
    // never written gives none and removes nothing.
    static std::optional<QJsonObject> read(const QString& key);
    static void clear(const QString& key);

    // The check read() applies at the moment `now`: the "dados" object when the text is a JSON
    // object whose "salvoEm" parses as a date and time at most 14 days before `now` (a moment in
    // the future is valid) and whose "dados" is an object; none otherwise. Touches nothing.
    static std::optional<QJsonObject> validData(const QString& text, const QDateTime& now);

    // The preference key of a draft key.
    static QString preferenceKey(const QString& key) { return QStringLiteral("rascunho:") + key; }
};

}  // namespace orvo
