/*
 * Maps a kind of file to the name of its glyph.
 */
#include "ui/file_icon.h"

namespace orvo {

QString fileIconGlyph(FileUtils::FileIcon kind)
{
    switch (kind) {
    case FileUtils::FileIcon::image: return QStringLiteral("image");
    case FileUtils::FileIcon::pdf: return QStringLiteral("picture_as_pdf");
    case FileUtils::FileIcon::document: return QStringLiteral("description");
    case FileUtils::FileIcon::table: return QStringLiteral("table_chart");
    // Shares the return below, which also catches values outside the enum.
    case FileUtils::FileIcon::file: break;
    }
    return QStringLiteral("insert_drive_file");
}

}  // namespace orvo
