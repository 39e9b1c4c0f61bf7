#pragma once

class QThreadPool;

namespace orvo::platform {

// Work that blocks or takes long (loading a library, reading and decoding files and replies,
// ciphers) runs on this pool, never on Qt's global pool: Qt's painting splits large images
// across the global pool's threads and waits for them, so a frame would wait behind such work.
QThreadPool& workerPool();

// Starts every thread of both pools at once, on the window's thread, before anything loads a
// library on a worker, and keeps them for the rest of the run. A thread made later waits for the
// dynamic loader while a worker loads a library (a tenth of a second and more for the media
// libraries), and the window's thread, which makes it, waits with it. Again is harmless.
void startThreadPools();

}  // namespace orvo::platform
