#pragma once

#include "platform/preferences.h"

#include <QSettings>

namespace orvo::host {

// Preferences in an INI file in the user's XDG config folder.
class LinuxPreferences : public platform::Preferences {
    Q_OBJECT
public:
    LinuxPreferences();
    std::optional<QVariant> value(const QString& key) override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

private:
    void check(const char* action);
    QSettings settings_;
};

}  // namespace orvo::host
