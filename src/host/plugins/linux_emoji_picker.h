#pragma once

#include "platform/emoji_picker.h"

namespace orvo::host {

// The desktop offers no emoji chooser of its own; the application draws its own picker.
class LinuxEmojiPicker : public platform::EmojiPicker {
    Q_OBJECT
public:
    bool isAvailable() const override { return false; }
};

}  // namespace orvo::host
