#pragma once

#include "core/l10n/l10n.h"

#include <QString>

namespace orvo {

// The account pages look up their texts by English key, given as a plain literal.
inline QString text(const char* key) { return orvo::tr(QString::fromUtf8(key)); }

}  // namespace orvo
