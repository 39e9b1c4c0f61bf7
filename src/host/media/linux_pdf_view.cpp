#include "linux_pdf_view.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

namespace orvo::host {

QWidget* LinuxPdfView::createView(const QByteArray& pdf, QWidget* parent)
{
    // The document is the view's sibling, made first so that it goes first: closed while its view
    // is half destroyed, it would tell the view of its new state.
    auto* document = new QPdfDocument(parent);
    auto* buffer = new QBuffer(document);
    buffer->setData(pdf);
    buffer->open(QIODevice::ReadOnly);
    document->load(buffer);
    if (document->status() != QPdfDocument::Status::Ready) {
        delete document;
        return nullptr;
    }
    auto* view = new QPdfView(parent);
    // Without a parent to take it, the document goes once its view has gone.
    if (!parent) QObject::connect(view, &QObject::destroyed, document, &QObject::deleteLater);
    view->setDocument(document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    return view;
}

}  // namespace orvo::host
