#pragma once

#include <QtGlobal>

namespace orvo::standin {

class StandInBackend;

// The two multipart uploads (avatar, attachment) and the files served back at their addresses.
class UploadEndpoints
{
public:
    static void install(StandInBackend& backend);

    static constexpr qsizetype MaxAvatarBytes = 5 * 1024 * 1024;
    static constexpr qsizetype MaxAttachmentBytes = 50 * 1024 * 1024;
};

} // namespace orvo::standin
