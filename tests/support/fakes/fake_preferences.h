/*
 * Holds preferences in a hash that a test can fill or read directly, with separate switches that
 * make reads or writes throw before the hash is touched.
 */
#pragma once

#include "platform/preferences.h"

#include <QHash>

namespace orvo::test {

// Preferences in memory; reads and writes can be made to fail separately.
class FakePreferences : public platform::Preferences {
    Q_OBJECT
public:
    QHash<QString, QVariant> values;
    bool failReads = false;
    bool failWrites = false;

    std::optional<QVariant> value(const QString& key) override
    {
        if (failReads) throw platform::PlatformException(QStringLiteral("preferences: read failed"));
        // An absent key gives nullopt, which a caller can tell from a key stored with an invalid
        // QVariant.
        if (!values.contains(key)) return std::nullopt;
        return values.value(key);
    }
    void setValue(const QString& key, const QVariant& value) override
    {
        if (failWrites) throw platform::PlatformException(QStringLiteral("preferences: write failed"));
        values.insert(key, value);
    }
    void remove(const QString& key) override
    {
        // Removal counts as a write, so failReads has no effect on it.
        if (failWrites) throw platform::PlatformException(QStringLiteral("preferences: write failed"));
        values.remove(key);
    }
};

}  // namespace orvo::test
