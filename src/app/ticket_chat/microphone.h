#pragma once

namespace orvo {

// What the composer's microphone button offers: the recorder is still getting ready (its
// plug-in loading, the sound system answering), it records, or there is no microphone to record
// with (a press then does nothing).
enum class Microphone { gettingReady, ready, none };

}  // namespace orvo
