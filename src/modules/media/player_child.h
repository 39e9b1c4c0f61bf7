#pragma once

// What the media players started by the client (orvo-film-player, orvo-sound-player) share: they
// live and die with the client, show nothing, and write to it through their standard output.
#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace orvo::player_child {

// Called first in main(): the process goes with the client however it ends, a closed pipe is a
// failed write (not a signal), and no display connection is made.
inline void becomeTheClientsChild()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Writes all of `data` to the client; false when the client is gone.
inline bool writeAll(const void* data, qint64 size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, at, size_t(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        size -= written;
    }
    return true;
}

}  // namespace orvo::player_child
