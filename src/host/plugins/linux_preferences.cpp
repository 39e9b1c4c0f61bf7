#include "linux_preferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <utility>

namespace orvo::host {

namespace {

// Changes that come within this many milliseconds of the first are written together.
constexpr int kWriteDelayMs = 300;

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvo"), QStringLiteral("orvo-desk"));
}

}  // namespace

// Lives on the preferences' own thread: applies the changes to the file's settings and syncs them
// a moment after the first of a batch.
class PreferencesWriter : public QObject {
public:
    void apply(const QString& key, const QVariant& value, bool removed)
    {
        if (!settings_) {
            settings_ = openSettings();
            timer_ = new QTimer(this);
            timer_->setSingleShot(true);
            timer_->setInterval(kWriteDelayMs);
            connect(timer_, &QTimer::timeout, this, &PreferencesWriter::sync);
        }
        if (removed)
            settings_->remove(key);
        else
            settings_->setValue(key, value);
        if (!timer_->isActive()) timer_->start();
    }

    void sync()
    {
        if (!settings_) return;
        timer_->stop();
        settings_->sync();
        if (settings_->status() != QSettings::NoError)
            qWarning().noquote() << "[Preferences] could not write" << settings_->fileName();
    }

    // Ends the thread's use of the settings (they are freed on the thread that made them).
    void close()
    {
        sync();
        settings_.reset();
        delete timer_;
        timer_ = nullptr;
    }

private:
    std::unique_ptr<QSettings> settings_;
    QTimer* timer_ = nullptr;
};

LinuxPreferences::LinuxPreferences()
{
    // Everything kept is read once; from then on the window's thread answers from memory.
    const std::unique_ptr<QSettings> settings = openSettings();
    if (settings->status() != QSettings::NoError) readFailure_ = settings->fileName();
    for (const QString& key : settings->allKeys()) values_.insert(key, settings->value(key));

    thread_.setObjectName(QStringLiteral("orvo-preferences"));
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &LinuxPreferences::stop);
}

LinuxPreferences::~LinuxPreferences() { stop(); }

PreferencesWriter* LinuxPreferences::writer()
{
    if (stopped_) return nullptr;
    if (!writer_) {
        writer_ = new PreferencesWriter;
        writer_->moveToThread(&thread_);
        connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
        thread_.start(QThread::LowPriority);
    }
    return writer_;
}

std::optional<QVariant> LinuxPreferences::value(const QString& key)
{
    if (!readFailure_.isEmpty())
        throw platform::PlatformException(QStringLiteral("preferences: could not read %1").arg(readFailure_));
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

void LinuxPreferences::setValue(const QString& key, const QVariant& value)
{
    values_.insert(key, value);
    if (PreferencesWriter* w = writer())
        QMetaObject::invokeMethod(w, [w, key, value] { w->apply(key, value, false); }, Qt::QueuedConnection);
}

void LinuxPreferences::remove(const QString& key)
{
    values_.remove(key);
    if (PreferencesWriter* w = writer())
        QMetaObject::invokeMethod(w, [w, key] { w->apply(key, {}, true); }, Qt::QueuedConnection);
}

void LinuxPreferences::flush()
{
    // Nothing changed yet: nothing to write, and no thread to write it.
    if (!stopped_ && writer_)
        QMetaObject::invokeMethod(writer_, [w = writer_] { w->sync(); }, Qt::BlockingQueuedConnection);
}

bool LinuxPreferences::isWriting() const { return thread_.isRunning(); }

void LinuxPreferences::stop()
{
    if (std::exchange(stopped_, true) || !writer_) return;
    QMetaObject::invokeMethod(writer_, [w = writer_] { w->close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

}  // namespace orvo::host
