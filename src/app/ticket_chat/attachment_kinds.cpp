/*
 * Decides from an attachment's name or MIME type how it is shown: its bubble, label, icon, type
 * text and viewer. The name-based choices reduce the name to a lower-case extension and look it up
 * in fixed lists, where the first match wins, while the viewer starts from the MIME type. Other
 * functions format sizes and durations, derive a repeatable waveform from a file name, and tell
 * which addresses may be fetched or given the session cookie. Nothing here keeps state between
 * calls.
 */
#include "ticket_chat/attachment_kinds.h"

#include "core/absolute_url.h"
#include "core/api_config.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ticket_chat/gif_search.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <limits>
#include <algorithm>
#include <cmath>

namespace orvo::attachment_kinds {

namespace {
// Compares exactly, so callers pass text already in lower case and the lists hold lower-case
// entries.
bool in(const QString& ext, std::initializer_list<const char*> list)
{
    for (const char* e : list)
        if (ext == QLatin1String(e)) return true;
    return false;
}

QString oneDecimal(double value)
{
    return LocalFormat::locale().toString(value, 'f', 1);
}
}  // namespace

// Takes what follows the last dot: "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz". A name
// without a dot comes back whole, so a file called just "pdf" counts as a PDF, and a name ending
// in a dot gives an empty text.
QString extension(const QString& fileName)
{
    const QString lower = fileName.toLower();
    const qsizetype dot = lower.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? lower : lower.mid(dot + 1);
}

// These lists are narrower than those of attachmentLabel(): "bmp", "svg", "mkv" and "flac" get a
// plain file bubble here though they are labelled as media there.
BubbleKind bubbleKind(const QString& fileName)
{
    const QString ext = extension(fileName);
    if (in(ext, {"jpg", "jpeg", "png", "gif", "webp"})) return BubbleKind::image;
    if (in(ext, {"mp4", "webm", "ogg", "mov", "avi"})) return BubbleKind::video;
    if (in(ext, {"mp3", "m4a", "wav", "ogg", "aac"})) return BubbleKind::audio;
    return BubbleKind::file;
}

QString attachmentLabel(const QString& fileName)
{
    const QString ext = extension(fileName);
    if (in(ext, {"jpg", "jpeg", "png", "gif", "webp", "bmp", "svg"})) return QStringLiteral("[image]");
    if (in(ext, {"mp4", "webm", "ogg", "mov", "avi", "mkv"})) return QStringLiteral("[video]");
    if (in(ext, {"mp3", "m4a", "wav", "aac", "flac"})) return QStringLiteral("[audio]");
    if (in(ext, {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt"})) return QStringLiteral("[document]");
    return QStringLiteral("[attachment]");
}

FileIcon fileIconByName(const QString& fileName)
{
    const QString ext = extension(fileName);
    if (ext == QLatin1String("pdf")) return FileIcon::pdf;
    if (in(ext, {"doc", "docx"})) return FileIcon::document;
    if (in(ext, {"xls", "xlsx"})) return FileIcon::table;
    if (in(ext, {"ppt", "pptx"})) return FileIcon::slides;
    if (ext == QLatin1String("txt")) return FileIcon::text;
    if (in(ext, {"zip", "rar", "7z"})) return FileIcon::archive;
    return FileIcon::file;
}

FileIcon fileIconByMimeType(const QString& mimeType)
{
    const auto has = [&](const char* word) { return mimeType.contains(QLatin1String(word)); };
    if (has("pdf")) return FileIcon::pdf;
    if (has("word") || has("document")) return FileIcon::document;
    if (has("excel") || has("spreadsheet")) return FileIcon::table;
    if (has("powerpoint") || has("presentation")) return FileIcon::slides;
    if (has("audio")) return FileIcon::audio;
    if (has("zip") || has("compressed")) return FileIcon::archive;
    return FileIcon::file;
}

// The switch has no default, so a compiler can warn when a new icon is not handled; `file` leaves
// it for the general name below.
QString iconName(FileIcon icon)
{
    switch (icon) {
    case FileIcon::pdf: return QStringLiteral("picture_as_pdf");
    case FileIcon::document: return QStringLiteral("description");
    case FileIcon::table: return QStringLiteral("table_chart");
    case FileIcon::slides: return QStringLiteral("slideshow");
    case FileIcon::text: return QStringLiteral("article");
    case FileIcon::archive: return QStringLiteral("folder_zip");
    case FileIcon::audio: return QStringLiteral("audio_file");
    case FileIcon::file: break;
    }
    return QStringLiteral("insert_drive_file");
}

// Groups the extensions as fileIconByName() does; a change to one belongs in the other too, or
// text and icon disagree.
QString fileTypeLabel(const QString& fileName)
{
    const QString ext = extension(fileName);
    if (ext == QLatin1String("pdf")) return tr(QStringLiteral("PDF Document"));
    if (in(ext, {"doc", "docx"})) return tr(QStringLiteral("Word Document"));
    if (in(ext, {"xls", "xlsx"})) return tr(QStringLiteral("Excel Spreadsheet"));
    if (in(ext, {"ppt", "pptx"})) return tr(QStringLiteral("PowerPoint"));
    if (ext == QLatin1String("txt")) return tr(QStringLiteral("Text File"));
    if (in(ext, {"zip", "rar", "7z"})) return tr(QStringLiteral("Compressed File"));
    return tr(QStringLiteral("File"));
}

// Units step by 1024 and each limit belongs to the larger unit: 1023 stays in bytes, 1024 becomes
// 1.0 KB and 1536 becomes 1.5 KB. Only whole bytes are shown without a decimal.
QString formatFileSize(qint64 bytes)
{
    if (bytes < 1024) return trArgs(QStringLiteral("%s B"), {bytes});
    if (bytes < 1048576) return trArgs(QStringLiteral("%s KB"), {oneDecimal(double(bytes) / 1024.0)});
    if (bytes < 1073741824) return trArgs(QStringLiteral("%s MB"), {oneDecimal(double(bytes) / 1048576.0)});
    return trArgs(QStringLiteral("%s GB"), {oneDecimal(double(bytes) / 1073741824.0)});
}

// The MIME type goes first, and the name can only add audio and PDF. "Song.MP3" sent as
// "application/octet-stream" still opens as audio, but "photo.png" sent that way is a plain file.
ViewerKind viewerKind(const QString& mimeType, const QString& fileName)
{
    const QString mime = mimeType.toLower();
    const QString name = fileName.toLower();
    const auto mimeIn = [&](std::initializer_list<const char*> list) { return in(mime, list); };
    if (mimeIn({"image/jpeg", "image/jpg", "image/png", "image/gif", "image/webp"})) return ViewerKind::image;
    if (mimeIn({"video/mp4", "video/webm", "video/ogg", "video/quicktime"})) return ViewerKind::video;
    if (mimeIn({"audio/mpeg", "audio/mp3", "audio/mp4", "audio/m4a", "audio/wav", "audio/ogg", "audio/aac"}))
        return ViewerKind::audio;
    for (const char* ext : {".mp3", ".m4a", ".wav", ".ogg", ".aac"})
        if (name.endsWith(QLatin1String(ext))) return ViewerKind::audio;
    if (mime == QLatin1String("application/pdf") || mime.contains(QLatin1String("pdf")) || name.endsWith(QLatin1String(".pdf")))
        return ViewerKind::pdf;
    return ViewerKind::file;
}

QString formatDuration(qint64 milliseconds)
{
    // A negative length counts as zero and parts of a second are cut off: 65999 ms gives 65
    // seconds, shown as 01:05.
    const qint64 totalSeconds = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 minutes = (totalSeconds / 60) % 60;
    const qint64 seconds = totalSeconds % 60;
    // Shown beside players and recordings: in the language's digits, as every other time.
    return LocalFormat::digits(QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0')));
}

// The same name always gives the same seed, so a recording keeps its waveform. Each step
// multiplies by 31 and adds the character's code: "ab" gives 97 * 31 + 98 = 3105. The sum is
// unsigned because long names overflow it, and unsigned overflow wraps by definition.
qint64 waveformSeed(const QString& fileName)
{
    quint64 h = 0;
    for (QChar c : fileName) h = h * 31u + c.unicode();
    const qint64 signedH = qint64(h);
    // The absolute value of the most negative number is itself; it stays a valid seed.
    return signedH < 0 && signedH != std::numeric_limits<qint64>::min() ? -signedH : signedH;
}

QList<double> waveformHeights(qint64 seed, int bars)
{
    // The generator takes 32 bits, so the upper half of the seed is folded into the lower one and
    // both count; a small seed such as 3105 stays as it is.
    QRandomGenerator random(quint32(quint64(seed) ^ (quint64(seed) >> 32)));
    QList<double> out;
    out.reserve(bars);
    for (int i = 0; i < bars; ++i) {
        // Three draws per bar in separate statements keep their order fixed; inside one expression
        // the order would be up to the compiler, and the same seed could draw another picture.
        const double a = random.generateDouble();
        const double b = random.generateDouble();
        const double c = random.generateDouble();
        const double n = bars;
        double h = 0.25 + 0.35 * std::sin(2.0 * i / n) + (0.3 + 0.3 * a) * std::sin(0.5 * (10 * a + i))
                   + (0.2 + 0.2 * b) * std::cos(0.8 * (10 * b + i)) + (0.15 + 0.15 * c) * std::sin(1.2 * (10 * c + i));
        // The base of 0.25 plus the four waves can come close to 1.9 or fall below zero; the
        // limits keep even the lowest bar visible.
        out.append(std::clamp(h, 0.15, 1.0));
    }
    return out;
}

QString absoluteAddress(const QString& fileUrl) { return getAbsoluteUrl(fileUrl); }

// downloadAttachment() asks this before it sends anything: only the backend and the GIF service
// pass, and an invalid address is refused first.
bool mayFetch(const QUrl& url)
{
    if (!url.isValid()) return false;
    return ApiConfig::isBackendUrl(url) || GifSearch::isServiceUrl(url);
}

// Narrower than mayFetch(): belonging to the GIF service is not enough, since the session cookie
// is meant for the backend alone.
bool mayCarryCookie(const QUrl& url) { return ApiConfig::isBackendUrl(url); }

}  // namespace orvo::attachment_kinds
