#include "ui/page_scroll.h"

#include "ui/style.h"

#include <QScrollArea>
#include <QString>

namespace orvo {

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
    content->setAutoFillBackground(false);
}

}  // namespace orvo
