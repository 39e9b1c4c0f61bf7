#pragma once

namespace orvo::standin {

class StandInBackend;

// The pages anyone with a link may open, without a session: a visitor's badge record
// (/api/bookings/attendee/{code}, by attendee id or short code, and its image-rights consent) and
// an approved event's invitation (/api/public/event/{code}, by the event's public code or id).
class PublicEndpoints
{
public:
    static void install(StandInBackend& backend);
};

} // namespace orvo::standin
