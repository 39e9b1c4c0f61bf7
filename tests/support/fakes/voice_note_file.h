#pragma once

#include <QByteArray>
#include <QtEndian>

namespace orvo::test {

// An MPEG-4 box: its size, its type and what it holds.
inline QByteArray box(const char* type, const QByteArray& content)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(quint32(8 + content.size()), b.data());
    return b + QByteArray(type, 4) + content;
}
inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

// A voice note file as recorders write it: AAC in MPEG-4, `ms` long. `timescale` 0, no sample
// description and no samples: the 595 bytes a recorder writes when no sound reached it.
inline QByteArray voiceNoteFile(qint64 ms, bool readable = true)
{
    const quint32 timescale = readable ? 44100 : 0;
    const quint32 duration = quint32(readable ? ms * 44100 / 1000 : 0);
    const QByteArray mdhd = box("mdhd", be32(0) + be32(0) + be32(0) + be32(timescale) + be32(duration) + be32(0));
    const QByteArray hdlr = box("hdlr", be32(0) + be32(0) + QByteArray("soun") + QByteArray(12, '\0') + QByteArray(1, '\0'));
    const QByteArray stsd = box("stsd", be32(0) + be32(readable ? 1 : 0) + (readable ? box("mp4a", QByteArray(28, '\0')) : QByteArray()));
    const QByteArray stsz = box("stsz", be32(0) + be32(0) + be32(readable ? quint32(ms * 44100 / 1024000 + 1) : 0));
    const QByteArray trak = box("trak", box("mdia", mdhd + hdlr + box("minf", box("stbl", stsd + stsz))));
    return box("ftyp", QByteArray("M4A ") + be32(0) + QByteArray("isom")) + box("moov", trak)
           + box("mdat", QByteArray(readable ? int(ms * 16) : 0, 'a'));
}

}  // namespace orvo::test
