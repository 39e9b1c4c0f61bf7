#pragma once

#include <QString>

class QObject;
class QProcess;

// The media players the client starts as processes of their own (orvo-film-player,
// orvo-sound-player, built beside the modules), so that the media framework never stays loaded in
// the client after a film or a sound.
namespace orvo::player_process {

// The player's path (beside the modules).
QString program(const QString& name);
// Whether the player is there to be started.
bool isAvailable(const QString& name);
// A process for a player, owned by `owner`; what the player writes to its error output goes to the
// client's.
QProcess* make(QObject* owner);
// Ends a player at once without waiting for it: the application reaps it once it has gone.
void end(QProcess* process);

}  // namespace orvo::player_process
