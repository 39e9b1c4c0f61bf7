#pragma once

#include "plugin.h"

#include <QVariant>
#include <optional>

namespace orvo::platform {

// Plain key-value preferences kept between runs. Failures raise PlatformException.
class Preferences : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "preferences";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual std::optional<QVariant> value(const QString& key) = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
};

}  // namespace orvo::platform
