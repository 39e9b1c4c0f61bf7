/*
 * Makes a scrolling body ask for the full height of its content, so that it scrolls only when it
 * is given less. Size questions go from the body to the builder's own outer widget if there is
 * one, otherwise to the scroll area, which asks its content. A change of the content travels back
 * up as a geometry update.
 */
#include "ui/dialog_scroll_body.h"

#include "ui/style.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvo {

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAutoFillBackground(false);
    // Its controls are the stops of Tab (the area would be one that shows nothing).
    ShellStyle::noTabStop(this);
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget()) return QScrollArea::sizeHint();
    const QMargins m = contentsMargins();
    return widget()->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FittingScrollArea::heightForWidth(int width) const
{
    QWidget* w = widget();
    if (!w) return 0;
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    // The widget's own answer comes first, then its layout's, then the plain hint; -1 marks that
    // there is no answer yet.
    int h = w->hasHeightForWidth() ? w->heightForWidth(inner) : -1;
    if (h < 0 && w->layout() && w->layout()->hasHeightForWidth()) h = w->layout()->totalHeightForWidth(inner);
    if (h < 0) h = w->sizeHint().height();
    return h + m.top() + m.bottom();
}

bool FittingScrollArea::viewportEvent(QEvent* event)
{
    // The content is a child of the viewport, so its layout requests arrive here; without this the
    // layouts around the area would keep the old size.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::viewportEvent(event);
}

DialogScrollBody::DialogScrollBody(const Builder& builder, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    controller_ = new FittingScrollArea(this);
    QWidget* content = builder ? builder(controller_) : nullptr;
    if (!content || content == controller_) {
        layout->addWidget(controller_);
    } else if (!controller_->widget() && !content->isAncestorOf(controller_)) {
        controller_->setWidget(content);
        layout->addWidget(controller_);
    } else {
        outer_ = content;
        layout->addWidget(content);
        // An area left out of the content's tree has no place in the layout, so it is hidden,
        // though controller() still returns it.
        if (!content->isAncestorOf(controller_)) controller_->hide();
    }
}

QSize DialogScrollBody::sizeHint() const
{
    return outer_ ? outer_->sizeHint() : controller_->sizeHint();
}

int DialogScrollBody::heightForWidth(int width) const
{
    if (outer_) {
        if (outer_->hasHeightForWidth()) return outer_->heightForWidth(width);
        if (outer_->layout() && outer_->layout()->hasHeightForWidth()) return outer_->layout()->totalHeightForWidth(width);
        return outer_->sizeHint().height();
    }
    return controller_->heightForWidth(width);
}

}  // namespace orvo
