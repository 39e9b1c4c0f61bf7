/*
 * Turns the raw head of an HTTP request into a Request and answers questions about its headers.
 * parseHead splits the lines, checks the request line, hands the target to decodeTarget and then
 * collects the headers; the first part that does not fit ends it with an error text and no
 * request. contentLength, keepAlive and isWebSocketUpgrade work on a filled Request, the last two
 * through headerTokens. Nothing is kept between calls.
 */
#include "request_parser.h"

namespace orvo::standin {

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // Blanks, ':' and non-ASCII bytes are not in this set, so isToken refuses a method or header
    // name that holds one.
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool hasValidEscapes(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // An escape needs two bytes after the '%': "%2" has size 2, so 0 + 2 >= 2 refuses it,
        // while "%2F" passes.
        if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))
            return false;
        i += 2;
    }
    return true;
}

// Lists the comma-separated tokens of every value of a header, lower-cased.
QList<QByteArray> headerTokens(const Request& request, QByteArrayView name)
{
    QList<QByteArray> tokens;
    for (const QByteArray& value : request.headerValues(name)) {
        for (const QByteArray& token : value.split(','))
            tokens.append(token.trimmed().toLower());
    }
    return tokens;
}

} // namespace

RequestParser::Result RequestParser::parseHead(QByteArrayView head)
{
    Result result;
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // With "<=" an empty head still gives one empty line, which then fails the request line check
    // below.
    while (start <= head.size()) {
        qsizetype end = head.indexOf('\n', start);
        if (end < 0)
            end = head.size();
        QByteArrayView line = head.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }

    // Spaces in a row are not merged but give empty parts: two spaces after the method in "GET /
    // HTTP/1.1" make 4 parts, and the line is refused.
    const QList<QByteArrayView> requestLine = [&] {
        QList<QByteArrayView> parts;
        const QByteArrayView first = lines.value(0);
        qsizetype from = 0;
        while (true) {
            const qsizetype space = first.indexOf(' ', from);
            if (space < 0) {
                parts.append(first.sliced(from));
                break;
            }
            parts.append(first.sliced(from, space - from));
            from = space + 1;
        }
        return parts;
    }();
    if (requestLine.size() != 3) {
        result.error = QStringLiteral("Malformed request line");
        return result;
    }

    Request request;
    // toByteArray copies the bytes, so the Request does not depend on the buffer behind `head`.
    request.method = requestLine[0].toByteArray();
    request.httpVersion = requestLine[2].toByteArray();
    if (!isToken(request.method)) {
        result.error = QStringLiteral("Malformed method");
        return result;
    }
    if (request.httpVersion != "HTTP/1.1" && request.httpVersion != "HTTP/1.0") {
        result.error = QStringLiteral("Unsupported HTTP version");
        return result;
    }
    if (!decodeTarget(requestLine[1], request)) {
        result.error = QStringLiteral("Malformed request target");
        return result;
    }

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        // Only the first colon separates: "Host: localhost:80" keeps "localhost:80" as its value.
        const qsizetype colon = line.indexOf(':');
        // A line without a name, a folded continuation line or a name with blanks is refused.
        if (colon <= 0 || !isToken(line.first(colon))) {
            result.error = QStringLiteral("Malformed header line");
            return result;
        }
        request.headers.append({line.first(colon).toByteArray(),
                                line.sliced(colon + 1).trimmed().toByteArray()});
    }
    result.request = std::move(request);
    return result;
}

bool RequestParser::decodeTarget(QByteArrayView target, Request& request)
{
    if (!target.startsWith('/'))
        return false;
    const qsizetype question = target.indexOf('?');
    const QByteArrayView rawPath = question < 0 ? target : target.first(question);
    const QByteArrayView rawQuery = question < 0 ? QByteArrayView() : target.sliced(question + 1);
    // Escapes and then single bytes are checked before the first write, so a refused target leaves
    // `request` unchanged.
    if (!hasValidEscapes(rawPath) || !hasValidEscapes(rawQuery))
        return false;
    for (char c : target) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '#')
            return false;
    }

    request.rawPath = rawPath.toByteArray();
    request.rawQuery = rawQuery.toByteArray();
    request.segments.clear();
    if (rawPath != "/") {
        // Split on the slashes of the wire form first, so that an encoded "/" stays inside
        // its segment.
        const QByteArrayView rest = rawPath.sliced(1);
        qsizetype from = 0;
        while (true) {
            const qsizetype slash = rest.indexOf('/', from);
            const QByteArrayView piece = slash < 0 ? rest.sliced(from) : rest.sliced(from, slash - from);
            // "/a/b%2Fc" gives "a" and "b/c"; "/a/" gives "a" and an empty segment, so the
            // trailing slash survives in `path`.
            request.segments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(piece.toByteArray())));
            if (slash < 0)
                break;
            from = slash + 1;
        }
    }
    // Joining loses the difference between a real slash and a decoded one; only `segments` and
    // `rawPath` keep it.
    request.path = QLatin1Char('/') + request.segments.join(QLatin1Char('/'));

    // Query items follow the form encoding: '+' is a space, "%2B" a plus sign.
    QByteArray query = request.rawQuery;
    // QUrlQuery leaves '+' as it is, so it must be replaced before setQuery. This works on a copy:
    // rawQuery keeps the wire form.
    query.replace('+', "%20");
    request.query = QUrlQuery();
    request.query.setQuery(QString::fromUtf8(query));
    return true;
}

std::optional<qint64> RequestParser::contentLength(const Request& request)
{
    const QList<QByteArray> values = request.headerValues("Content-Length");
    if (values.isEmpty())
        return 0;
    std::optional<qint64> length;
    for (const QByteArray& value : values) {
        // Clients may fold repeats into one comma-separated value.
        for (const QByteArray& item : value.split(',')) {
            const QByteArray digits = item.trimmed();
            // Any 18 digits fit a qint64, so the conversion below cannot overflow. An empty item,
            // as in "5,", makes the whole header invalid.
            if (digits.isEmpty() || digits.size() > 18)
                return std::nullopt;
            for (char c : digits) {
                if (c < '0' || c > '9')
                    return std::nullopt;
            }
            const qint64 n = digits.toLongLong();
            // Repeats are compared as numbers: "5, 05" gives 5, "5, 6" is invalid.
            if (length && *length != n)
                return std::nullopt;
            length = n;
        }
    }
    return length;
}

bool RequestParser::keepAlive(const Request& request)
{
    const QList<QByteArray> tokens = headerTokens(request, "Connection");
    if (request.httpVersion == "HTTP/1.0")
        return tokens.contains("keep-alive");
    // "close" wins here even when "keep-alive" stands beside it.
    return !tokens.contains("close");
}

bool RequestParser::isWebSocketUpgrade(const Request& request)
{
    // The method must match in case, the Upgrade token need not, because headerTokens lower-cases
    // it.
    return request.method == "GET" && headerTokens(request, "Upgrade").contains("websocket");
}

} // namespace orvo::standin
