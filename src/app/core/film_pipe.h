#pragma once

#include <QtGlobal>

#include <cstring>

// What the film player's process (orvo-film-player) writes to its standard output for the client
// that started it: records of a 32-byte header, a picture's pixels after each picture's header.
namespace orvo::film_pipe {

inline constexpr char kMagic[4] = {'o', 'f', 'r', 'm'};

enum class Kind : quint32 {
    picture = 1,  // width × height × 4 bytes follow: ARGB32 premultiplied, the machine's byte order
    failed = 2,   // the film cannot be played; the process ends
};

struct Header {
    char magic[4];
    quint32 kind;
    quint32 width;
    quint32 height;
    qint64 positionMs;
    qint64 durationMs;
};
static_assert(sizeof(Header) == 32);

// A picture larger than this on either side is not the player's: the client stops reading.
inline constexpr quint32 kMaxSide = 8192;

inline bool valid(const Header& header)
{
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return false;
    if (header.kind == quint32(Kind::failed)) return true;
    return header.kind == quint32(Kind::picture) && header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
           header.height <= kMaxSide;
}

inline qint64 pixelBytes(const Header& header)
{
    return header.kind == quint32(Kind::picture) ? qint64(header.width) * header.height * 4 : 0;
}

}  // namespace orvo::film_pipe
