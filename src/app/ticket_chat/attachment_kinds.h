#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace orvo {

// How the chat tells what an attachment is and how it shows it: by the file name's extension in a
// bubble, by the MIME type (and name) in the full-screen viewer. Pure functions, no widgets.
namespace attachment_kinds {

enum class BubbleKind { image, video, audio, file };
enum class ViewerKind { image, video, audio, pdf, file };
enum class FileIcon { pdf, document, table, slides, text, archive, audio, file };

// The lower-case text after the last "." of the name (the whole name when it has none).
QString extension(const QString& fileName);
// image: jpg jpeg png gif webp; video: mp4 webm ogg mov avi; audio: mp3 m4a wav ogg aac (an "ogg"
// is therefore a video); anything else a file.
BubbleKind bubbleKind(const QString& fileName);
// "[image]", "[video]", "[audio]", "[document]" or "[attachment]" (not translated).
QString attachmentLabel(const QString& fileName);
// The icon of a file row or a pending file card, by extension.
FileIcon fileIconByName(const QString& fileName);
// The icon of the viewer's file page, by words in the MIME type (first match: pdf, word/document,
// excel/spreadsheet, powerpoint/presentation, audio, zip/compressed).
FileIcon fileIconByMimeType(const QString& mimeType);
// The Material icon name of an icon.
QString iconName(FileIcon icon);
// The translated kind of a pending file ("PDF Document", "Word Document", ... "File").
QString fileTypeLabel(const QString& fileName);
// "%s B", "%s KB", "%s MB", "%s GB" through the text table, one decimal above bytes.
QString formatFileSize(qint64 bytes);

// The viewer's kind: image, video, audio, PDF (in that order) or any other file.
ViewerKind viewerKind(const QString& mimeType, const QString& fileName);

// Minutes within the hour and seconds, two digits each ("05:07"), in the language's digits
// ("٠٥:٠٧" in Arabic); hours are dropped.
QString formatDuration(qint64 milliseconds);

// The waveform's seed: h = h * 31 + c over the name's UTF-16 units (wrapping), its absolute value.
qint64 waveformSeed(const QString& fileName);
// `bars` height fractions (0.15 to 1) of the decorative waveform of `seed`; the same seed always
// gives the same shape.
QList<double> waveformHeights(qint64 seed, int bars);

// The address of an attachment: an http(s) address as it is, anything else on the backend's origin.
QString absoluteAddress(const QString& fileUrl);
// Whether the chat may fetch `url`: the backend's origin, or (for GIFs) the GIF service's hosts.
// Nothing else is ever requested, whatever an attachment names.
bool mayFetch(const QUrl& url);
// Whether the session cookie may go with a request for `url` (the backend's origin only).
bool mayCarryCookie(const QUrl& url);

}  // namespace attachment_kinds
}  // namespace orvo
