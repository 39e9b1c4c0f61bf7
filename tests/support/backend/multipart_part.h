#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace orvo::standin {

// One part of a multipart/form-data body.
struct MultipartPart
{
    QString name{};                     // the "name" of Content-Disposition
    std::optional<QString> fileName{};  // set when the part is a file ("filename" or "filename*")
    QByteArray contentType{};           // empty when the part names none
    QByteArray data{};
    QList<QPair<QByteArray, QByteArray>> headers{};  // the part's own headers as sent

    bool isFile() const { return fileName.has_value(); }
};

} // namespace orvo::standin
