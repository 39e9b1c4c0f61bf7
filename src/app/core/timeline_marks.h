#pragma once

#include <QString>

// Marks on the client's timeline for measuring it from outside: when a reply arrived, when work
// handed to a worker came back. They go to a sink only when one is set (the frame log sets one,
// ORVO_FRAME_LOG); without it a mark costs one pointer check.
namespace orvo::timeline {

using Sink = void (*)(const char* kind, const QString& detail);

// The sink every mark goes to from now on (nullptr: none). Set once at start, on the window's thread.
void setSink(Sink sink);
Sink sink();

inline void mark(const char* kind, const QString& detail)
{
    if (const Sink s = sink()) s(kind, detail);
}

}  // namespace orvo::timeline
