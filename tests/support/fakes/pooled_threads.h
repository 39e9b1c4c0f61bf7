#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace orvo::test {

// The threads of every thread pool now in this process (Qt names each "Thread (pooled)").
inline int pooledThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++count;
    }
    return count;
}

}  // namespace orvo::test
