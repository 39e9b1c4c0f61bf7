#include "linux_pdf_view.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

namespace orvo::host {

QWidget* LinuxPdfView::createView(const QByteArray& pdf, QWidget* parent)
{
    auto* view = new QPdfView(parent);
    auto* document = new QPdfDocument(view);
    auto* buffer = new QBuffer(view);
    buffer->setData(pdf);
    buffer->open(QIODevice::ReadOnly);
    document->load(buffer);
    if (document->status() != QPdfDocument::Status::Ready) {
        delete view;
        return nullptr;
    }
    view->setDocument(document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    return view;
}

}  // namespace orvo::host
