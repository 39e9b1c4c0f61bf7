#pragma once

namespace orvo::standin {

class StandInBackend;

// What the venue's screens use besides the agenda: the watch pairing (a watch asks for a code and
// polls with it and its secret; a signed-in user approves the code; the watch then receives a
// session of that user) and the launch film at /uploads/orvo-launch.mp4.
class DisplayEndpoints
{
public:
    static constexpr int kCodeValidityMs = 300'000;
    static void install(StandInBackend& backend);
};

} // namespace orvo::standin
