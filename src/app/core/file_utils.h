#pragma once

#include <QColor>
#include <QString>

namespace orvo {

// What a file is, told from its name or address (the extension before any "?"), and the safe form
// of a file name that comes from outside.
class FileUtils {
public:
    enum class FileIcon { image, pdf, document, table, file };

    // The text after the last "/" of the address without its query.
    static QString getFileName(const QString& url);
    // The lower-case text after the last "." of the name or address without its query.
    static QString extension(const QString& nameOrUrl);

    static bool isImage(const QString& nameOrUrl);
    static bool isPdf(const QString& nameOrUrl);
    static bool isWordDocument(const QString& nameOrUrl);
    static bool isExcelDocument(const QString& nameOrUrl);
    static FileIcon getFileIcon(const QString& nameOrUrl);
    static QColor getFileIconColor(const QString& nameOrUrl);

    // A name from outside made safe to create in a folder: its last path component only, without
    // control characters (NUL, line breaks), leading dots or blanks; "download" when nothing is left.
    static QString safeFileName(const QString& name);
    // A path in `folder` for `name` that no existing file uses: "name.ext", "name (1).ext", ...
    static QString freePath(const QString& folder, const QString& name);
};

}  // namespace orvo
