#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The technology domains a requester can point at: the keys of a booking's "techDomains", each
// with its label and description (English text keys) and an icon glyph. The booking flow offers
// them as choices, the booking details show a booking's choice; both read this one table.
struct TechnologyDomain {
    QString key;
    QString label;        // English text key
    QString icon;         // icon glyph
    QString description;  // English text key

    // The eleven domains in the order they are offered.
    static const QList<TechnologyDomain>& all();
    // The domain of `key`, matched exactly; none for any other text.
    static std::optional<TechnologyDomain> find(const QString& key);
    // The glyph shown for a key the table does not know.
    static QString unknownIcon();
};

}  // namespace orvo
