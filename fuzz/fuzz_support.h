#pragma once

// Shared pieces of the decoder fuzz targets. Each target feeds arbitrary bytes to one decoder and
// lets only the decoder's documented refusal (FormatException for models, ApiException and
// UnauthorizedException for replies) pass; anything else, a sanitizer report or a broken round
// trip aborts the run.

#include "core/api_errors.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orvo::fuzz {

// Fixed zone, so that a failure found once reproduces anywhere.
inline void initialise()
{
    setenv("TZ", "UTC", 1);
    tzset();
}

// Reads an input's bytes one by one for a target that plays actions from them; past its end it
// reads zeros, so every input plays to its end.
struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    int byte() { return at < size ? data[at++] : 0; }
    int word() { return byte() << 8 | byte(); }
    int signedByte() { return int(int8_t(byte())); }
};

// A text of up to `count` pieces, each chosen by the next byte.
template <size_t N>
QString piecesOf(ByteReader& in, const char16_t* const (&pieces)[N], int count)
{
    QString text;
    for (int i = 0; i < count && !in.done(); ++i) text += QString::fromUtf16(pieces[size_t(in.byte()) % N]);
    return text;
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every object the input holds at its top: the document itself, or each element of a top-level array.
template <typename Decode>
void forEachObject(const uint8_t* data, size_t size, Decode decode)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes(data, size));
    if (doc.isObject()) {
        decode(doc.object());
    } else if (doc.isArray()) {
        const QJsonArray list = doc.array();
        for (const QJsonValue& v : list)
            if (v.isObject()) decode(v.toObject());
    }
}

// The input as one JSON document: an object, an array or nothing (not JSON, or a bare value).
inline QJsonDocument document(const uint8_t* data, size_t size)
{
    return QJsonDocument::fromJson(bytes(data, size));
}

// The list the input holds: the top-level array, or the member `key` of a top-level object when it
// is a list; empty otherwise.
inline QJsonArray listIn(const QJsonDocument& doc, QLatin1StringView key)
{
    if (doc.isArray()) return doc.array();
    return doc.object().value(key).toArray();
}

// Runs `step`, accepting only FormatException as the refusal of malformed data.
template <typename Step>
void refusesOnlyWithFormatErrors(Step step)
{
    try {
        step();
    } catch (const FormatException&) {
    }
}

[[noreturn]] inline void failure(const char* what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace orvo::fuzz
