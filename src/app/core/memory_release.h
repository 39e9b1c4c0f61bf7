#pragma once

// Gives memory the client no longer uses back to the system. After a large reply has been read and
// decoded, or a user signed out, the allocator keeps the freed pages for itself (on the window's
// thread and on every worker that decoded): the process would go on holding its peak. A release
// runs on a worker shortly after it is asked for (the asks that come before it runs join it, so a
// stream of asks gives one release every second and a half), so the window's thread never waits
// on it. Every thread allocates from one shared heap (set as the program loads), so that a release
// also reaches what workers freed.
namespace orvo::memory {

// Asks for a release about a second and a half from now (from the window's thread; elsewhere it
// does nothing).
void releaseSoon();
// How many releases have run (tests).
int releasesDone();

}  // namespace orvo::memory
