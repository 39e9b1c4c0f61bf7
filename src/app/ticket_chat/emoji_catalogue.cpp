/*
 * Turns the bundled Unicode emoji list into groups of emojis, searches them by name and picks skin
 * tones. parse() reads the text line by line, folding toned forms into the emoji they belong to,
 * and groups() keeps its result for the life of the program. It leaves each emoji with either five
 * tones or none, which toned() relies on when it indexes them.
 */
#include "ticket_chat/emoji_catalogue.h"

#include <QFile>
#include <QHash>

namespace orvo {

namespace {
bool isToneModifier(uint cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
}  // namespace

QList<EmojiGroup> EmojiCatalogue::parse(const QByteArray& data)
{
    QList<EmojiGroup> groups;
    // The toned forms are listed right after their base: "base + modifier" names the base.
    QHash<QString, QPair<int, int>> where;  // base text -> (group, index)
    // A line is a group heading, a comment or an emoji entry. The heading test comes first, since
    // headings start with "#" too and would otherwise be skipped as comments; "# subgroup:" lines
    // do fall through to that skip.
    for (const QByteArray& rawLine : data.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith("# group:")) {
            groups.append({QString::fromUtf8(line.mid(8).trimmed()), {}});
            continue;
        }
        if (line.isEmpty() || line.startsWith('#') || groups.isEmpty()) continue;
        const qsizetype semicolon = line.indexOf(';');
        const qsizetype hash = line.indexOf('#');
        // Also drops a line without any "#", as -1 is less than the semicolon's position.
        if (semicolon < 0 || hash < semicolon) continue;
        if (line.mid(semicolon + 1, hash - semicolon - 1).trimmed() != "fully-qualified") continue;
        QList<uint> codes;
        bool ok = true;
        for (const QByteArray& hex : line.left(semicolon).simplified().split(' ')) {
            const uint cp = hex.toUInt(&ok, 16);
            if (!ok || cp > 0x10FFFF) break;
            codes.append(cp);
        }
        if (!ok || codes.isEmpty()) continue;
        // Code points above U+FFFF become surrogate pairs: 1F600 is one code but two QChars.
        const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
        // "# 😀 E1.0 grinning face": the name follows the version.
        const QList<QByteArray> comment = line.mid(hash + 1).trimmed().split(' ');
        QString name;
        for (qsizetype i = 0; i < comment.size(); ++i) {
            // The version is an "E" followed by a digit, as in "E1.0"; the emoji itself stands
            // before it, so the search goes word by word.
            if (comment.at(i).startsWith('E') && comment.at(i).size() > 1 && QChar(comment.at(i).at(1)).isDigit()) {
                name = QString::fromUtf8(comment.mid(i + 1).join(' ')).toLower();
                break;
            }
        }
        // One skin tone modifier in the sequence: a toned form of the same sequence without it.
        qsizetype toneAt = -1;
        int tones = 0;
        for (qsizetype i = 0; i < codes.size(); ++i)
            if (isToneModifier(codes.at(i))) {
                toneAt = i;
                ++tones;
            }
        // For 1F44B 1F3FD the base is 1F44B, and the text joins that emoji's tones in file order.
        // A toned form never becomes an entry of its own, even when its base is not found.
        if (tones == 1) {
            QList<uint> base = codes;
            base.removeAt(toneAt);
            QString baseText = QString::fromUcs4(reinterpret_cast<const char32_t*>(base.constData()), base.size());
            auto it = where.find(baseText);
            // A base written with U+FE0F drops it when toned ("☝️" and "☝🏻").
            if (it == where.end()) it = where.find(baseText + QChar(0xFE0F));
            if (it != where.end()) {
                Emoji& e = groups[it->first].emojis[it->second];
                if (e.skinTones.size() < 5) e.skinTones.append(text);
            }
            continue;
        }
        if (tones > 1) continue;  // several people with several tones: offered through the search no more
        groups.last().emojis.append({text, name, {}});
        where.insert(text, {int(groups.size() - 1), int(groups.last().emojis.size() - 1)});
    }
    // Groups may be removed only now: the positions kept in `where` would no longer fit if one
    // went during the loop.
    groups.removeIf([](const EmojiGroup& g) { return g.emojis.isEmpty() || g.name == QLatin1String("Component"); });
    // An incomplete set of tones is dropped whole, because a tone is chosen by its position in the
    // list.
    for (EmojiGroup& g : groups)
        for (Emoji& e : g.emojis)
            if (e.skinTones.size() != 5) e.skinTones.clear();
    return groups;
}

const QList<EmojiGroup>& EmojiCatalogue::groups()
{
    // Parsed on the first call only; if the resource cannot be opened, the catalogue stays empty
    // from then on.
    static const QList<EmojiGroup> catalogue = [] {
        QFile file(QStringLiteral(":/emoji/emoji-test.txt"));
        return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : QList<EmojiGroup>();
    }();
    return catalogue;
}

QList<Emoji> EmojiCatalogue::search(const QList<EmojiGroup>& groups, const QString& query, int limit)
{
    const QStringList words = query.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<Emoji> out;
    // A blank query finds nothing; without this every emoji would match, as there is no word to
    // fail on.
    if (words.isEmpty()) return out;
    for (const EmojiGroup& g : groups) {
        for (const Emoji& e : g.emojis) {
            bool all = true;
            // Words match anywhere in the name and in any order: "face grin" finds "grinning
            // face".
            for (const QString& w : words)
                if (!e.name.contains(w)) {
                    all = false;
                    break;
                }
            if (!all) continue;
            out.append(e);
            if (out.size() >= limit) return out;
        }
    }
    return out;
}

QString EmojiCatalogue::toned(const Emoji& emoji, int tone)
{
    // Both checks guard the index below, where tone 1 is item 0 and tone 5 item 4.
    if (tone < 1 || tone > 5 || emoji.skinTones.size() != 5) return emoji.text;
    return emoji.skinTones.at(tone - 1);
}

}  // namespace orvo
