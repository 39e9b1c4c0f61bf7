#pragma once

#include "session/auth_provider.h"

#include <QString>
#include <QStringList>

namespace orvo {

// Where voice notes are recorded: a folder of this program inside the temporary folder that only
// its owner may enter (0700), so that other accounts on the machine cannot read what was said.
// Inside it, a note that could not be sent belongs to one backend, one signed-in user of it and one
// ticket: each user of each backend has a folder of their own, named by a digest of the two (no
// text from outside names a place), holding a folder per ticket. Nobody else is offered it, and it
// goes when it is sent or when its user signs out.
namespace voice_note_folder {

// Whose notes: the backend they were recorded for (its origin) and the signed-in user's id.
struct Owner {
    QString origin;
    QString userId;
};
// The user `userId` of the backend this program talks to (no user: an owner that keeps nothing).
Owner ownerFor(const QString& userId);

// The folder, created (or its permissions mended) on first use; empty when it cannot be made
// private (a symbolic link in its place, another owner, no temporary folder). Notes kept in the
// layout of earlier versions, whose owner is unknown, are deleted the first time it is used.
QString path();
// A new recording's path for the owner's note about a ticket: "audio_" + epoch milliseconds +
// ".m4a" in that owner's folder of the ticket (never an existing file); empty without a user or
// without a private folder.
QString newRecordingPath(const Owner& owner, const QString& ticketId);
// The owner's recordings kept for a ticket (voice notes that could not be sent), oldest first.
QStringList keptRecordings(const Owner& owner, const QString& ticketId);
// Deletes a recording in the folder; a path outside it is left alone. Failures are ignored.
void remove(const QString& filePath);
// Deletes every note the owner kept, for every ticket.
void removeAll(const Owner& owner);
// What follows the session: a user who signs out (an expiry keeps them) leaves no note behind.
AuthProvider::SessionServices sessionServices();
// Test seam: another base folder (empty restores the system's temporary folder).
void setBaseForTesting(const QString& base);

}  // namespace voice_note_folder
}  // namespace orvo
