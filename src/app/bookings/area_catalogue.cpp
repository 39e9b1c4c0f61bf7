/*
 * Answers lookups on the approval areas and on three fixed tables: the checklists per area, the
 * experiences and the technology domains. Each table is built on its first call and then shared by
 * const reference until the program ends. The experiences also feed the techDesign checklist, so
 * an option added there becomes a tick-box as well. The tables hold English text keys; only
 * areaLabel() translates here.
 */
#include "bookings/area_catalogue.h"

#include "bookings/technology_domains.h"
#include "core/l10n/l10n.h"

namespace orvo::areas {

using namespace Qt::StringLiterals;

// The names stand in the header's WireEnum table in the order of the enumerators, so a new or
// moved area has to change both.
QString areaWireName(ApprovalArea area) { return enumName(area); }

// An unknown name gives an empty optional, not the fallback area the header declares, so the
// caller has to handle the miss.
std::optional<ApprovalArea> areaFromWire(const QString& wireName) { return enumFromName<ApprovalArea>(wireName); }

// These keys are repeated as literals in areaLabel(); a change of wording has to be made in both,
// or the two would name an area differently.
QString areaLabelKey(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return u"Business"_s;
    case ApprovalArea::marketing: return u"Marketing"_s;
    case ApprovalArea::techDesign: return u"Tech & Design"_s;
    }
    // Reached only by a value outside the three enumerators, such as a bad cast; the caller then
    // gets a null string. With no default case above, a compiler can warn when a new area isn't
    // handled.
    return {};
}

// Translates at the time of the call, so a text kept by the caller stays in the old language after
// a switch and has to be asked for again.
QString areaLabel(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return tr(u"Business"_s);
    case ApprovalArea::marketing: return tr(u"Marketing"_s);
    case ApprovalArea::techDesign: return tr(u"Tech & Design"_s);
    }
    return {};
}

QString areaIcon(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return u"insights"_s;
    case ApprovalArea::marketing: return u"celebration"_s;
    case ApprovalArea::techDesign: return u"dashboard_customize"_s;
    }
    return {};
}

// This order differs from that of checklistByArea(), which starts with techDesign and ends with
// business. Code that needs this order should walk this list and fetch each area's groups through
// of().
QList<ApprovalArea> requiredAreas()
{
    return {ApprovalArea::business, ApprovalArea::marketing, ApprovalArea::techDesign};
}

// Takes the first entry that matches, so a second entry for the same area would never be seen. The
// list is returned by value, which is cheap because QList shares its data until one side changes
// it.
QList<ChecklistGroup> AreaChecklists::of(ApprovalArea area) const
{
    for (const auto& [a, groups] : areas)
        if (a == area) return groups;
    return {};
}

// Counts tick-boxes only; typed fields don't add to it. Business has groups of 2, 3 and 3 items,
// so 8; techDesign has the 12 experiences plus 5 readiness items, so 17. An area without groups
// counts 0.
int AreaChecklists::itemCount(ApprovalArea area) const
{
    int count = 0;
    // The loop keeps the list returned by of() alive until it ends. The cast narrows Qt's 64-bit
    // size to the int being summed.
    for (const ChecklistGroup& group : of(area)) count += int(group.items.size());
    return count;
}

namespace {

// Makes an item without a hint. The experiences are the items that carry one, so checklistByArea()
// builds them directly instead of through here.
ChecklistItem item(const QString& key, const QString& label)
{
    return {key, label, std::nullopt};
}

// The hint comes before the required flag, so a required field has to pass a hint too, or
// std::nullopt. In the table below only "qarn" is required.
ChecklistField field(const QString& key, const QString& label, ChecklistFieldKind kind,
                     std::optional<QString> hint = std::nullopt, bool required = false)
{
    return {key, label, kind, std::move(hint), required};
}

constexpr auto kText = ChecklistFieldKind::text;
constexpr auto kNumber = ChecklistFieldKind::number;
constexpr auto kRooms = ChecklistFieldKind::rooms;

}  // namespace

// The lambda runs once, on the first call, and C++ makes that safe when several threads arrive
// together. Item and field keys travel in a booking's checklist, so renaming one cuts it off from
// values stored under the old key. The labels don't identify anything, but they are text keys, and
// a changed label needs its translations changed too.
const AreaChecklists& checklistByArea()
{
    static const AreaChecklists table = [] {
        AreaChecklists t;
        QList<ChecklistItem> experiences;
        // Each option's description becomes the item's hint, and its icon is dropped. "video", for
        // example, turns into an item labelled "Video or film" with the hint "Produced piece: case
        // study, teaser or aftermovie."
        for (const CatalogueOption& o : experienceCatalogue()) experiences.append({o.key, o.label, o.description});
        // Each group lists its title, then its items, then its fields. The experiences group has
        // no fields, hence the empty braces.
        t.areas.append({ApprovalArea::techDesign,
                        {
                            {u"Experiences to deliver"_s, experiences, {}},
                            {u"Readiness"_s,
                             {item(u"rehearsed"_s, u"Rehearsed end to end"_s),
                              item(u"owner_assigned"_s, u"Presenter assigned to each piece"_s),
                              item(u"hardware_checked"_s, u"Hardware checked (audio, video, AR)"_s),
                              item(u"content_loaded"_s, u"Content loaded and tested on site"_s),
                              item(u"fallback_ready"_s, u"Fallback ready if something fails"_s)},
                             {field(u"team_members"_s, u"People from Tech & Design involved"_s, kNumber),
                              field(u"build_owner"_s, u"Who is building it"_s, kText, u"Name or squad"_s)}},
                        }});
        // Six groups with 1, 3, 3, 5, 5 and 5 items, 22 in all. "rooms" is the one field of kind
        // rooms, whose value is a joined list of room names rather than free text.
        t.areas.append({ApprovalArea::marketing,
                        {
                            {u"Funding"_s,
                             {item(u"budget_approved"_s, u"Budget approved"_s)},
                             {field(u"qarn"_s, u"QARN"_s, kText, u"Account / vertical that funds this event"_s, true),
                              field(u"estimated_cost"_s, u"Estimated cost (BRL)"_s, kNumber),
                              field(u"cost_center_owner"_s, u"Who approves the spend"_s, kText)}},
                            {u"Space"_s,
                             {item(u"spaces_booked"_s, u"Spaces booked in the system"_s),
                              item(u"layout_defined"_s, u"Layout defined"_s),
                              item(u"signage"_s, u"Wayfinding and signage in place"_s)},
                             {field(u"rooms"_s, u"Which rooms"_s, kRooms), field(u"headcount"_s, u"How many people"_s, kNumber)}},
                            {u"Furniture & equipment"_s,
                             {item(u"sound_checked"_s, u"Sound system checked"_s),
                              item(u"translation"_s, u"Simultaneous translation arranged"_s),
                              item(u"extra_screens"_s, u"Extra screens or projectors"_s)},
                             {field(u"chairs_rented"_s, u"Chairs to rent"_s, kNumber),
                              field(u"tables_rented"_s, u"Tables to rent"_s, kNumber),
                              field(u"rental_supplier"_s, u"Rental supplier"_s, kText)}},
                            {u"Food & beverage"_s,
                             {item(u"coffee_break"_s, u"Coffee break"_s), item(u"lunch"_s, u"Lunch"_s),
                              item(u"cocktail"_s, u"Cocktail"_s), item(u"band_music"_s, u"Band or music"_s),
                              item(u"dietary"_s, u"Dietary restrictions collected"_s)},
                             {field(u"catering_supplier"_s, u"Catering supplier"_s, kText),
                              field(u"meals_count"_s, u"How many meals"_s, kNumber)}},
                            {u"Logistics"_s,
                             {item(u"transport"_s, u"Local transport arranged"_s),
                              item(u"travel"_s, u"Travel booked (flights)"_s), item(u"hotel"_s, u"Hotel booked"_s),
                              item(u"parking"_s, u"Parking reserved"_s),
                              item(u"reception"_s, u"Reception and badges briefed"_s)},
                             {field(u"travelers"_s, u"People travelling"_s, kNumber),
                              field(u"logistics_notes"_s, u"Logistics details"_s, kText,
                                    u"Arrival times, drivers, special needs"_s)}},
                            {u"Materials"_s,
                             {item(u"printed"_s, u"Printed material ready"_s), item(u"banners"_s, u"Banners produced"_s),
                              item(u"bags"_s, u"Bags prepared"_s), item(u"giveaways"_s, u"Giveaways in stock"_s),
                              item(u"photo_video"_s, u"Photographer or videographer booked"_s)},
                             {field(u"giveaways_source"_s, u"Where each item comes from"_s, kText,
                                    u"Supplier or stock location"_s),
                              field(u"kits_count"_s, u"How many kits"_s, kNumber)}},
                        }});
        t.areas.append({ApprovalArea::business,
                        {
                            {u"Problem statement"_s,
                             {item(u"problem_written"_s, u"Problem statement written"_s),
                              item(u"problem_agreed"_s, u"Agreed with the client"_s)},
                             {}},
                            {u"Validation"_s,
                             {item(u"engagement_validated"_s, u"Engagement validated"_s),
                              item(u"integrity_checked"_s, u"Integrity check done"_s),
                              item(u"stakeholders_mapped"_s, u"Stakeholders mapped"_s)},
                             {field(u"account_owner"_s, u"Account owner"_s, kText)}},
                            {u"Outcomes"_s,
                             {item(u"outcomes_defined"_s, u"Expected outcomes defined"_s),
                              item(u"next_steps"_s, u"Next steps planned"_s),
                              item(u"success_metrics"_s, u"Success metrics agreed"_s)},
                             {field(u"deal_value"_s, u"Deal value at stake (BRL)"_s, kNumber)}},
                        }});
        return t;
    }();
    return table;
}

// The members are filled by position: key, label, icon, description. All four are strings, so
// swapping two of them still compiles and only shows up on screen or in stored keys.
const QList<CatalogueOption>& experienceCatalogue()
{
    static const QList<CatalogueOption> list{
        {u"custom_prototype"_s, u"Custom software prototype"_s, u"terminal"_s,
         u"A working prototype built for this client's problem."_s},
        {u"immersive_experience"_s, u"Immersive experience"_s, u"view_in_ar"_s,
         u"Immersive Room: projection, sound and interaction."_s},
        {u"live_demo"_s, u"Live product demo"_s, u"play_circle_outline"_s,
         u"An existing product shown live, tailored to the audience."_s},
        {u"video"_s, u"Video or film"_s, u"movie"_s, u"Produced piece: case study, teaser or aftermovie."_s},
        {u"presentation"_s, u"Presentation or deck"_s, u"slideshow"_s, u"Designed narrative, not a generic template."_s},
        {u"data_story"_s, u"Data story or dashboard"_s, u"insights"_s,
         u"The client's own numbers turned into a visual story."_s},
        {u"ai_demo"_s, u"AI agent or assistant"_s, u"auto_awesome"_s,
         u"A conversational or agentic demo on the client's domain."_s},
        {u"interactive_installation"_s, u"Interactive installation"_s, u"touch_app"_s,
         u"Physical setup people touch, move or play with."_s},
        {u"physical_mockup"_s, u"Physical mockup or model"_s, u"category"_s,
         u"Printed, cut or 3D-printed object to hold in hand."_s},
        {u"hands_on_workshop"_s, u"Hands-on workshop"_s, u"groups"_s,
         u"Guided session where the client builds something."_s},
        {u"event_identity"_s, u"Event visual identity"_s, u"palette"_s,
         u"Naming, key visual and applied pieces for the event."_s},
        {u"customer_delight"_s, u"Customer delight moment"_s, u"favorite_border"_s,
         u"The personalized surprise people tell others about."_s},
    };
    return list;
}

const QList<CatalogueOption>& domainCatalogue()
{
    // The domains themselves belong to the bookings (their details show a booking's choice).
    static const QList<CatalogueOption> list = [] {
        // Copies each domain into the shape the experiences use, so findOption() works on both
        // lists. The copy is made once; a later change to the source list wouldn't reach it.
        QList<CatalogueOption> out;
        for (const TechnologyDomain& d : TechnologyDomain::all()) out.append({d.key, d.label, d.icon, d.description});
        return out;
    }();
    return list;
}

// Returns a copy, so the result doesn't depend on the catalogue's lifetime. Searching the
// experiences for "video" finds "Video or film", while "Video" finds nothing because the
// comparison is case-sensitive.
std::optional<CatalogueOption> findOption(const QList<CatalogueOption>& catalogue, const QString& key)
{
    for (const CatalogueOption& o : catalogue)
        if (o.key == key) return o;
    return std::nullopt;
}

}  // namespace orvo::areas
