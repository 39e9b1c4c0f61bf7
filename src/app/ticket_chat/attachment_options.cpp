/*
 * Keeps the fixed table of attachment choices, one row per kind, and turns a row into the filter
 * text a file dialog takes.
 */
#include "ticket_chat/attachment_options.h"

namespace orvo {

using namespace Qt::StringLiterals;

QString AttachmentOption::panelFilter(const QString& label) const
{
    // A row without extensions, as Kind::any is, yields an empty filter instead of a label with
    // empty brackets.
    if (extensions.isEmpty()) return {};
    QStringList patterns;
    for (const QString& e : extensions) patterns << u"*."_s + e;
    // The image row with the label "Image" gives "Image (*.bmp *.gif *.jpeg *.jpg *.png)".
    return label + u" ("_s + patterns.join(u' ') + u')';
}

const QList<AttachmentOption>& AttachmentOption::all()
{
    constexpr qint64 MiB = 1048576;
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
