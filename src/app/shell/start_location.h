#pragma once

#include <QString>
#include <QStringList>

namespace orvo {

// Where the window opens, taken from the command line: `--open <path>` or `--open=<path>`, e.g.
// `Orvo_Desk --open /kiosk/AUDITORIO` on a lobby machine. Only an address of this program counts
// (a path beginning with one "/"); the redirects judge it like any other address, so a signed-out
// window still opens on the intro and an account sees only what it may.
struct StartLocation {
    QString location;  // "/" when none was asked for (or the one asked for was refused)
    QString error;     // why the asked address was refused; empty when it was taken or none was asked
    enum class Refusal { none, noAddress, tooLong, notOurs } refusal = Refusal::none;
    qsizetype givenLength = 0;  // of a refused address that was too long

    static constexpr qsizetype kMaxLength = 2048;  // the longest address taken

    static StartLocation fromArguments(const QStringList& arguments);
    // What the window says about a refused address, in the chosen language; empty when none was refused.
    QString notice() const;
};

}  // namespace orvo
