/*
 * Captures the call stack through execinfo and writes uncaught errors with it to stderr.
 */
#include "core/stack_trace.h"

#include <cstdio>
#include <cstdlib>
#include <execinfo.h>

namespace orvo {

QString currentStackTrace(int skipFrames)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    QString out;
    for (int i = skipFrames; i < count; ++i) {
        out += QStringLiteral("#%1 ").arg(i - skipFrames);
        // backtrace_symbols returns null when it cannot allocate; the numbered lines are still
        // written.
        out += symbols ? QString::fromLocal8Bit(symbols[i]) : QStringLiteral("?");
        out += QLatin1Char('\n');
    }
    // The strings lie in the same block as the array, so one free releases both.
    std::free(symbols);
    return out;
}

void logUncaught(const QString& error)
{
    const QByteArray line = (QStringLiteral("[Uncaught] ") + error + QLatin1Char('\n') + currentStackTrace(2)).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace orvo
