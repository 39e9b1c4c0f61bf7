#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace orvo::platform {

// Opens a local file with the program the system associates with it.
class OpenFile : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "open_file";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Hands the file to that program. nullopt once it is handed over; otherwise the system's own
    // explanation of why it could not be opened (never empty).
    virtual QCoro::Task<std::optional<QString>> open(QString path) = 0;
};

}  // namespace orvo::platform
