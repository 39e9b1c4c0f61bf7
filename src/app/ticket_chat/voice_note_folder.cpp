#include "ticket_chat/voice_note_folder.h"

#include "core/service_clock.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace orvo::voice_note_folder {

namespace {
QString& baseOverride()
{
    static QString base;
    return base;
}

QString base()
{
    if (!baseOverride().isEmpty()) return baseOverride();
    if (auto folders = platform::plugin<platform::StandardFolders>()) {
        const QString temporary = folders->temporary();
        if (!temporary.isEmpty()) return temporary;
    }
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther;
}  // namespace

QString path()
{
    const QString root = base();
    if (root.isEmpty()) return {};
    const QString folder = QDir(root).filePath(QStringLiteral("orvo-voice-notes-") + QString::number(::getuid()));
    const QFileInfo info(folder);
    if (info.isSymLink()) return {};
    // Made private from the start (no moment in which others could enter it).
    if (!info.exists() && !QDir().mkdir(folder, kPrivate)) return {};
    const QFileInfo made(folder);
    if (!made.isDir() || made.isSymLink() || made.ownerId() != ::getuid()) return {};
    if ((made.permissions() & kOthers) && !QFile::setPermissions(folder, kPrivate)) return {};
    return made.canonicalFilePath();
}

namespace {
// The ticket's folder: named after a digest of its id, so that no id can name another place.
QString ticketFolder(const QString& ticketId, bool create)
{
    const QString root = path();
    if (root.isEmpty()) return {};
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(ticketId.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString folder = QDir(root).filePath(name);
    if (create && !QFileInfo::exists(folder) && !QDir().mkdir(folder, kPrivate)) return {};
    return folder;
}
}  // namespace

QStringList keptRecordings(const QString& ticketId)
{
    const QString folder = ticketFolder(ticketId, false);
    if (folder.isEmpty()) return {};
    QStringList out;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("audio_*.m4a")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& f : files)
        if (!f.isSymLink() && f.size() > 0) out.append(f.absoluteFilePath());
    return out;
}

QString newRecordingPath(const QString& ticketId)
{
    const QString folder = ticketFolder(ticketId, true);
    if (folder.isEmpty()) return {};
    const qint64 ms = ServiceClock::instance().now().toMSecsSinceEpoch();
    QString candidate = QDir(folder).filePath(QStringLiteral("audio_%1.m4a").arg(ms));
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = QDir(folder).filePath(QStringLiteral("audio_%1_%2.m4a").arg(ms).arg(n));
    return candidate;
}

void remove(const QString& filePath)
{
    const QString folder = path();
    if (folder.isEmpty() || filePath.isEmpty()) return;
    const QFileInfo file(filePath);
    if (QFileInfo(file.absolutePath()).absolutePath() != folder) return;
    QFile::remove(filePath);
}

void setBaseForTesting(const QString& base) { baseOverride() = base; }

}  // namespace orvo::voice_note_folder
