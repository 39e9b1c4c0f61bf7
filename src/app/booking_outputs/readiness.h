#pragma once

#include "bookings/area_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

struct User;

// The three areas that sign an engagement off (the areas' one table, bookings/area_catalogue.h), in
// the order the readiness view lists them.
using ReadinessArea = areas::ApprovalArea;

// What the readiness view needs to know of an area: how it travels, how it is named and drawn,
// and how many checklist items it has (the Tech & Design count includes its 12 experiences). All of
// it comes from the areas' table.
struct ReadinessAreaInfo {
    ReadinessArea area;
    QString wireName;  // "BUSINESS", "MARKETING", "TECH_DESIGN"
    QString label;     // English text key
    QString icon;      // icon glyph name
    int itemCount;
};

// One requested experience as a chip: a known catalogue entry (label and icon) or an unknown key
// shown as it stands with an empty circle.
struct ExperienceChip {
    QString key;
    QString label;  // translated, or the key itself when unknown
    QString icon;
    bool known = false;
};

// How one area stands for a booking.
enum class AreaStanding { ready, changesRequested, pending };

// The rules of the engagement readiness view: which areas it shows, how each one reads, and who
// may open an area's sign-off panel from it. Entries are the area objects of GET /api/areas/<id>.
namespace Readiness {

const QList<ReadinessAreaInfo>& areas();
const ReadinessAreaInfo& info(ReadinessArea area);
// The area of a wire name: exact and case-sensitive; nullopt for anything else.
std::optional<ReadinessArea> areaFromWire(const QString& wireName);

// The view shows itself to administrators, managers and users with approval areas.
bool visibleTo(const std::optional<User>& user);
// The required entries' known areas in the fixed order; all three when that leaves none.
QList<ReadinessArea> areasShown(const QJsonArray& entries);
// The first entry for the area, or an empty object.
QJsonObject entryFor(const QJsonArray& entries, ReadinessArea area);
AreaStanding standing(const QJsonObject& entry);
// Values equal to true in the entry's checklist "itens", whatever their keys.
int tickedCount(const QJsonObject& entry);
// "Ready", "Ready · <who>", "Waiting for requester" or "<ticked> of <count> items", translated.
QString statusLine(const QJsonObject& entry, ReadinessArea area);
// Every area shown is ready (false when none is shown).
bool allReady(const QJsonArray& entries);
bool mayAct(const std::optional<User>& user, ReadinessArea area);

// The requested experiences as chips, in the given order.
QList<ExperienceChip> experienceChips(const QStringList& keys);

}  // namespace Readiness

}  // namespace orvo
