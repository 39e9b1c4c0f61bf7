#pragma once

#include "plugin.h"

#include <QStringList>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// Picks files to open (images, documents, any file).
class FilePicker : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "file_picker";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // `filters` uses the "Images (*.png *.jpg)" form; returns the chosen paths, empty when cancelled.
    virtual QCoro::Task<QStringList> pickFiles(QString title, QStringList filters, bool multiple) = 0;
};

}  // namespace orvo::platform
