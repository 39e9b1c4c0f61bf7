#include "desktop_launcher.h"

#include <QCoro/QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace orvo::host {

namespace {

// How much of a launcher's error output is kept: its own message, not all a program it ran said.
constexpr qsizetype kKeptErrorBytes = 4096;

// What xdg-open's exit codes mean (its manual), for a launcher that says nothing itself.
QString exitMeaning(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Error in command line syntax");
    case 2: return QStringLiteral("The file does not exist");
    case 3: return QStringLiteral("A required tool could not be found");
    case 4: return QStringLiteral("The action failed");
    }
    return QStringLiteral("The launcher ended with code %1").arg(code);
}

}  // namespace

QCoro::Task<std::optional<QString>> launchWithDesktop(QString target, std::optional<std::chrono::milliseconds> handOver,
                                                      std::function<bool()> fallback)
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    QStringList arguments{target};
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("gio"));
        arguments.prepend(QStringLiteral("open"));
    }
    if (program.isEmpty()) {
        // No launcher of our own: the toolkit's desktop services are the last resort, and they
        // say only whether they started something.
        if (fallback && fallback()) co_return std::nullopt;
        co_return QStringLiteral("No program is installed to open files (xdg-open or gio)");
    }
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    // A program the launcher runs in the foreground may write for as long as it runs: its output
    // is not kept, and of its errors only the last lines, where the launcher's own message ends.
    process->setStandardOutputFile(QProcess::nullDevice());
    auto said = std::make_shared<QByteArray>();
    QProcess* reading = process.get();
    QObject::connect(reading, &QProcess::readyReadStandardError, reading, [reading, said] {
        said->append(reading->readAllStandardError());
        if (said->size() > kKeptErrorBytes) said->remove(0, said->size() - kKeptErrorBytes);
    });
    if (!co_await qCoro(process.get()).start()) co_return process->errorString();
    if (!co_await qCoro(process.get()).waitForFinished(handOver.value_or(std::chrono::milliseconds(-1)))) {
        // The launcher runs the program in the foreground: it is handed over, and the launcher
        // is let go once it ends.
        QProcess* running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        co_return std::nullopt;
    }
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) co_return std::nullopt;
    said->append(process->readAllStandardError());
    const QString message = QString::fromLocal8Bit(said->right(kKeptErrorBytes)).trimmed();
    if (!message.isEmpty()) co_return message;
    if (process->exitStatus() != QProcess::NormalExit) co_return process->errorString();
    co_return exitMeaning(process->exitCode());
}

}  // namespace orvo::host
