#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// A booking's fit assessment result.
struct FitScore {
    int totalScore = 0;
    QString verdict = QStringLiteral("NOT_READY");  // the verdict's key
    bool canProceed = false;
    std::optional<QDateTime> createdAt;

    // Throws FormatException when "id" is not a string or a member has the wrong type. A
    // "createdAt" that does not parse gives no date rather than a failure.
    static FitScore fromJson(const QJsonObject& json);

    bool operator==(const FitScore&) const = default;
};

}  // namespace orvo
