#pragma once

#include "plugin.h"

#include <QByteArray>
class QWidget;

namespace orvo::platform {

// A viewer of PDF documents.
class PdfView : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "pdf_view";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // A widget that shows `pdf`, owned by `parent`; null when the document cannot be read.
    virtual QWidget* createView(const QByteArray& pdf, QWidget* parent) = 0;
};

}  // namespace orvo::platform
