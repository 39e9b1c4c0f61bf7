#pragma once

namespace orvo::standin {

class StandInBackend;

// Endpoints outside /api that the shell's public pages read: GET /version (the landing page's
// footer), answered without a session.
class ShellEndpoints
{
public:
    static void install(StandInBackend& backend);
};

} // namespace orvo::standin
