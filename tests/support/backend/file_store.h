#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace orvo::standin {

// Uploaded files, kept in memory and served back at "/uploads/<folder>/<stored name>".
class FileStore
{
public:
    struct File
    {
        QByteArray bytes;
        QByteArray contentType;
        QString originalName;  // as the client sent it; never part of the address
        QString uploadedBy;
    };

    // Keeps the file under a fresh name made of storedName (letters, digits, "-" and "_" only)
    // and the extension of the original name when that is short and alphanumeric. Returns the
    // address path, e.g. "/uploads/attachments/file_000012.pdf".
    QString put(const QString& folder, const QString& storedName, File file);
    // The file at an address path; nullopt when none.
    std::optional<File> get(const QString& folder, const QString& name) const;
    qsizetype count() const { return m_files.size(); }

private:
    QHash<QString, File> m_files;  // "folder/name" -> file
};

} // namespace orvo::standin
