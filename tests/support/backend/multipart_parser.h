#pragma once

#include "multipart_part.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace orvo::standin {

// Splits a multipart/form-data body into its parts.
class MultipartParser
{
public:
    // contentType: the request's Content-Type value. nullopt when it is not multipart/form-data
    // with a boundary, or when the body is not well formed.
    static std::optional<QList<MultipartPart>> parse(QByteArrayView contentType, const QByteArray& body);

    // Whether a Content-Type value names multipart/form-data.
    static bool isMultipart(QByteArrayView contentType);

    // The parameters of a header value such as `form-data; name="a"; filename="b.png"`:
    // names lower-cased, quoted strings unquoted. The leading value is under the empty name.
    static QList<QPair<QByteArray, QByteArray>> headerParameters(QByteArrayView value);
};

} // namespace orvo::standin
