#pragma once

class QThreadPool;

namespace orvo::platform {

// Work that blocks or takes long (loading a library, reading and decoding files and replies,
// ciphers) runs on this pool, never on Qt's global pool: Qt's painting splits large images
// across the global pool's threads and waits for them, so a frame would wait behind such work.
// The first time it is asked for, both pools start every thread (startThreadPools), before any
// work of ours has run on a worker.
QThreadPool& workerPool();

// Starts every thread of both pools at once, on the calling thread, and keeps them for the rest
// of the run; a caller that comes while another is starting them waits until they are all there.
// A thread made later waits for the dynamic loader while a worker loads a library (a tenth of a
// second and more for the media libraries), and the window's thread, which makes it, waits with
// it. So the pools are whole before anything loads a library on a worker: workerPool() starts
// them at its first use, while no worker has run anything yet, and a thread of our own that loads
// a library (the TLS library) starts them itself before it loads. The start makes none of them:
// what its first frame does not need waits for what needs it. Again is harmless.
void startThreadPools();

}  // namespace orvo::platform
