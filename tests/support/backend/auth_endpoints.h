#pragma once

namespace orvo::standin {

class StandInBackend;

// The /api/auth endpoints: sign-in, session check, sign-out and role switch.
class AuthEndpoints
{
public:
    static void install(StandInBackend& backend);
};

} // namespace orvo::standin
