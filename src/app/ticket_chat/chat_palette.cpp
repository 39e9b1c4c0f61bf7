/*
 * Defines the chat's fixed colours as functions returning a fresh QColor, some with a chosen
 * opacity or picked by sender and theme, and writes a colour as style sheet text.
 */
#include "ticket_chat/chat_palette.h"

namespace orvo::chat_palette {

namespace {
// Takes the colour by value, so the caller's stays unchanged; alpha runs from 0 (transparent) to 1
// (opaque).
QColor with(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}
}  // namespace

QColor white(double alpha) { return with(QColor(255, 255, 255), alpha); }
QColor black(double alpha) { return with(QColor(0, 0, 0), alpha); }
QColor readMark() { return QColor(0x4F, 0xC3, 0xF7); }
QColor recording() { return QColor(0xF4, 0x43, 0x36); }
// The same red as recording(), at alpha 230 of 255, about 0.9.
QColor cancelling() { return QColor(244, 67, 54, 230); }
QColor pill() { return QColor(0x22, 0x22, 0x22); }
QColor pillText() { return QColor(0xE0, 0xE0, 0xE0); }
QColor disabled() { return QColor(0x9E, 0x9E, 0x9E); }
QColor grey(double alpha) { return with(QColor(0x9E, 0x9E, 0x9E), alpha); }
QColor videoBox() { return QColor(0x11, 0x11, 0x11); }
QColor downloaded() { return QColor(0x25, 0x63, 0xEB); }
QColor audioCard() { return QColor(0x2F, 0x2F, 0x2F); }

QColor bubble(bool own, bool dark)
{
    if (own) return dark ? QColor(0x1F, 0x3A, 0x5C) : QColor(0xDB, 0xEA, 0xFE);
    return dark ? QColor(0x2A, 0x2A, 0x2E) : QColor(0xF1, 0xF1, 0xF3);
}

QColor audioFill(bool own, bool dark)
{
    if (dark) return own ? QColor(0x2F, 0x2F, 0x2F) : QColor(0x22, 0x22, 0x22);
    return own ? QColor(255, 255, 255) : QColor(0xE5, 0xE5, 0xE5);
}

QString css(const QColor& color)
{
    // Alpha is written from 0 to 255, not as a fraction: white(0.5) gives "rgba(255, 255, 255,
    // 128)".
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

}  // namespace orvo::chat_palette
