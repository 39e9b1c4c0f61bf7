#include "ui/material_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRectF>
#include <utility>

namespace orvo {

QFont MaterialIcon::font(int pixelSize)
{
    QFont f(QStringLiteral("Material Icons"));
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void MaterialIcon::paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    painter.save();
    painter.setFont(font(int(qMin(rect.width(), rect.height()))));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, name);
    painter.restore();
}

QString MaterialIcon::forDirection(const QString& name, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft) return name;
    // Glyphs that point along the reading direction, in mirror pairs.
    static const std::pair<const char*, const char*> kMirrors[] = {
        {"arrow_back", "arrow_forward"},
        {"arrow_back_ios", "arrow_forward_ios"},
        {"arrow_back_ios_new", "arrow_forward_ios"},
        {"chevron_left", "chevron_right"},
        {"navigate_before", "navigate_next"},
        {"keyboard_arrow_left", "keyboard_arrow_right"},
        {"keyboard_double_arrow_left", "keyboard_double_arrow_right"},
        {"first_page", "last_page"},
        {"west", "east"},
    };
    for (const auto& [left, right] : kMirrors) {
        if (name == QLatin1String(left)) return QString::fromLatin1(right);
        if (name == QLatin1String(right)) return QString::fromLatin1(left);
    }
    return name;
}

QPixmap MaterialIcon::pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio)
{
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, QRectF(0, 0, size, size), forDirection(name, QGuiApplication::layoutDirection()), color);
    return pm;
}

QIcon MaterialIcon::icon(const QString& name, const QColor& color, int size)
{
    QIcon icon;
    icon.addPixmap(pixmap(name, color, size, 1.0));
    icon.addPixmap(pixmap(name, color, size, 2.0));
    return icon;
}

}  // namespace orvo
