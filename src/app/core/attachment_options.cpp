/*
 * Holds one fixed table of attachment kinds and answers questions about them. A caller picks an
 * entry through of() or walks all(), builds the panel's filter from it, then passes the chosen
 * name and size to refusal(). An empty extension list lifts the name check but not the size limit.
 */
#include "core/attachment_options.h"

#include "core/l10n/l10n.h"

namespace orvo {

using namespace Qt::StringLiterals;

QString AttachmentOption::panelFilter(const QString& label) const
{
    if (extensions.isEmpty()) return {};
    QStringList patterns;
    for (const QString& e : extensions) patterns << u"*."_s + e;
    return label + u" ("_s + patterns.join(u' ') + u')';
}

bool AttachmentOption::acceptsName(const QString& fileName) const
{
    if (extensions.isEmpty()) return true;
    // Only the part after the last dot counts: "a.tar.PNG" is tested as "png", while a name
    // without a dot or ending in one is refused.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && extensions.contains(fileName.mid(dot + 1).toLower());
}

std::optional<QString> AttachmentOption::refusal(const QString& fileName, qint64 size) const
{
    // The type is tested first, so a file failing both tests gets this message, with its name cut
    // to 200 characters.
    if (!acceptsName(fileName)) return trArgs(u"Not an accepted file type: %s"_s, {fileName.left(200)});
    if (!accepts(size)) return trArgs(u"File too large. Maximum size is %sMB"_s, {limitMegabytes()});
    return std::nullopt;
}

const AttachmentOption& AttachmentOption::of(Kind kind)
{
    for (const AttachmentOption& option : all())
        if (option.kind == kind) return option;
    // The fallback for an unlisted kind, so the unrestricted entry must stay last.
    return all().last();
}

const QList<AttachmentOption>& AttachmentOption::all()
{
    constexpr qint64 MiB = 1048576;
    // Extensions must be lower case and without a dot, since acceptsName() lowers only the file's
    // side.
    static const QList<AttachmentOption> options{
        {Kind::image, u"Image"_s, u"image"_s, u"#2196F3"_s, {u"bmp"_s, u"gif"_s, u"jpeg"_s, u"jpg"_s, u"png"_s}, 30 * MiB},
        {Kind::video, u"Video"_s, u"videocam"_s, u"#F44336"_s,
         {u"avi"_s, u"flv"_s, u"mkv"_s, u"mov"_s, u"mp4"_s, u"m4v"_s, u"mpeg"_s, u"webm"_s, u"wmv"_s}, 300 * MiB},
        {Kind::audio, u"Audio"_s, u"audiotrack"_s, u"#9C27B0"_s, {u"aac"_s, u"midi"_s, u"mp3"_s, u"ogg"_s, u"wav"_s}, 30 * MiB},
        {Kind::document, u"Document"_s, u"description"_s, u"#FF9800"_s,
         {u"pdf"_s, u"doc"_s, u"docx"_s, u"xls"_s, u"xlsx"_s, u"ppt"_s, u"pptx"_s, u"txt"_s, u"csv"_s}, 20 * MiB},
        {Kind::any, u"Files"_s, u"folder_zip"_s, u"#2196F3"_s, {}, 1024 * MiB},
    };
    return options;
}

}  // namespace orvo
