/*
 * Reads the screens' areas, less what panels reserve, afresh on each call.
 */
#include "linux_screen_geometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvo::host {

QList<QRect> LinuxScreenGeometry::availableAreas() const
{
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

QRect LinuxScreenGeometry::pointerScreenArea() const
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // A pointer in a gap between displays is on no screen; with no primary screen either, the
    // result is a null QRect.
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace orvo::host
