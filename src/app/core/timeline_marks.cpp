/*
 * Keeps the sink in one atomic pointer; a thread that loads it also sees what was written before
 * it was stored.
 */
#include "core/timeline_marks.h"

#include <atomic>

namespace orvo::timeline {
namespace {
std::atomic<Sink> current{nullptr};
}  // namespace

void setSink(Sink sink) { current.store(sink, std::memory_order_release); }

Sink sink() { return current.load(std::memory_order_acquire); }

}  // namespace orvo::timeline
