#pragma once

namespace orvo {

// Takes the keyboard focus away at the end of the current turn of the event loop: whatever was
// focused under a page, dialog, panel or sheet that just opened lets go of the keyboard.
void dropFocusSoon();

}  // namespace orvo
