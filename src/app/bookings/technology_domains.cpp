/*
 * Holds the fixed table of technology domains and looks entries up by key. The table is built on
 * the first call of all() and shared by later calls; find() searches it, and unknownIcon() gives
 * the glyph a caller can fall back on when find() returns nothing.
 */
#include "bookings/technology_domains.h"

namespace orvo {

using namespace Qt::StringLiterals;

const QList<TechnologyDomain>& TechnologyDomain::all()
{
    // A function-local static is built once, even when threads race for the first call, and lives
    // until the program ends, so the returned reference stays valid.
    static const QList<TechnologyDomain> list{
        {u"physical_ai"_s, u"Physical AI"_s, u"precision_manufacturing"_s, u"Robotics and AI acting on the physical world."_s},
        {u"computer_vision"_s, u"Computer vision"_s, u"visibility"_s,
         u"Reading images and video: inspection, counting, safety."_s},
        {u"data_ai"_s, u"AI for data and service"_s, u"forum"_s, u"Assistants, agents and decisions over the client data."_s},
        {u"iot"_s, u"IoT and connected operations"_s, u"sensors"_s,
         u"Sensors, telemetry and reacting to what the field reports."_s},
        {u"digital_twin"_s, u"Digital twin"_s, u"hub"_s, u"A live model of a plant, product or process to simulate on."_s},
        {u"xr"_s, u"XR — AR, VR and MR"_s, u"view_in_ar"_s, u"Training, guided maintenance and immersive walkthroughs."_s},
        {u"cybersecurity"_s, u"Cybersecurity"_s, u"shield"_s, u"Threat detection, zero trust, security operations."_s},
        {u"pqc"_s, u"Post-quantum cryptography (PQC)"_s, u"enhanced_encryption"_s,
         u"Quantum-safe migration for keys, certificates and data."_s},
        {u"sap"_s, u"SAP & enterprise core"_s, u"account_tree"_s, u"S/4HANA journeys, clean core and enterprise processes."_s},
        {u"cloud"_s, u"Cloud & platforms"_s, u"cloud_queue"_s, u"Migration, landing zones and platform engineering."_s},
        {u"data_analytics"_s, u"Data & analytics"_s, u"query_stats"_s, u"Data platforms, governance and decision dashboards."_s},
    };
    return list;
}

std::optional<TechnologyDomain> TechnologyDomain::find(const QString& key)
{
    // The comparison is case-sensitive: "iot" is found, "IoT" is not. The match is returned as a
    // copy, so the caller holds no reference into the table.
    for (const TechnologyDomain& d : all())
        if (d.key == key) return d;
    return std::nullopt;
}

QString TechnologyDomain::unknownIcon() { return u"memory"_s; }

}  // namespace orvo
