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
// application ends. A failed write is logged. The thread starts with the first change: a run that
// only reads its preferences (a signed-out start) makes none.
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
    // Whether the writing thread runs: from the first change until the application ends.
    bool isWriting() const;

private:
    // The writer on its thread, started at the first call; none once the application has ended.
    PreferencesWriter* writer();
    void stop();

    QHash<QString, QVariant> values_;
    QString readFailure_;
    QThread thread_;
    PreferencesWriter* writer_ = nullptr;
    bool stopped_ = false;
};

}  // namespace orvo::host
