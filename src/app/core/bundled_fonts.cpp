#include "core/bundled_fonts.h"

#include "core/theme_provider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <array>
#include <optional>
#include <utility>
#include <cstring>

namespace orvo {
namespace {
const char* const kFallbacks[] = {"Noto Sans Arabic UI", "Noto Sans Devanagari", "Noto Sans Tamil", "Noto Sans Malayalam",
                                  "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Color Emoji"};

constexpr int kScriptCount = 4;
using Script = BundledFonts::Script;

// The resource files of each script's faces start with these names.
const char* const kScriptFiles[kScriptCount] = {"NotoSansArabicUI-", "NotoSansDevanagari-", "NotoSansTamil-", "NotoSansMalayalam-"};
const std::pair<const char*, const char*> kLatinFiles[] = {{"Inter-", "Inter"}, {"Quicksand-", "Quicksand"}};

struct State {
    bool latin = false;
    std::array<bool, kScriptCount> scripts{};
    std::array<QList<int>, kScriptCount> scriptFontIds;
    QStringList families;
    // The resource files registered (a face the system holds already is not).
    QStringList registeredFiles;
    // The language chosen before the Latin faces were registered: its script's faces come with them.
    QString pendingLanguage;
};

State& state()
{
    static State s;
    return s;
}

bool allScriptsLoaded();
}  // namespace

bool BundledFonts::everyScriptLoaded() { return allScriptsLoaded(); }

namespace {
bool allScriptsLoaded()
{
    const State& s = state();
    for (bool loaded : s.scripts)
        if (!loaded) return false;
    return true;
}

// Fonts need the GUI application, and its font database belongs to the window's thread.
bool canRegister()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QThread::currentThread() == qApp->thread();
}

// The names of the resource fonts. Read from the resource tree alone: listing the folder through
// QDir would open every file to learn its kind, and opening one reads its first bytes, which maps
// pages of every script's faces into the process, needed or not.
const QStringList& fontFiles()
{
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    static const QStringList files = [] {
        QStringList names = Folder(QStringLiteral(":/fonts")).children();
        names.sort();
        return names;
    }();
    return files;
}

// Where the system keeps the faces that are bundled (the folders they are bundled from).
QStringList& systemFolders()
{
    static QStringList folders{QStringLiteral("/usr/share/fonts/opentype/inter"), QStringLiteral("/usr/share/fonts/truetype/quicksand"),
                               QStringLiteral("/usr/share/fonts/truetype/noto")};
    return folders;
}

// The checksums of the bundled faces (SHA-256, by file name), recorded when they were bundled.
const QHash<QString, QByteArray>& bundledSums()
{
    static const QHash<QString, QByteArray> sums = [] {
        QHash<QString, QByteArray> out;
        QFile list(QStringLiteral(":/fonts/SHA256SUMS"));
        if (!list.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : list.readAll().split('\n')) {
            const qsizetype gap = line.indexOf("  ");
            if (gap > 0) out.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
        }
        return out;
    }();
    return sums;
}

// The checksums of the system's copies met in earlier runs, kept in the cache folder by path with
// the size and the time of change each file had then: a file that still has both is not read and
// checksummed again at every start. (What is kept is the system file's own checksum, so a build
// that bundles other faces compares them rightly.)
struct KnownSums {
    QString path;  // empty: nothing is kept (no cache folder)
    QJsonObject files;
    bool changed = false;
};

KnownSums& knownSums()
{
    static KnownSums known = [] {
        KnownSums k;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty()) return k;
        k.path = folder + QStringLiteral("/system-font-sums.json");
        QFile file(k.path);
        if (file.open(QIODevice::ReadOnly)) k.files = QJsonDocument::fromJson(file.read(1 << 20)).object();
        return k;
    }();
    return known;
}

void keepKnownSums()
{
    KnownSums& known = knownSums();
    if (!known.changed || known.path.isEmpty()) return;
    known.changed = false;
    QDir().mkpath(QFileInfo(known.path).absolutePath());
    QSaveFile file(known.path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(known.files).toJson(QJsonDocument::Compact));
    file.commit();  // a cache: a failed write only means checksumming again next time
}

// The SHA-256 (hex) of the system's file at `path`, from what earlier runs kept where the file is
// unchanged; empty where it cannot be read.
QByteArray systemSum(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    KnownSums& known = knownSums();
    const QJsonObject kept = known.files.value(path).toObject();
    if (kept.value(u"size").toInteger(-1) == size && kept.value(u"modified").toInteger(-1) == modified)
        return kept.value(u"sha256").toString().toLatin1();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    const QByteArray sum = hash.result().toHex();
    known.files.insert(path, QJsonObject{{QStringLiteral("size"), size},
                                         {QStringLiteral("modified"), modified},
                                         {QStringLiteral("sha256"), QString::fromLatin1(sum)}});
    known.changed = true;
    return sum;
}

// Whether the system's fonts hold the very face bundled as `file` (same name and checksum) for a
// family the font database lists. Then the bundled copy is neither registered nor read: it would
// only be read into the process a second time.
bool systemHolds(const QString& file, const QString& family)
{
    const QByteArray sum = bundledSums().value(file);
    if (sum.isEmpty() || family.isEmpty()) return false;
    for (const QString& folder : systemFolders()) {
        if (systemSum(folder + QLatin1Char('/') + file) != sum) continue;
        return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    }
    return false;
}

// Registers every resource font whose file name starts with `prefix`, unless the system's fonts
// already hold the same face of `family`. The bytes stay where the program's resources hold them:
// the font database and FreeType read them in place. Returns the fonts' ids.
QList<int> registerFiles(const char* prefix, const QString& family)
{
    QList<int> ids;
    const auto available = [](const QString& name) {
        if (!state().families.contains(name)) state().families.append(name);
    };
    for (const QString& file : fontFiles()) {
        if (!file.startsWith(QLatin1String(prefix))) continue;
        if (systemHolds(file, family)) {
            available(family);
            continue;
        }
        const QResource resource(QStringLiteral(":/fonts/") + file);
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                                    : resource.uncompressedData();
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        if (id < 0) {
            qWarning().noquote() << "[Fonts] could not load" << file;
            continue;
        }
        ids.append(id);
        state().registeredFiles.append(file);
        for (const QString& name : QFontDatabase::applicationFontFamilies(id)) available(name);
    }
    return ids;
}

std::optional<Script> scriptOf(char32_t c)
{
    if (c < 0x0600) return std::nullopt;
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x0870 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return Script::Devanagari;
    if (c >= 0x0B80 && c <= 0x0BFF) return Script::Tamil;
    if (c >= 0x0D00 && c <= 0x0D7F) return Script::Malayalam;
    return std::nullopt;
}

// Collects the scripts met into `found`; stops early once every script in `wanted` was met.
class ScriptSet {
public:
    explicit ScriptSet(std::array<bool, kScriptCount> skip) : found_(skip), skip_(skip) {}
    // Returns false once nothing is left to find.
    bool add(char32_t c)
    {
        if (const auto script = scriptOf(c)) found_[int(*script)] = true;
        for (bool f : found_)
            if (!f) return true;
        return false;
    }
    QList<Script> met() const
    {
        QList<Script> out;
        for (int i = 0; i < kScriptCount; ++i)
            if (found_[i] && !skip_[i]) out.append(Script(i));
        return out;
    }

private:
    std::array<bool, kScriptCount> found_;
    std::array<bool, kScriptCount> skip_;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether any of the 8 bytes at `p` is non-ASCII or a backslash (the start of a JSON escape).
bool wordMayHold(const char* p)
{
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const quint64 backslashes = word ^ (ones * '\\');
    return (word & highs) || ((backslashes - ones) & ~backslashes & highs);
}

QList<Script> scanUtf8(QByteArrayView utf8, std::array<bool, kScriptCount> skip)
{
    ScriptSet set(skip);
    const char* p = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n && !wordMayHold(p + i)) {
            i += 8;
            continue;
        }
        const auto b = uchar(p[i]);
        if (b == '\\' && i + 5 < n && p[i + 1] == 'u') {
            char32_t c = 0;
            bool hex = true;
            for (int k = 2; k < 6 && hex; ++k) {
                const int v = hexValue(p[i + k]);
                hex = v >= 0;
                c = c * 16 + char32_t(v);
            }
            if (hex && !set.add(c)) break;
            i += hex ? 6 : 2;
            continue;
        }
        if (b < 0xC0) {
            ++i;
            continue;
        }
        // A lead byte: two or three bytes are enough for every script looked for.
        if (b < 0xE0 && i + 1 < n) {
            if (!set.add(char32_t(b & 0x1F) << 6 | (uchar(p[i + 1]) & 0x3F))) break;
            i += 2;
        } else if (b < 0xF0 && i + 2 < n) {
            if (!set.add(char32_t(b & 0x0F) << 12 | char32_t(uchar(p[i + 1]) & 0x3F) << 6 | (uchar(p[i + 2]) & 0x3F))) break;
            i += 3;
        } else {
            ++i;
        }
    }
    return set.met();
}

QList<Script> scanText(QStringView text, std::array<bool, kScriptCount> skip)
{
    ScriptSet set(skip);
    for (const QChar ch : text)
        if (ch.unicode() >= 0x0600 && !set.add(ch.unicode())) break;
    return set.met();
}

}  // namespace

QStringList BundledFonts::cjkSystemPaths()
{
    return {QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"),
            QStringLiteral("/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc"),
            QStringLiteral("/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc")};
}

QStringList BundledFonts::load()
{
    State& s = state();
    if (s.latin || !canRegister()) return s.families;
    s.latin = true;

    for (const auto& [prefix, family] : kLatinFiles) registerFiles(prefix, QString::fromLatin1(family));
    keepKnownSums();
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        for (const QString& path : cjkSystemPaths()) {
            if (!QFile::exists(path)) continue;
            const int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0) s.families += QFontDatabase::applicationFontFamilies(id);
            break;
        }
    }
    // The fallbacks are named before their faces are registered: a family that is not there yet
    // is passed over until it is.
    QStringList fallbacks;
    for (const char* name : kFallbacks) fallbacks.append(QString::fromLatin1(name));
    QFont::insertSubstitutions(QString::fromLatin1(ThemeProvider::kBodyFamily), fallbacks);
    // The display face covers Latin only: the body face first, then the same fallbacks.
    QFont::insertSubstitutions(QString::fromLatin1(ThemeProvider::kDisplayFamily),
                               QStringList{QString::fromLatin1(ThemeProvider::kBodyFamily)} + fallbacks);
    loadForLanguage(std::exchange(s.pendingLanguage, QString()));
    return s.families;
}

QStringList BundledFonts::registeredFiles() { return state().registeredFiles; }

QStringList BundledFonts::setSystemFoldersForTesting(const QStringList& folders) { return std::exchange(systemFolders(), folders); }

bool BundledFonts::isLoaded(Script script) { return state().scripts[int(script)]; }

bool BundledFonts::loadScript(Script script)
{
    State& s = state();
    if (s.scripts[int(script)]) return true;
    if (!canRegister()) return false;
    load();
    s.scripts[int(script)] = true;
    s.scriptFontIds[int(script)] = registerFiles(kScriptFiles[int(script)], familyOf(script));
    keepKnownSums();
    return true;
}

void BundledFonts::unloadScriptsForTesting()
{
    State& s = state();
    for (int i = 0; i < kScriptCount; ++i) {
        for (const int id : std::exchange(s.scriptFontIds[i], {})) QFontDatabase::removeApplicationFont(id);
        s.scripts[i] = false;
        s.families.removeAll(familyOf(Script(i)));
        s.registeredFiles.removeIf([i](const QString& file) { return file.startsWith(QLatin1String(kScriptFiles[i])); });
    }
}

void BundledFonts::loadForLanguage(const QString& code)
{
    // Before the start registered the Latin faces (the first frame needs none), the language waits
    // for them.
    if (!state().latin) {
        state().pendingLanguage = code;
        return;
    }
    if (code == QLatin1String("ar")) loadScript(Script::Arabic);
    else if (code == QLatin1String("hi")) loadScript(Script::Devanagari);
    else if (code == QLatin1String("ta")) loadScript(Script::Tamil);
    else if (code == QLatin1String("ml")) loadScript(Script::Malayalam);
}

QList<BundledFonts::Script> BundledFonts::scriptsIn(QStringView text) { return scanText(text, {}); }

QList<BundledFonts::Script> BundledFonts::scriptsInUtf8(QByteArrayView utf8) { return scanUtf8(utf8, {}); }

void BundledFonts::loadForText(QStringView text)
{
    if (allScriptsLoaded()) return;
    for (const Script script : scanText(text, state().scripts)) loadScript(script);
}

void BundledFonts::loadForUtf8(QByteArrayView utf8)
{
    if (allScriptsLoaded()) return;
    for (const Script script : scanUtf8(utf8, state().scripts)) loadScript(script);
}

QString BundledFonts::familyOf(Script script)
{
    switch (script) {
    case Script::Arabic: return QStringLiteral("Noto Sans Arabic UI");
    case Script::Devanagari: return QStringLiteral("Noto Sans Devanagari");
    case Script::Tamil: return QStringLiteral("Noto Sans Tamil");
    case Script::Malayalam: return QStringLiteral("Noto Sans Malayalam");
    }
    return {};
}

}  // namespace orvo
