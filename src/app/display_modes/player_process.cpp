/*
 * Locates, creates and ends helper processes; end() lets a killed process outlive its owner until
 * it has exited.
 */
#include "display_modes/player_process.h"

#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace orvo::player_process {

QString program(const QString& name) { return QDir(platform::moduleFolder()).filePath(name); }

bool isAvailable(const QString& name) { return QFileInfo(program(name)).isExecutable(); }

QProcess* make(QObject* owner)
{
    auto* process = new QProcess(owner);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return process;
}

void end(QProcess* process)
{
    if (!process) return;
    // Cuts the owner's handlers first, before the deleteLater connection below is made.
    process->disconnect();
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Left with its owner, the process could be deleted while still running, and QProcess's
    // destructor blocks until the process has exited.
    process->setParent(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

}  // namespace orvo::player_process
