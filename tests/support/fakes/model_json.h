#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Small helpers of the model tests: JSON objects from text, and a base object patched per row.
namespace modeltest {

inline QJsonObject object(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad JSON in test: %s (%s)", text.constData(), qPrintable(error.errorString()));
    return doc.object();
}

// `base` with each member of `patch` set; a member whose value is the text "<absent>" is removed.
inline QJsonObject patched(QJsonObject base, const QByteArray& patch)
{
    const QJsonObject changes = object(patch.isEmpty() ? QByteArray("{}") : patch);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == QJsonValue(QStringLiteral("<absent>")))
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

}  // namespace modeltest
