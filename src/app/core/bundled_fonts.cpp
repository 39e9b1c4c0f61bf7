#include "core/bundled_fonts.h"

#include "core/theme_provider.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace orvo {
namespace {
const char* const kFallbacks[] = {"Noto Sans Arabic UI", "Noto Sans Devanagari", "Noto Sans Tamil", "Noto Sans Malayalam",
                                  "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Color Emoji"};
}  // namespace

QStringList BundledFonts::cjkSystemPaths()
{
    return {QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"),
            QStringLiteral("/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc"),
            QStringLiteral("/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc")};
}

QStringList BundledFonts::load()
{
    static QStringList families;
    static bool loaded = false;
    if (loaded) return families;
    loaded = true;

    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            qWarning().noquote() << "[Fonts] could not load" << file;
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family)) families.append(family);
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        for (const QString& path : cjkSystemPaths()) {
            if (!QFile::exists(path)) continue;
            const int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
            break;
        }
    }
    QStringList fallbacks;
    for (const char* name : kFallbacks) fallbacks.append(QString::fromLatin1(name));
    QFont::insertSubstitutions(QString::fromLatin1(ThemeProvider::kBodyFamily), fallbacks);
    // The display face covers Latin only: the body face first, then the same fallbacks.
    QFont::insertSubstitutions(QString::fromLatin1(ThemeProvider::kDisplayFamily),
                               QStringList{QString::fromLatin1(ThemeProvider::kBodyFamily)} + fallbacks);
    return families;
}

}  // namespace orvo
