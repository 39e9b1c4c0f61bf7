#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

#include <chrono>
#include <optional>

namespace orvo::host {

// Hands a file path or an address to the desktop's launcher (xdg-open, or gio where xdg-utils is
// missing) as one argument, and waits for its verdict without holding the window's thread. nullopt
// once it is handed over: the launcher ended well, or, when a `handOver` time is given, is still
// running after it (it started a program in the foreground). Without one, the launcher's own exit
// is its verdict however long it takes (a busy desktop may refuse after several seconds).
// Otherwise the launcher's own message, or what its exit code means. No launcher installed: the
// text says so, and `fallback` (the toolkit's desktop services) is tried first when given.
QCoro::Task<std::optional<QString>> launchWithDesktop(QString target, std::optional<std::chrono::milliseconds> handOver,
                                                      std::function<bool()> fallback = {});

}  // namespace orvo::host
