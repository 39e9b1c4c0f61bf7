#pragma once

#include <QString>

namespace orvo {

// The current call stack as text, one frame a line.
QString currentStackTrace(int skipFrames = 1);

// Writes "[Uncaught] " + error + "\n" + stack trace to the console.
void logUncaught(const QString& error);

}  // namespace orvo
