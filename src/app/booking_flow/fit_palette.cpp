/*
 * Gives the fixed RGB values behind the score chips and the reveal scenes; only the pit board and
 * the track depend on the dark flag, the rest look the same in both themes.
 */
#include "booking_flow/fit_palette.h"

namespace orvo::fit_palette {

QColor scoreGood() { return QColor(0x10, 0xB9, 0x81); }
QColor scoreFair() { return QColor(0xF0, 0x5E, 0x1B); }
QColor scorePoor() { return QColor(0xEF, 0x44, 0x44); }
QColor pitBoard(bool dark) { return dark ? QColor(0x1F, 0x1F, 0x23) : QColor(0x11, 0x11, 0x14); }
QColor track(bool dark) { return dark ? QColor(0x2A, 0x2A, 0x2F) : QColor(0xE5, 0xE7, 0xEB); }
QColor gantry() { return QColor(0x11, 0x11, 0x14); }
QColor startLight() { return QColor(0xEF, 0x44, 0x44); }
QColor white() { return QColor(0xFF, 0xFF, 0xFF); }
QColor black() { return QColor(0x00, 0x00, 0x00); }

}  // namespace orvo::fit_palette
