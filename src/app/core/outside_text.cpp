/*
 * Cuts strings, and all strings inside a JSON value, to a maximum length. The JSON walk is
 * recursive and reports upwards whether anything was cut, so an untouched branch is returned as
 * the value that came in.
 */
#include "core/outside_text.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orvo::outside_text {

QString bounded(const QString& text, qsizetype length)
{
    if (text.size() <= length) return text;
    // The ellipsis takes one place: 1200 characters cut to 1000 keep 999 and gain the mark. A
    // length of 0 still yields the ellipsis alone.
    qsizetype cut = qMax<qsizetype>(0, length - 1);
    // A high surrogate left last would have lost its other half, so it goes too and the result is
    // one shorter.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

bool bound(QString& text, qsizetype length)
{
    if (text.size() <= length) return false;
    text = bounded(text, length);
    return true;
}

namespace {

// `value` with its texts cut; `changed` tells whether anything was.
QJsonValue cutTexts(const QJsonValue& value, qsizetype length, bool& changed)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.size() <= length) return value;
        changed = true;
        return bounded(text, length);
    }
    if (value.isArray()) {
        QJsonArray out = value.toArray();
        bool any = false;
        for (qsizetype i = 0; i < out.size(); ++i) {
            bool cut = false;
            const QJsonValue item = cutTexts(out.at(i), length, cut);
            // Writing only changed items keeps an untouched array from detaching.
            if (cut) out.replace(i, item);
            any = any || cut;
        }
        if (!any) return value;
        changed = true;
        return out;
    }
    if (value.isObject()) {
        const QJsonObject in = value.toObject();
        // The loop walks `in` while `out` changes, so its iterator stays valid through removals
        // and insertions.
        QJsonObject out = in;
        bool any = false;
        for (auto it = in.begin(); it != in.end(); ++it) {
            bool cut = false;
            const QJsonValue item = cutTexts(it.value(), length, cut);
            const bool longName = it.key().size() > length;
            if (longName) out.remove(it.key());
            if (longName || cut) out.insert(longName ? bounded(it.key(), length) : it.key(), item);
            any = any || cut || longName;
        }
        if (!any) return value;
        changed = true;
        return out;
    }
    return value;
}

}  // namespace

QJsonValue boundedTexts(const QJsonValue& value, qsizetype length)
{
    bool changed = false;
    return cutTexts(value, length, changed);
}

}  // namespace orvo::outside_text
