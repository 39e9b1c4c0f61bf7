#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One of the four verdicts of a fit assessment, as the client knows them: the call sign (shown as
// is), the headline, the recommended path, the body and the three next moves (in the current
// language), whether the verdict itself clears the client for booking, the engagement type it
// suggests, its colour and its icon. The backend decides the verdict; this table only words it.
struct FitVerdict {
    QString key;
    QString callSign;
    QString (*headline)();
    QString (*path)();
    QString (*body)();
    QStringList (*nextMoves)();
    bool cleared = false;
    std::optional<QString> suggestedType;
    QColor color;
    QString icon;  // a material icon name

    // NOT_READY, QUALIFYING, RACE, CHAMPIONSHIP, in that order.
    static const QList<FitVerdict>& all();
    // The row of `key`, matched exactly; none for any other text.
    static std::optional<FitVerdict> find(const QString& key);
    // The colour of `key`; grey for a verdict outside the table.
    static QColor colorOf(const QString& key);
    // The colour of a fit's score badge: green when the fit clears the booking, grey otherwise.
    static QColor scoreColor(bool canProceed);
    // The icon of `key`; an outlined question mark for a verdict outside the table.
    static QString iconOf(const QString& key);
    // The engagement type the verdict of a saved fit ("verdict") suggests; none for no fit, a
    // verdict outside the table, or one that names no type.
    static std::optional<QString> suggestedTypeFor(const std::optional<QJsonObject>& fit);
};

}  // namespace orvo
