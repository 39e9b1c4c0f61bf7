#pragma once

#include "plugin.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// Printing and PDF output.
class Printing : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "printing";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Hands a PDF document to the system for printing; false when cancelled or impossible.
    virtual QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) = 0;
};

}  // namespace orvo::platform
