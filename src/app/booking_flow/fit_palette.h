#pragma once

#include <QColor>

// The fit assessment's own colours, which carry meaning rather than look: the score chips' green,
// orange and red, and the fixed paint of the reveal's scenes (the pit board, the track, the start
// gantry and its red lights, the white and black of chequers and sparks). The verdicts' colours
// are the verdict table's (FitVerdict).
namespace orvo::fit_palette {

QColor scoreGood();    // a dimension scored 4 or more
QColor scoreFair();    // 3
QColor scorePoor();    // below 3
QColor pitBoard(bool dark);
QColor track(bool dark);
QColor gantry();
QColor startLight();
QColor white();
QColor black();

}  // namespace orvo::fit_palette
