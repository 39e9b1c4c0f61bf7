#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvo {

// The emojis offered by the chat's emoji panel, read from the Unicode emoji test data (Debian's
// unicode-data, bundled into the program): fully qualified emojis only, in Unicode's order, by
// group, each with its name for the search and, where Unicode defines them, its five skin tones.
struct Emoji {
    QString text;
    QString name;           // lower case, e.g. "grinning face"
    QStringList skinTones;  // the five toned forms, light to dark; empty when it has none
};

struct EmojiGroup {
    QString name;  // as Unicode names it ("Smileys & Emotion")
    QList<Emoji> emojis;
};

class EmojiCatalogue {
public:
    // The catalogue of the bundled data (read once).
    static const QList<EmojiGroup>& groups();
    // Parses emoji-test.txt's format.
    static QList<EmojiGroup> parse(const QByteArray& data);
    // Emojis whose name holds every word of `query` (case-insensitive), at most `limit`.
    static QList<Emoji> search(const QList<EmojiGroup>& groups, const QString& query, int limit = 200);
    // `emoji` in skin tone `tone` (0 none, 1 to 5 light to dark) when it has tones, else as it is.
    static QString toned(const Emoji& emoji, int tone);
};

}  // namespace orvo
