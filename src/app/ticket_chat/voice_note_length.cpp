#include "ticket_chat/voice_note_length.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace orvo::voice_note_length {

namespace {

struct Box {
    QByteArray type;
    qint64 start = 0;  // of its content
    qint64 end = 0;    // of the box
};

// The boxes laid one after another in `data` from `from` to `to`.
QList<Box> boxesIn(const QByteArray& data, qint64 from, qint64 to)
{
    QList<Box> boxes;
    qint64 at = from;
    while (at + 8 <= to && boxes.size() < 4096) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
        quint64 size = qFromBigEndian<quint32>(p);
        qint64 header = 8;
        if (size == 1) {
            if (at + 16 > to) break;
            size = qFromBigEndian<quint64>(p + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(to - at);
        }
        if (size < quint64(header) || size > quint64(to - at)) break;
        boxes.append({data.mid(at + 4, 4), at + header, at + qint64(size)});
        at += qint64(size);
    }
    return boxes;
}

std::optional<Box> child(const QByteArray& data, const Box& parent, const char* type, qint64 skip = 0)
{
    for (const Box& b : boxesIn(data, parent.start + skip, parent.end))
        if (b.type == type) return b;
    return std::nullopt;
}

quint32 u32(const QByteArray& data, qint64 at)
{
    if (at < 0 || at + 4 > data.size()) return 0;
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}

quint64 u64(const QByteArray& data, qint64 at)
{
    if (at < 0 || at + 8 > data.size()) return 0;
    return qFromBigEndian<quint64>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// The sound track's length in milliseconds, from the movie box's content.
std::optional<qint64> soundTrackLength(const QByteArray& movie)
{
    const Box moov{"moov", 0, movie.size()};
    for (const Box& trak : boxesIn(movie, moov.start, moov.end)) {
        if (trak.type != "trak") continue;
        const auto mdia = child(movie, trak, "mdia");
        if (!mdia) continue;
        const auto hdlr = child(movie, *mdia, "hdlr");
        if (!hdlr || hdlr->end - hdlr->start < 12 || movie.mid(hdlr->start + 8, 4) != "soun") continue;
        const auto mdhd = child(movie, *mdia, "mdhd");
        const auto minf = child(movie, *mdia, "minf");
        const auto stbl = minf ? child(movie, *minf, "stbl") : std::nullopt;
        const auto stsd = stbl ? child(movie, *stbl, "stsd") : std::nullopt;
        const auto stsz = stbl ? child(movie, *stbl, "stsz") : std::nullopt;
        if (!mdhd || !stsd || !stsz) return std::nullopt;
        const bool wide = mdhd->end - mdhd->start >= 1 && movie.at(mdhd->start) == 1;
        const qint64 needed = wide ? 32 : 20;
        if (mdhd->end - mdhd->start < needed) return std::nullopt;
        const quint32 timescale = u32(movie, mdhd->start + (wide ? 20 : 12));
        const quint64 duration = wide ? u64(movie, mdhd->start + 24) : u32(movie, mdhd->start + 16);
        // The sample description: at least one entry, AAC in MPEG-4 ("mp4a").
        if (stsd->end - stsd->start < 16 || u32(movie, stsd->start + 4) == 0) return std::nullopt;
        const auto entries = boxesIn(movie, stsd->start + 8, stsd->end);
        if (entries.isEmpty() || entries.first().type != "mp4a") return std::nullopt;
        // Samples: their count (after version, flags and the common size).
        if (stsz->end - stsz->start < 12 || u32(movie, stsz->start + 8) == 0) return std::nullopt;
        if (timescale == 0 || duration == 0 || duration == 0xFFFFFFFFu || duration == ~quint64(0)) return std::nullopt;
        if (duration / timescale > quint64(24) * 3600) return std::nullopt;  // more than a day: not a note
        // Whole milliseconds (the product cannot overflow: duration is at most a day of ticks); less
        // than one is no sound, and a day's last fraction is still more than a day.
        const qint64 ms = qint64(duration * 1000 / timescale);
        if (ms <= 0 || ms > qint64(24) * 3600 * 1000) return std::nullopt;
        return ms;
    }
    return std::nullopt;
}

}  // namespace

std::optional<qint64> of(QIODevice& file)
{
    const qint64 size = file.size();
    qint64 at = 0;
    QByteArray movie;
    bool media = false;
    for (int n = 0; at + 8 <= size && n < 4096; ++n) {
        if (!file.seek(at)) return std::nullopt;
        QByteArray header = file.read(16);
        if (header.size() < 8) return std::nullopt;
        quint64 boxSize = u32(header, 0);
        qint64 headerSize = 8;
        if (boxSize == 1) {
            if (header.size() < 16) return std::nullopt;
            boxSize = u64(header, 8);
            headerSize = 16;
        } else if (boxSize == 0) {
            boxSize = quint64(size - at);
        }
        if (boxSize < quint64(headerSize) || boxSize > quint64(size - at)) return std::nullopt;
        const QByteArray type = header.mid(4, 4);
        const qint64 content = qint64(boxSize) - headerSize;
        if (type == "mdat" && content > 0) media = true;
        if (type == "moov") {
            if (content > kMaxMovieBytes || !file.seek(at + headerSize)) return std::nullopt;
            movie = file.read(content);
            if (movie.size() != content) return std::nullopt;
        }
        at += qint64(boxSize);
    }
    if (!media || movie.isEmpty()) return std::nullopt;
    return soundTrackLength(movie);
}

std::optional<qint64> ofFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return of(file);
}

bool holdsWhatWasHeld(qint64 lengthMs, qint64 heldMs)
{
    // Sound starts and ends in blocks, and an encoder pads the edges: a quarter of the time held
    // (and a few tenths of a second) may go missing; more is lost speech.
    return lengthMs > 0 && lengthMs >= heldMs * 3 / 4 - 300;
}

}  // namespace orvo::voice_note_length
