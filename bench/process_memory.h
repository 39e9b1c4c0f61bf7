#pragma once

// The process's memory as the kernel counts it, for benchmarks that report what a step takes at
// its peak and keeps once done.
#include <QByteArray>
#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvo::bench_memory {

// A figure of /proc/self/status in megabytes ("VmRSS", "VmHWM").
inline double statusMegabytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Gives freed memory back to the system.
inline void trim()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Gives freed memory back and starts the kernel's high-water mark (VmHWM) again from what is held now.
inline void startPeak()
{
    trim();
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly)) reset.write("5");
}

}  // namespace orvo::bench_memory
