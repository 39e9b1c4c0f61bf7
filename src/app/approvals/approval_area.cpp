#include "approvals/approval_area.h"

#include "core/l10n/l10n.h"

namespace orvo::approval_area {

using namespace Qt::StringLiterals;

std::optional<ApprovalArea> fromWire(const QString& name) { return enumFromName<ApprovalArea>(name); }

QString wireName(ApprovalArea area) { return enumName(area); }

QString label(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return tr(u"Business"_s);
    case ApprovalArea::marketing: return tr(u"Marketing"_s);
    case ApprovalArea::techDesign: return tr(u"Tech & Design"_s);
    }
    return {};
}

QString fixedName(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return u"Business"_s;
    case ApprovalArea::marketing: return u"Marketing"_s;
    case ApprovalArea::techDesign: return u"Tech & Design"_s;
    }
    return {};
}

QString labelOfWire(const QString& name)
{
    const auto area = fromWire(name);
    return area ? label(*area) : name;
}

QString icon(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return u"insights"_s;
    case ApprovalArea::marketing: return u"celebration"_s;
    case ApprovalArea::techDesign: return u"dashboard_customize"_s;
    }
    return {};
}

QString summary(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return tr(u"Problem statement, engagement validation and outcomes."_s);
    case ApprovalArea::marketing: return tr(u"Spaces, hospitality, logistics, materials and funding."_s);
    case ApprovalArea::techDesign: return tr(u"Experiences to build: prototypes, immersive, video, demos."_s);
    }
    return {};
}

namespace {

const QList<ChecklistItem>& experiences()
{
    static const QList<ChecklistItem> list{
        {u"custom_prototype"_s, u"Custom software prototype"_s, u"A working prototype built for this client's problem."_s},
        {u"immersive_experience"_s, u"Immersive experience"_s, u"Immersive Room: projection, sound and interaction."_s},
        {u"live_demo"_s, u"Live product demo"_s, u"An existing product shown live, tailored to the audience."_s},
        {u"video"_s, u"Video or film"_s, u"Produced piece: case study, teaser or aftermovie."_s},
        {u"presentation"_s, u"Presentation or deck"_s, u"Designed narrative, not a generic template."_s},
        {u"data_story"_s, u"Data story or dashboard"_s, u"The client's own numbers turned into a visual story."_s},
        {u"ai_demo"_s, u"AI agent or assistant"_s, u"A conversational or agentic demo on the client's domain."_s},
        {u"interactive_installation"_s, u"Interactive installation"_s, u"Physical setup people touch, move or play with."_s},
        {u"physical_mockup"_s, u"Physical mockup or model"_s, u"Printed, cut or 3D-printed object to hold in hand."_s},
        {u"hands_on_workshop"_s, u"Hands-on workshop"_s, u"Guided session where the client builds something."_s},
        {u"event_identity"_s, u"Event visual identity"_s, u"Naming, key visual and applied pieces for the event."_s},
        {u"customer_delight"_s, u"Customer delight moment"_s, u"The personalized surprise people tell others about."_s},
    };
    return list;
}

ChecklistField text(const QString& key, const QString& label, const QString& hint = {}, bool required = false)
{
    return {key, label, FieldKind::text, hint, required};
}
ChecklistField number(const QString& key, const QString& label) { return {key, label, FieldKind::number, {}, false}; }

}  // namespace

const QStringList& experienceKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (const ChecklistItem& item : experiences())
            out.append(item.key);
        return out;
    }();
    return keys;
}

const QList<ChecklistGroup>& checklist(ApprovalArea area)
{
    static const QList<ChecklistGroup> techDesign{
        {u"Experiences to deliver"_s, experiences(), {}},
        {u"Readiness"_s,
         {{u"rehearsed"_s, u"Rehearsed end to end"_s, {}},
          {u"owner_assigned"_s, u"Presenter assigned to each piece"_s, {}},
          {u"hardware_checked"_s, u"Hardware checked (audio, video, AR)"_s, {}},
          {u"content_loaded"_s, u"Content loaded and tested on site"_s, {}},
          {u"fallback_ready"_s, u"Fallback ready if something fails"_s, {}}},
         {number(u"team_members"_s, u"People from Tech & Design involved"_s),
          text(u"build_owner"_s, u"Who is building it"_s, u"Name or squad"_s)}},
    };
    static const QList<ChecklistGroup> marketing{
        {u"Funding"_s,
         {{u"budget_approved"_s, u"Budget approved"_s, {}}},
         {text(u"qarn"_s, u"QARN"_s, u"Account / vertical that funds this event"_s, true),
          number(u"estimated_cost"_s, u"Estimated cost (BRL)"_s), text(u"cost_center_owner"_s, u"Who approves the spend"_s)}},
        {u"Space"_s,
         {{u"spaces_booked"_s, u"Spaces booked in the system"_s, {}},
          {u"layout_defined"_s, u"Layout defined"_s, {}},
          {u"signage"_s, u"Wayfinding and signage in place"_s, {}}},
         {{u"rooms"_s, u"Which rooms"_s, FieldKind::rooms, {}, false}, number(u"headcount"_s, u"How many people"_s)}},
        {u"Furniture & equipment"_s,
         {{u"sound_checked"_s, u"Sound system checked"_s, {}},
          {u"translation"_s, u"Simultaneous translation arranged"_s, {}},
          {u"extra_screens"_s, u"Extra screens or projectors"_s, {}}},
         {number(u"chairs_rented"_s, u"Chairs to rent"_s), number(u"tables_rented"_s, u"Tables to rent"_s),
          text(u"rental_supplier"_s, u"Rental supplier"_s)}},
        {u"Food & beverage"_s,
         {{u"coffee_break"_s, u"Coffee break"_s, {}},
          {u"lunch"_s, u"Lunch"_s, {}},
          {u"cocktail"_s, u"Cocktail"_s, {}},
          {u"band_music"_s, u"Band or music"_s, {}},
          {u"dietary"_s, u"Dietary restrictions collected"_s, {}}},
         {text(u"catering_supplier"_s, u"Catering supplier"_s), number(u"meals_count"_s, u"How many meals"_s)}},
        {u"Logistics"_s,
         {{u"transport"_s, u"Local transport arranged"_s, {}},
          {u"travel"_s, u"Travel booked (flights)"_s, {}},
          {u"hotel"_s, u"Hotel booked"_s, {}},
          {u"parking"_s, u"Parking reserved"_s, {}},
          {u"reception"_s, u"Reception and badges briefed"_s, {}}},
         {number(u"travelers"_s, u"People travelling"_s),
          text(u"logistics_notes"_s, u"Logistics details"_s, u"Arrival times, drivers, special needs"_s)}},
        {u"Materials"_s,
         {{u"printed"_s, u"Printed material ready"_s, {}},
          {u"banners"_s, u"Banners produced"_s, {}},
          {u"bags"_s, u"Bags prepared"_s, {}},
          {u"giveaways"_s, u"Giveaways in stock"_s, {}},
          {u"photo_video"_s, u"Photographer or videographer booked"_s, {}}},
         {text(u"giveaways_source"_s, u"Where each item comes from"_s, u"Supplier or stock location"_s),
          number(u"kits_count"_s, u"How many kits"_s)}},
    };
    static const QList<ChecklistGroup> business{
        {u"Problem statement"_s,
         {{u"problem_written"_s, u"Problem statement written"_s, {}}, {u"problem_agreed"_s, u"Agreed with the client"_s, {}}},
         {}},
        {u"Validation"_s,
         {{u"engagement_validated"_s, u"Engagement validated"_s, {}},
          {u"integrity_checked"_s, u"Integrity check done"_s, {}},
          {u"stakeholders_mapped"_s, u"Stakeholders mapped"_s, {}}},
         {text(u"account_owner"_s, u"Account owner"_s)}},
        {u"Outcomes"_s,
         {{u"outcomes_defined"_s, u"Expected outcomes defined"_s, {}},
          {u"next_steps"_s, u"Next steps planned"_s, {}},
          {u"success_metrics"_s, u"Success metrics agreed"_s, {}}},
         {number(u"deal_value"_s, u"Deal value at stake (BRL)"_s)}},
    };
    switch (area) {
    case ApprovalArea::business: return business;
    case ApprovalArea::marketing: return marketing;
    case ApprovalArea::techDesign: return techDesign;
    }
    return business;
}

int itemCount(ApprovalArea area)
{
    int n = 0;
    for (const ChecklistGroup& g : checklist(area))
        n += int(g.items.size());
    return n;
}

const QList<ProposalSignal>& proposalSignals(ApprovalArea area)
{
    static const QList<ProposalSignal> techDesign{
        {u"needs_build"_s, u"Something needs to be built or prototyped"_s, u"construction"_s},
        {u"needs_partner"_s, u"May need an external partner or equipment"_s, u"handshake"_s},
        {u"client_data"_s, u"The client will share data to work with"_s, u"dataset"_s},
    };
    static const QList<ProposalSignal> marketing{
        {u"needs_space"_s, u"Needs space beyond the usual rooms"_s, u"meeting_room"_s},
        {u"needs_food"_s, u"Needs food or drinks"_s, u"restaurant"_s},
        {u"needs_travel"_s, u"People are coming from out of town"_s, u"flight_takeoff"_s},
        {u"needs_materials"_s, u"Needs printed material or giveaways"_s, u"card_giftcard"_s},
        {u"vip_guests"_s, u"C-level or press will attend"_s, u"star_outline"_s},
    };
    static const QList<ProposalSignal> business{
        {u"deal_in_play"_s, u"There is a deal at stake"_s, u"trending_up"_s},
        {u"first_visit"_s, u"This is the client's first time here"_s, u"waving_hand"_s},
        {u"exec_sponsor"_s, u"An executive sponsor is involved"_s, u"workspace_premium"_s},
    };
    switch (area) {
    case ApprovalArea::business: return business;
    case ApprovalArea::marketing: return marketing;
    case ApprovalArea::techDesign: return techDesign;
    }
    return business;
}

}  // namespace orvo::approval_area
