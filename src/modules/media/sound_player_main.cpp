// orvo-sound-player: plays one short sound for the client that started it (the logo film's reveal
// sound). It runs as a process of its own so that the media framework (its libraries and plug-ins,
// its threads, the sound server's connection) is loaded into it and not into the client, which
// keeps none of it after the few seconds the sound lasts.
//
//   orvo-sound-player URL
//
// It loads the sound and says "ready" (a line on standard output) once it can start at once, or
// "failed" when it cannot play it (this desktop has no media backend, or the sound cannot be read),
// and then ends. Lines on standard input: "play" plays it, "stop" ends the process. It ends when
// the sound has played, when its standard input closes (the client went away) or the client dies.
#include "player_child.h"

#include <QGuiApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSocketNotifier>
#include <QUrl>

#include <cstdio>
#include <utility>
#include <unistd.h>

namespace {

void say(const char* line)
{
    const QByteArray text = QByteArray(line) + '\n';
    if (!orvo::player_child::writeAll(text.constData(), text.size())) ::_exit(0);  // the client is gone
}

[[noreturn]] void fail(const QString& why)
{
    say("failed");
    std::fprintf(stderr, "orvo-sound-player: %s\n", qPrintable(why));
    ::_exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    // Goes with the client, however it ends.
    orvo::player_child::becomeTheClientsChild();
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: orvo-sound-player URL\n");
        return 64;
    }

    QMediaPlayer player;
    if (!player.isAvailable()) fail(QStringLiteral("this desktop has no media backend"));
    QAudioOutput output;
    player.setAudioOutput(&output);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &app, [](QMediaPlayer::Error error, const QString& text) {
        if (error != QMediaPlayer::NoError) fail(text);
    });
    bool ready = false;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &app, [&ready](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) fail(QStringLiteral("the sound cannot be read"));
        if (status == QMediaPlayer::EndOfMedia) ::_exit(0);
        if (status == QMediaPlayer::LoadedMedia && !std::exchange(ready, true)) say("ready");
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&pending, &player] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) ::_exit(0);  // the client closed its end
        pending.append(buffer, read);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "play") player.play();
            else if (line == "stop") ::_exit(0);
        }
        if (pending.size() > 64) ::_exit(64);  // not the client's
    });

    player.setSource(QUrl(arguments.at(1)));
    return app.exec();
}
