#pragma once

#include <QString>

namespace orvo {

// The address of a file path that the backend sends: "" for an empty path, an http(s) address
// unchanged, anything else a path on the backend's origin (one leading "/" dropped). The result never
// leaves the backend's origin unless the backend sent a full http(s) address.
QString getAbsoluteUrl(const QString& path);

}  // namespace orvo
