#include "booking_outputs/readiness.h"

#include "core/l10n/l10n.h"
#include "session/user.h"

namespace orvo::Readiness {

using namespace Qt::StringLiterals;

namespace {

struct Experience {
    const char* key;
    const char* label;
    const char* icon;
};

// The experiences Tech & Design can deliver: the keys of a booking's "demoSelections".
constexpr Experience kExperiences[] = {
    {"custom_prototype", "Custom software prototype", "terminal"},
    {"immersive_experience", "Immersive experience", "view_in_ar"},
    {"live_demo", "Live product demo", "play_circle_outline"},
    {"video", "Video or film", "movie"},
    {"presentation", "Presentation or deck", "slideshow"},
    {"data_story", "Data story or dashboard", "insights"},
    {"ai_demo", "AI agent or assistant", "auto_awesome"},
    {"interactive_installation", "Interactive installation", "touch_app"},
    {"physical_mockup", "Physical mockup or model", "category"},
    {"hands_on_workshop", "Hands-on workshop", "groups"},
    {"event_identity", "Event visual identity", "palette"},
    {"customer_delight", "Customer delight moment", "favorite_border"},
};

// The experience labels as lookups the text check can see.
QString experienceLabel(const QString& key)
{
    if (key == u"custom_prototype"_s) return tr(u"Custom software prototype"_s);
    if (key == u"immersive_experience"_s) return tr(u"Immersive experience"_s);
    if (key == u"live_demo"_s) return tr(u"Live product demo"_s);
    if (key == u"video"_s) return tr(u"Video or film"_s);
    if (key == u"presentation"_s) return tr(u"Presentation or deck"_s);
    if (key == u"data_story"_s) return tr(u"Data story or dashboard"_s);
    if (key == u"ai_demo"_s) return tr(u"AI agent or assistant"_s);
    if (key == u"interactive_installation"_s) return tr(u"Interactive installation"_s);
    if (key == u"physical_mockup"_s) return tr(u"Physical mockup or model"_s);
    if (key == u"hands_on_workshop"_s) return tr(u"Hands-on workshop"_s);
    if (key == u"event_identity"_s) return tr(u"Event visual identity"_s);
    if (key == u"customer_delight"_s) return tr(u"Customer delight moment"_s);
    return key;
}

}  // namespace

const QList<ReadinessAreaInfo>& areas()
{
    static const QList<ReadinessAreaInfo> list{
        {ReadinessArea::business, u"BUSINESS"_s, u"Business"_s, u"insights"_s, 8},
        {ReadinessArea::marketing, u"MARKETING"_s, u"Marketing"_s, u"celebration"_s, 22},
        {ReadinessArea::techDesign, u"TECH_DESIGN"_s, u"Tech & Design"_s, u"dashboard_customize"_s, 17},
    };
    return list;
}

const ReadinessAreaInfo& info(ReadinessArea area) { return areas().at(int(area)); }

std::optional<ReadinessArea> areaFromWire(const QString& wireName)
{
    for (const ReadinessAreaInfo& entry : areas())
        if (entry.wireName == wireName) return entry.area;
    return std::nullopt;
}

bool visibleTo(const std::optional<User>& user)
{
    if (!user) return false;
    return user->role == UserRole::ADMIN || user->role == UserRole::MANAGER || !user->areas.isEmpty();
}

QList<ReadinessArea> areasShown(const QJsonArray& entries)
{
    QList<ReadinessArea> required;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(u"required"_s) == QJsonValue(false)) continue;
        if (const auto area = areaFromWire(entry.value(u"area"_s).toString()); area && !required.contains(*area))
            required.append(*area);
    }
    QList<ReadinessArea> shown;
    for (const ReadinessAreaInfo& entry : areas())
        if (required.isEmpty() || required.contains(entry.area)) shown.append(entry.area);
    return shown;
}

QJsonObject entryFor(const QJsonArray& entries, ReadinessArea area)
{
    const QString wire = info(area).wireName;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(u"area"_s).toString() == wire) return entry;
    }
    return {};
}

AreaStanding standing(const QJsonObject& entry)
{
    const QString status = entry.value(u"status"_s).toString();
    if (status == u"READY"_s) return AreaStanding::ready;
    if (status == u"CHANGES_REQUESTED"_s) return AreaStanding::changesRequested;
    return AreaStanding::pending;
}

int tickedCount(const QJsonObject& entry)
{
    const QJsonObject items = entry.value(u"checklist"_s).toObject().value(u"itens"_s).toObject();
    int count = 0;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it.value() == QJsonValue(true)) ++count;
    return count;
}

QString statusLine(const QJsonObject& entry, ReadinessArea area)
{
    switch (standing(entry)) {
    case AreaStanding::ready: {
        const QString who = entry.value(u"confirmedBy"_s).toObject().value(u"name"_s).toString().trimmed();
        return who.isEmpty() ? tr(u"Ready"_s) : trArgs(u"Ready · %s"_s, {who});
    }
    case AreaStanding::changesRequested: return tr(u"Waiting for requester"_s);
    case AreaStanding::pending: break;
    }
    return trArgs(u"%s of %s items"_s, {tickedCount(entry), info(area).itemCount});
}

bool allReady(const QJsonArray& entries)
{
    const QList<ReadinessArea> shown = areasShown(entries);
    if (shown.isEmpty()) return false;
    return std::all_of(shown.begin(), shown.end(),
                       [&](ReadinessArea area) { return standing(entryFor(entries, area)) == AreaStanding::ready; });
}

bool mayAct(const std::optional<User>& user, ReadinessArea area)
{
    return user && user->canSignOffFor(info(area).wireName);
}

QList<ExperienceChip> experienceChips(const QStringList& keys)
{
    QList<ExperienceChip> chips;
    for (const QString& key : keys) {
        ExperienceChip chip{key, key, u"radio_button_unchecked"_s, false};
        for (const Experience& experience : kExperiences) {
            if (key == QLatin1String(experience.key)) {
                chip = {key, experienceLabel(key), QString::fromLatin1(experience.icon), true};
                break;
            }
        }
        chips.append(chip);
    }
    return chips;
}

}  // namespace orvo::Readiness
