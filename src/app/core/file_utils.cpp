/*
 * Tells the kind of a file from its extension alone, and turns a name from outside into a path
 * that is free in a folder. The type tests, the icon and the colour all rest on extension(), so a
 * change there moves them together. When saving, safeFileName() goes first and freePath() second,
 * since freePath() joins the name to the folder as given.
 */
#include "core/file_utils.h"

#include <QDir>
#include <QFileInfo>

namespace orvo {

// The query goes first, so a "/" or "." inside a signed link's query cannot pass for the name.
QString FileUtils::getFileName(const QString& url)
{
    return url.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), -1);
}

QString FileUtils::extension(const QString& nameOrUrl)
{
    // Lower-casing here lets the callers compare with lower-case literals. Without a dot the whole
    // text comes back: "README" gives "readme".
    return nameOrUrl.toLower().section(QLatin1Char('?'), 0, 0).section(QLatin1Char('.'), -1);
}

bool FileUtils::isImage(const QString& nameOrUrl)
{
    static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp")};
    return kinds.contains(extension(nameOrUrl));
}

bool FileUtils::isPdf(const QString& nameOrUrl) { return extension(nameOrUrl) == QLatin1String("pdf"); }

bool FileUtils::isWordDocument(const QString& nameOrUrl)
{
    const QString ext = extension(nameOrUrl);
    return ext == QLatin1String("doc") || ext == QLatin1String("docx");
}

bool FileUtils::isExcelDocument(const QString& nameOrUrl)
{
    const QString ext = extension(nameOrUrl);
    return ext == QLatin1String("xls") || ext == QLatin1String("xlsx") || ext == QLatin1String("csv");
}

FileUtils::FileIcon FileUtils::getFileIcon(const QString& nameOrUrl)
{
    // The kinds share no extension, so the order of these tests does not change the answer.
    if (isImage(nameOrUrl)) return FileIcon::image;
    if (isPdf(nameOrUrl)) return FileIcon::pdf;
    if (isWordDocument(nameOrUrl)) return FileIcon::document;
    if (isExcelDocument(nameOrUrl)) return FileIcon::table;
    return FileIcon::file;
}

QColor FileUtils::getFileIconColor(const QString& nameOrUrl)
{
    switch (getFileIcon(nameOrUrl)) {
    case FileIcon::image: return QColor(0x9C, 0x27, 0xB0);
    case FileIcon::pdf: return QColor(0xF4, 0x43, 0x36);
    case FileIcon::document: return QColor(0x21, 0x96, 0xF3);
    case FileIcon::table: return QColor(0x4C, 0xAF, 0x50);
    case FileIcon::file: break;
    }
    return QColor(0x9E, 0x9E, 0x9E);
}

QString FileUtils::safeFileName(const QString& name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (QChar c : name)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) cleaned.append(c);
    // Only the last path component, whichever separator the sender used.
    cleaned = cleaned.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    while (cleaned.startsWith(QLatin1Char('.')) || cleaned.startsWith(QLatin1Char(' '))) cleaned.remove(0, 1);
    cleaned = cleaned.trimmed();
    if (cleaned.size() > 200) {
        // The suffix is cut to 20 characters so that the stem keeps most of the room. A long name
        // ending in ".pdf" keeps 200 - 3 - 1 = 196 characters, then gets ".pdf" back: 200 in all.
        const QString ext = QFileInfo(cleaned).suffix().left(20);
        cleaned = cleaned.left(200 - ext.size() - 1) + (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
    }
    return cleaned.isEmpty() ? QStringLiteral("download") : cleaned;
}

QString FileUtils::freePath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString candidate = dir.filePath(name);
    // exists() follows links and is false for one whose target is gone; isSymLink() makes such a
    // name count as taken too.
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
    const QFileInfo info(name);
    // "a.tar.gz" splits into "a.tar" and "gz", giving "a.tar (1).gz". The base name of ".profile"
    // is empty, so the whole name is the stem: ".profile (1)".
    const QString stem = info.completeBaseName().isEmpty() ? name : info.completeBaseName();
    const QString suffix = info.completeBaseName().isEmpty() || info.suffix().isEmpty() ? QString()
                                                                                     : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return path;
    }
}

}  // namespace orvo
