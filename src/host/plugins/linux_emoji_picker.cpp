#include "linux_emoji_picker.h"

namespace orvo::host {



}  // namespace orvo::host
