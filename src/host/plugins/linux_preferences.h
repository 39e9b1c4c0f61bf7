#pragma once

#include "platform/preferences.h"

#include <QHash>
#include <QThread>
#include <QVariant>

namespace orvo::host {

class PreferencesWriter;

// Preferences in an INI file in the user's XDG config folder. The window's thread reads and
// changes them in memory at once; a thread of their own writes them to the file. Writing syncs the
// file to the disk, which on a busy disk takes a tenth of a second or more: done on the window's
// thread for every key typed into a form that keeps a draft, it held the window. Changes made
// within a moment of each other are written together; everything is written before the
// application ends. A failed write is logged.
class LinuxPreferences : public platform::Preferences {
    Q_OBJECT
public:
    LinuxPreferences();
    ~LinuxPreferences() override;
    std::optional<QVariant> value(const QString& key) override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

    // Writes every change made so far to the file before it returns.
    void flush();

private:
    void stop();

    QHash<QString, QVariant> values_;
    QString readFailure_;
    QThread thread_;
    PreferencesWriter* writer_ = nullptr;
};

}  // namespace orvo::host
