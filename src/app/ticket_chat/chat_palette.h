#pragma once

#include <QColor>
#include <QString>

// The chat's own colours, the same in both themes: the read mark, the voice notes' players and
// recording pill, the media drawn on black, the chat's bubbles and the status colours (chat_status).
namespace orvo::chat_palette {

QColor white(double alpha = 1.0);
QColor black(double alpha = 1.0);
QColor readMark();          // a message the other side has read
QColor recording();         // the recording button and its dot
QColor cancelling();        // the pill once letting go would discard the note
QColor pill();              // the recording pill
QColor pillText();
QColor disabled();          // a control of a finished ticket
QColor grey(double alpha = 1.0);
QColor videoBox();          // a video not yet shown
QColor downloaded();        // the snack bar of a finished download
QColor audioCard();         // the full-screen audio card
QColor bubble(bool own, bool dark);
QColor audioFill(bool own, bool dark);
// A colour as a style sheet writes it.
QString css(const QColor& color);

}  // namespace orvo::chat_palette
