#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// The five kinds of file the attachment picker offers (a ticket's files and the chat's), in the
// order shown, with what the open-file panel lists for each and the largest file each takes.
struct AttachmentOption {
    enum class Kind { image, video, audio, document, any };
    Kind kind;
    QString labelKey;      // "Image", "Video", "Audio", "Document", "Files"
    QString icon;
    QString colorName;     // the icon tile's tint
    QStringList extensions;  // none: every file
    qint64 limitBytes;

    // The limit as the too-large message names it, in MB (30, 300, 20 or 1024).
    int limitMegabytes() const { return int(limitBytes / 1048576); }
    // The open-file panel's filter ("Image (*.bmp *.gif ...)"); empty for any file.
    QString panelFilter(const QString& label) const;
    // Whether a file of `size` bytes is within the limit (a file of exactly the limit passes).
    bool accepts(qint64 size) const { return size <= limitBytes; }
    // Whether a file named `fileName` is of this kind: its extension is one of the listed ones (a
    // name typed into the panel can pass its filter); every name for any file.
    bool acceptsName(const QString& fileName) const;
    // Why a file of `fileName` and `size` bytes is refused ("Not an accepted file type: %s", "File
    // too large. Maximum size is %sMB"), or none.
    std::optional<QString> refusal(const QString& fileName, qint64 size) const;

    static const QList<AttachmentOption>& all();
    static const AttachmentOption& of(Kind kind);
};

}  // namespace orvo
