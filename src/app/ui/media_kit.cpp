#include "ui/media_kit.h"

#include "platform/module_loader.h"

namespace orvo {

MediaPlayer::~MediaPlayer() = default;
MediaKit::~MediaKit() = default;

MediaKit* MediaKit::instance() { return platform::module<MediaKit>(QString::fromLatin1(kModule)); }

QCoro::Task<MediaKit*> MediaKit::instanceOffThread() { return platform::moduleOffThread<MediaKit>(QString::fromLatin1(kModule)); }

}  // namespace orvo
