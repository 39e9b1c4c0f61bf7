#pragma once

namespace orvo::standin {

class StandInBackend;

// The account endpoints besides sign-in: access requests, passwords, profile, deleting the own
// account, the user administration under /api/auth/users, push registration and the version.
class AccountEndpoints
{
public:
    static void install(StandInBackend& backend);
};

} // namespace orvo::standin
