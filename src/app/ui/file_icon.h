#pragma once

#include "core/file_utils.h"

#include <QString>

namespace orvo {

// The MaterialIcon glyph that stands for a kind of file (FileUtils::getFileIcon).
QString fileIconGlyph(FileUtils::FileIcon kind);

}  // namespace orvo
