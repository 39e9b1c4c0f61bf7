#pragma once

#include <QString>
#include <QStringList>

namespace orvo {

// Where voice notes are recorded: a folder of this program inside the temporary folder that only
// its owner may enter (0700), so that other accounts on the machine cannot read what was said.
namespace voice_note_folder {

// The folder, created (or its permissions mended) on first use; empty when it cannot be made
// private (a symbolic link in its place, another owner, no temporary folder).
QString path();
// A new recording's path for a ticket: "audio_" + epoch milliseconds + ".m4a" in the ticket's own
// folder inside the private one (never an existing file); empty when there is no private folder.
QString newRecordingPath(const QString& ticketId);
// The recordings kept for a ticket (voice notes that could not be sent), oldest first.
QStringList keptRecordings(const QString& ticketId);
// Deletes a recording in the folder; a path outside it is left alone. Failures are ignored.
void remove(const QString& filePath);
// Test seam: another base folder (empty restores the system's temporary folder).
void setBaseForTesting(const QString& base);

}  // namespace voice_note_folder
}  // namespace orvo
