#include "ticket_chat/voice_note_folder.h"

#include "core/api_config.h"
#include "core/service_clock.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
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

// Folders of the layout before notes had owners: one per ticket, named by 16 hex digits of a
// digest of its id alone. Their notes belong to nobody known, so nobody is offered them.
void removeOwnerlessNotes(const QString& root)
{
    static QString swept;
    if (swept == root) return;
    swept = root;
    static const QRegularExpression ticketOnly(QStringLiteral("^[0-9a-f]{16}$"));
    for (const QFileInfo& entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink() || !ticketOnly.match(entry.fileName()).hasMatch()) continue;
        QDir(entry.absoluteFilePath()).removeRecursively();
    }
}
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
    const QString canonical = made.canonicalFilePath();
    removeOwnerlessNotes(canonical);
    return canonical;
}

Owner ownerFor(const QString& userId) { return Owner{ApiConfig::baseUrl(), userId}; }

namespace {
QString hexDigest(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// The owner's folder: named after a digest of the backend's origin and the user's id, each given
// with its length, so that no pair of texts names another pair's folder or any other place.
// Empty without a user.
QString ownerFolder(const Owner& owner)
{
    if (owner.userId.isEmpty()) return {};
    const QString root = path();
    if (root.isEmpty()) return {};
    // The origin as a URL reads it (host case and a trailing slash make no other backend).
    const QUrl origin(owner.origin);
    const QByteArray server = origin.isValid() ? origin.adjusted(QUrl::StripTrailingSlash).toEncoded() : owner.origin.toUtf8();
    const QByteArray user = owner.userId.toUtf8();
    const QByteArray key = QByteArray::number(server.size()) + ':' + server + QByteArray::number(user.size()) + ':' + user;
    return QDir(root).filePath(hexDigest(key, QCryptographicHash::Sha256));
}

// The ticket's folder in the owner's: named after a digest of its id, so that no id can name
// another place.
QString ticketFolder(const Owner& owner, const QString& ticketId, bool create)
{
    const QString parent = ownerFolder(owner);
    if (parent.isEmpty()) return {};
    const QString folder = QDir(parent).filePath(hexDigest(ticketId.toUtf8(), QCryptographicHash::Sha1).left(16));
    if (!create) return folder;
    for (const QString& made : {parent, folder}) {
        const QFileInfo info(made);
        if (info.isSymLink()) return {};
        if (!info.exists() && !QDir().mkdir(made, kPrivate)) return {};
    }
    return folder;
}
}  // namespace

QStringList keptRecordings(const Owner& owner, const QString& ticketId)
{
    const QString folder = ticketFolder(owner, ticketId, false);
    if (folder.isEmpty()) return {};
    QStringList out;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("audio_*.m4a")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& f : files)
        if (!f.isSymLink() && f.size() > 0) out.append(f.absoluteFilePath());
    return out;
}

QString newRecordingPath(const Owner& owner, const QString& ticketId)
{
    const QString folder = ticketFolder(owner, ticketId, true);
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
    // A recording lies in a ticket's folder inside an owner's.
    const QFileInfo file(filePath);
    const QFileInfo ticket(file.absolutePath());
    if (QFileInfo(ticket.absolutePath()).absolutePath() != folder) return;
    QFile::remove(filePath);
}

void removeAll(const Owner& owner)
{
    const QString folder = ownerFolder(owner);
    if (folder.isEmpty() || QFileInfo(folder).isSymLink()) return;
    QDir(folder).removeRecursively();
}

AuthProvider::SessionServices sessionServices()
{
    AuthProvider::SessionServices services;
    services.signedOut = [](const User& user) { removeAll(ownerFor(user.id)); };
    return services;
}

void setBaseForTesting(const QString& base) { baseOverride() = base; }

}  // namespace orvo::voice_note_folder
