#pragma once

#include "approvals/approval_area.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

struct AreaPerson {
    QString name;
    QString email;
};

// One area's row of a booking's sign-off journey.
struct JourneyArea {
    std::optional<ApprovalArea> area;
    QString name;    // "rotulo", else the fixed name of the area
    QString status;  // "READY", "CHANGES_REQUESTED" or pending
    QList<AreaPerson> people;
    int signedCount = 0;
    QStringList missingNames;
    int signaturesNeeded = 0;
    std::optional<QString> confirmedBy;

    bool ready() const { return status == QStringLiteral("READY"); }
    bool changesRequested() const { return status == QStringLiteral("CHANGES_REQUESTED"); }
};

struct Journey {
    QList<JourneyArea> areas;
    int ready = 0;
    int total = 0;
    bool allReady = false;

    static Journey fromJson(const QJsonObject& json);
};

struct FeedbackEntry {
    QString id;
    int rating = 0;
    QString comment;
    QString author;
};

// One area of a booking's ratings.
struct FeedbackArea {
    ApprovalArea area;
    std::optional<double> average;
    int count = 0;
    std::optional<FeedbackEntry> mine;
    QList<FeedbackEntry> feedbacks;
};

struct AreaFeedback {
    bool canRate = false;
    QList<FeedbackArea> areas;  // only the three known areas

    static AreaFeedback fromJson(const QJsonObject& json);
};

// One area of the metrics summary. Its counts are read as the numbers they are (truncated towards
// zero), however large: they are shown shortened (LocalFormat::figure), never converted to an
// integer type that could not hold them.
struct AreaMetrics {
    ApprovalArea area = ApprovalArea::business;
    std::optional<double> average;
    double ratingCount = 0;
    std::optional<double> npsScore;
    QString band = QStringLiteral("sem-dado");
    double promoters = 0, passives = 0, detractors = 0;
    double signedOff = 0, involved = 0, pending = 0, itemsDone = 0, changeRequests = 0;
    std::optional<double> avgDaysToSignOff;
};

// The journey, ratings and metrics: what they read and the texts they show.
namespace area_reports {

// The people line of a journey row.
QString peopleLine(const JourneyArea& row);
// The e-mails a Teams chat is opened with: every non-empty one, in order.
QStringList teamsEmails(const JourneyArea& row);
bool offersTeams(const JourneyArea& row);
// Others' comments: not the user's own, not blank, at most 3.
QList<FeedbackEntry> othersComments(const FeedbackArea& area);
// A number as it arrived, without rounding (4.5, 4.333333), in the language's digits and mark;
// shortened from a million up ("2.0B").
QString plainNumber(double value);

// The metrics of each area the reply names, in its order; an area named again is left out.
QList<AreaMetrics> metricsFromJson(const QJsonObject& json);
// The four periods of the metrics, in days, and their chip labels.
const QList<int>& periods();
QString periodLabel(int days);
// "no ratings", or "%s/5 · %s rating(s)".
QString ratingText(const AreaMetrics& m);
// signedOff / involved; 0 when involved is below 1.
double signedShare(const AreaMetrics& m);
bool shareIsGreen(const AreaMetrics& m);
// The cards stand side by side above this width.
constexpr int kSideBySideAbove = 820;

}  // namespace area_reports
}  // namespace orvo
