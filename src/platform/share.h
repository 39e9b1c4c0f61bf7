#pragma once

#include "plugin.h"

#include <QStringList>

namespace orvo::platform {

// The share sheet. Where the system has none, the text is placed on the clipboard.
class Share : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "share";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    enum class Result { Shared, Copied, Unavailable };
    virtual Result shareText(const QString& text, const QString& subject) = 0;
    virtual Result shareFiles(const QStringList& paths, const QString& text) = 0;
};

}  // namespace orvo::platform
