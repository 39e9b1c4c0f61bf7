#pragma once

#include "platform/printing.h"

namespace orvo::host {

// Printing of PDF documents: each page is rendered and sent to the printer the user picks.
class LinuxPrinting : public platform::Printing {
    Q_OBJECT
public:
    QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) override;
};

}  // namespace orvo::host
