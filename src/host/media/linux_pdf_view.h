#pragma once

#include "platform/pdf_view.h"

namespace orvo::host {

// PDF documents in a QPdfView.
class LinuxPdfView : public platform::PdfView {
    Q_OBJECT
public:
    QWidget* createView(const QByteArray& pdf, QWidget* parent) override;
};

}  // namespace orvo::host
