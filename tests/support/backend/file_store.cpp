/*
 * Keeps uploads in a hash keyed by "folder/name": put() builds that name and returns the matching
 * path, and get() needs the same folder and name to find the entry.
 */
#include "file_store.h"

#include <QRegularExpression>

namespace orvo::standin {

QString FileStore::put(const QString& folder, const QString& storedName, File file)
{
    static const QRegularExpression safeExtension(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    QString name = storedName;
    // Only the text after the last dot counts: "scan.tar.GZ" adds ".gz", while "notes." adds
    // nothing.
    const qsizetype dot = file.originalName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString extension = file.originalName.mid(dot + 1).toLower();
        if (safeExtension.match(extension).hasMatch())
            name += QLatin1Char('.') + extension;
    }
    m_files.insert(folder + QLatin1Char('/') + name, std::move(file));
    return QStringLiteral("/uploads/%1/%2").arg(folder, name);
}

std::optional<FileStore::File> FileStore::get(const QString& folder, const QString& name) const
{
    const auto it = m_files.constFind(folder + QLatin1Char('/') + name);
    if (it == m_files.cend())
        return std::nullopt;
    return it.value();
}

} // namespace orvo::standin
