#pragma once

#include <QJsonValue>
#include <QString>

// Outside text (from the backend or a person) is cut to a sane length where it enters: far more
// than any line or block shows, little enough that measuring, wrapping, comparing or copying it on
// the window's thread costs nothing. Replies are cut where they are decoded, on the worker that
// reads them; the widget kit bounds what it draws by the same rule (TextFit).
namespace orvo::outside_text {

// A line (a name, a title, a label, a tooltip) keeps kLineLength characters; a block of wrapped
// text (a description, a message, an entry's details) kBlockLength.
inline constexpr qsizetype kLineLength = 1000;
inline constexpr qsizetype kBlockLength = 20000;

// `text` cut to `length` characters (never between the halves of a surrogate pair), ending in an
// ellipsis when cut; as it is when it is short enough.
QString bounded(const QString& text, qsizetype length = kLineLength);
// Cuts `text` in place; true when it was cut.
bool bound(QString& text, qsizetype length = kLineLength);
// `value` with every text in it, names of members included, cut to `length`: for a reply kept as
// JSON whose texts are all shown as labels. What needs no cut is shared, not copied. Runs on the
// worker that reads the reply.
QJsonValue boundedTexts(const QJsonValue& value, qsizetype length = kLineLength);

}  // namespace orvo::outside_text
