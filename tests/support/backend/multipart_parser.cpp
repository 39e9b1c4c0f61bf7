/*
 * Breaks a form body into parts by walking from one boundary delimiter to the next. parse() takes
 * the boundary from the Content-Type value through headerParameters(), which also reads the
 * Content-Disposition of each part. The result is all or nothing: the first malformed piece gives
 * nullopt, even when earlier parts were read well.
 */
#include "multipart_parser.h"

#include <QString>

namespace orvo::standin {

namespace {

// The first match wins when a name is repeated. The found flag tells a missing parameter from one
// sent with an empty value, which both return empty bytes.
QByteArray parameter(const QList<QPair<QByteArray, QByteArray>>& params, QByteArrayView name,
                     bool* found = nullptr)
{
    for (const auto& [key, value] : params) {
        if (key == name) {
            if (found)
                *found = true;
            return value;
        }
    }
    if (found)
        *found = false;
    return {};
}

// RFC 5987 extended value: charset'language'percent-encoded.
std::optional<QString> decodeExtendedValue(const QByteArray& value)
{
    // For UTF-8'en'na%C3%AFve.txt the quotes are at 5 and 8: the charset is the text before the
    // first, the language between them is ignored, and the rest decodes to "naïve.txt".
    const qsizetype first = value.indexOf('\'');
    const qsizetype second = first < 0 ? -1 : value.indexOf('\'', first + 1);
    if (second < 0)
        return std::nullopt;
    const QByteArray charset = value.first(first).toLower();
    const QByteArray decoded = QByteArray::fromPercentEncoding(value.sliced(second + 1));
    if (charset == "utf-8")
        return QString::fromUtf8(decoded);
    if (charset == "iso-8859-1")
        return QString::fromLatin1(decoded);
    return std::nullopt;
}

} // namespace

bool MultipartParser::isMultipart(QByteArrayView contentType)
{
    const auto params = headerParameters(contentType);
    return !params.isEmpty() && params.first().second == "multipart/form-data";
}

QList<QPair<QByteArray, QByteArray>> MultipartParser::headerParameters(QByteArrayView value)
{
    QList<QPair<QByteArray, QByteArray>> params;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    // The leading value, up to the first ';'.
    const qsizetype semicolon = value.indexOf(';');
    // This entry is added even for an empty value, and lower-casing it lets callers compare the
    // type without regard to case.
    params.append({QByteArray(), value.first(semicolon < 0 ? value.size() : semicolon).trimmed().toByteArray().toLower()});
    if (semicolon < 0)
        return params;
    i = semicolon + 1;
    while (i < value.size()) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < value.size() && value[i] != '=' && value[i] != ';')
            ++i;
        const QByteArray name = value.sliced(nameStart, i - nameStart).trimmed().toByteArray().toLower();
        QByteArray paramValue;
        if (i < value.size() && value[i] == '=') {
            ++i;
            skipBlanks();
            if (i < value.size() && value[i] == '"') {
                ++i;
                // A quoted value is read up to its closing quote, so a ';' inside it does not end
                // the parameter: name="a;b" gives a;b. A backslash is dropped and the character
                // after it taken as it is, so "a\"b" gives a"b.
                while (i < value.size() && value[i] != '"') {
                    if (value[i] == '\\' && i + 1 < value.size())
                        ++i;
                    paramValue += value[i];
                    ++i;
                }
                ++i;  // closing quote
                while (i < value.size() && value[i] != ';')
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < value.size() && value[i] != ';')
                    ++i;
                paramValue = value.sliced(valueStart, i - valueStart).trimmed().toByteArray();
            }
        }
        // Stray semicolons give an empty name and are dropped; a name without '=' is kept with an
        // empty value.
        if (!name.isEmpty())
            params.append({name, paramValue});
        ++i;  // the ';'
    }
    return params;
}

std::optional<QList<MultipartPart>> MultipartParser::parse(QByteArrayView contentType, const QByteArray& body)
{
    const auto typeParams = headerParameters(contentType);
    if (typeParams.isEmpty() || typeParams.first().second != "multipart/form-data")
        return std::nullopt;
    const QByteArray boundary = parameter(typeParams, "boundary");
    // 70 characters is the longest boundary that the MIME standard allows.
    if (boundary.isEmpty() || boundary.size() > 70)
        return std::nullopt;

    const QByteArray delimiter = "--" + boundary;
    // The line break before a delimiter belongs to the delimiter, not to the content. With
    // boundary X, the bytes "abc\r\n--X" give the data "abc".
    const QByteArray nextDelimiter = "\r\n" + delimiter;
    QList<MultipartPart> parts;

    // The first delimiter may follow a preamble.
    qsizetype pos = body.startsWith(delimiter) ? 0 : body.indexOf(nextDelimiter);
    if (pos < 0)
        return std::nullopt;
    // A delimiter at the very start of the body has no line break before it, so the shorter length
    // is skipped there.
    pos += body.startsWith(delimiter) ? delimiter.size() : nextDelimiter.size();

    while (true) {
        if (QByteArrayView(body).sliced(pos).startsWith("--"))
            return parts;  // closing delimiter; an epilogue is ignored
        while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\t'))
            ++pos;  // transport padding
        // After a delimiter that is not the closing one, only a line break may follow; a body that
        // ends here is refused as well.
        if (!QByteArrayView(body).sliced(pos).startsWith("\r\n"))
            return std::nullopt;
        pos += 2;

        MultipartPart part;
        qsizetype contentStart = 0;
        if (QByteArrayView(body).sliced(pos).startsWith("\r\n")) {
            contentStart = pos + 2;  // a part without headers
        } else {
            const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
            if (headEnd < 0)
                return std::nullopt;
            for (const QByteArray& line : body.sliced(pos, headEnd - pos).split('\n')) {
                // Splitting at '\n' leaves a '\r' on every line but the last, whose line break is
                // part of the blank line found above.
                const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
                const qsizetype colon = trimmed.indexOf(':');
                // Refuses a line with no colon and one that starts with a colon, as neither has a
                // header name.
                if (colon <= 0)
                    return std::nullopt;
                part.headers.append({trimmed.first(colon).trimmed(), trimmed.sliced(colon + 1).trimmed()});
            }
            contentStart = headEnd + 4;
        }
        // Content may be empty: the delimiter is then found right at contentStart and the data has
        // length 0.
        const qsizetype contentEnd = body.indexOf(nextDelimiter, contentStart);
        if (contentEnd < 0)
            return std::nullopt;
        part.data = body.sliced(contentStart, contentEnd - contentStart);

        for (const auto& [name, value] : part.headers) {
            if (QByteArrayView(name).compare("Content-Type", Qt::CaseInsensitive) == 0) {
                part.contentType = value;
            } else if (QByteArrayView(name).compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
                const auto params = headerParameters(value);
                part.name = QString::fromUtf8(parameter(params, "name"));
                bool hasExtended = false;
                const QByteArray extended = parameter(params, "filename*", &hasExtended);
                std::optional<QString> decoded = hasExtended ? decodeExtendedValue(extended) : std::nullopt;
                bool hasPlain = false;
                const QByteArray plain = parameter(params, "filename", &hasPlain);
                // The extended name wins over the plain one, which still serves when the extended
                // one can't be decoded. An empty filename="" sets fileName too, so the part counts
                // as a file; with neither, it stays unset and the part is an ordinary field.
                if (decoded)
                    part.fileName = *decoded;
                else if (hasPlain)
                    part.fileName = QString::fromUtf8(plain);
            }
        }
        parts.append(std::move(part));
        // Leaves pos just behind the delimiter, where the loop expects it when it looks for "--"
        // or a line break.
        pos = contentEnd + nextDelimiter.size();
    }
}

} // namespace orvo::standin
