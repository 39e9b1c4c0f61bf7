/*
 * Abstract interface for choosing a path to save to or a directory; both calls are coroutines, and
 * the optional result leaves room for no choice.
 */
#pragma once

#include "plugin.h"

#include <optional>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// Open and save panels.
class FileSelector : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "file_selector";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QCoro::Task<std::optional<QString>> savePath(QString title, QString suggestedName) = 0;
    virtual QCoro::Task<std::optional<QString>> directory(QString title) = 0;
};

}  // namespace orvo::platform
