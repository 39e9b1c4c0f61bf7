#pragma once

#include "platform/share.h"

namespace orvo::host {

// The desktop has no share sheet: shared text goes to the clipboard.
class LinuxShare : public platform::Share {
    Q_OBJECT
public:
    Result shareText(const QString& text, const QString& subject) override;
    Result shareFiles(const QStringList& paths, const QString& text) override;
};

}  // namespace orvo::host
