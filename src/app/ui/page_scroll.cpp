/*
 * Two kinds of scroll area are set up here, both showing the page's ground behind their content. A
 * whole page's area is transparent down to its content, so what lies beneath is seen. A section's
 * content paints the ground itself, through an event filter that runs ahead of its own painting.
 */
#include "ui/page_scroll.h"

#include "ui/style.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QString>

namespace orvo {

namespace {

// Fills the widget's part to paint with the page's ground before the widget paints.
class PageGround : public QObject {
public:
    explicit PageGround(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            QPainter p(static_cast<QWidget*>(watched));
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(), ShellStyle::tokens().appBarBackground);
        }
        return false;
    }
};

}  // namespace

void setUpPageScroll(QScrollArea* area, const QString& objectName)
{
    area->setObjectName(objectName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setStyleSheet(QStringLiteral("QScrollArea#%1 { background: transparent; }").arg(objectName));
    ShellStyle::noTabStop(area);
}

void setPageContent(QScrollArea* area, QWidget* content)
{
    area->setWidget(content);
    // Has to follow setWidget, which turns this fill on.
    content->setAutoFillBackground(false);
}

void setUpSectionScroll(QScrollArea* area, QWidget* content)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    area->setWidget(content);
    // After setWidget for the same reason: paintPageGround turns the fill off again.
    paintPageGround(content);
}

void paintPageGround(QWidget* widget)
{
    // The ground is painted by the filter, not by the palette: a style sheet's polish leaves it be.
    widget->setAutoFillBackground(false);
    // Qt then no longer clears the area before a paint, so the filter's fill is what covers the
    // old pixels.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    new PageGround(widget);
}

}  // namespace orvo
