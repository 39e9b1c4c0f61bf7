#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QIODevice;

namespace orvo::voice_note_length {

// How long the sound of a recorded voice note (AAC in an MPEG-4 file) lasts, in milliseconds, read
// from the file's boxes: the sound track's length as its media header gives it. None when the file
// holds no sound a player can read: no movie box, no sound track, a time scale of 0, no AAC sample
// description, no samples, or no media data. Reads the box headers and the movie box only (at most
// kMaxMovieBytes of it), whatever the file's size.
std::optional<qint64> ofFile(const QString& path);
std::optional<qint64> of(QIODevice& file);

inline constexpr qint64 kMaxMovieBytes = 8 * 1024 * 1024;

// Whether a note of `lengthMs` holds what was heard for `heldMs` (the time the sound was being
// captured while the button was held): not much less of it.
bool holdsWhatWasHeld(qint64 lengthMs, qint64 heldMs);

}  // namespace orvo::voice_note_length
