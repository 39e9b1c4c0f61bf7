#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One industry vertical of a client organisation: the key sent in JSON as "vertical" (the names
// of the Vertical enumeration, in the same order), a short label and a description.
struct VerticalRow {
    QString key;
    QString (*label)();        // in the current language
    QString (*description)();  // in the current language
};

// The 11 verticals, in their order.
const QList<VerticalRow>& verticalRows();
// The row of `key`, matched exactly; none for an unknown key, an empty text or none.
std::optional<VerticalRow> verticalFor(const std::optional<QString>& key);

}  // namespace orvo
