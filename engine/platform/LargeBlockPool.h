#pragma once
// SDL's memory with its large blocks kept for reuse. SDL's software renderer makes a surface for
// every scaled, blended, rotated or flipped copy and frees it at once; with glibc's mmap threshold
// fixed (app/main.cpp) each such surface was mapped, faulted in page by page while it was zeroed
// and unmapped again, several times a frame. Blocks of LARGE_BYTES or more freed through the pool
// wait in it for the next request of about their size; the ones not asked for within IDLE_MS go
// back to the system, so a burst of copies does not keep its memory once it is over. Only the
// thread that installed the pool (the one that draws) keeps blocks: the picture worker's
// rasterising scratch goes back at once.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class LargeBlockPool {
public:
    static constexpr size_t LARGE_BYTES = 128 * 1024;
    // A free block serves a request of at least this share of its size: its pages are in memory
    // already, so a larger block costs nothing more while it is lent.
    static constexpr double LEAST_USE = 0.25;
    // Free blocks kept in all, and how long an unused one stays.
    static constexpr size_t MAX_KEPT_BYTES = 6u * 1024 * 1024;
    static constexpr double IDLE_MS = 100;

    void* Malloc(size_t bytes);
    void* Calloc(size_t count, size_t size);
    void* Realloc(void* block, size_t bytes);
    void Free(void* block);
    // Returns the free blocks unused for IDLE_MS (`nowMs` on the steady clock; -1: now).
    void ReleaseIdle(double nowMs = -1);
    // Returns every free block.
    void ReleaseAll();

    size_t keptBytes() const;
    // Large requests served from a kept block, and by the system.
    int64_t reused() const;
    int64_t allocated() const;

    // Makes SDL (and SDL_image, SDL_ttf, SDL_mixer) allocate through the shared pool; before
    // SDL allocates anything. False where the pool cannot work (no glibc, or SDL refused).
    static bool InstallForSdl();
    // The pool SDL allocates through (installed or not).
    static LargeBlockPool& Shared();

private:
    struct Kept {
        void* block;
        size_t bytes;
        double freedMs;
    };
    void ReleaseLocked(double nowMs);
    mutable std::mutex _mutex;
    std::vector<Kept> _kept;
    size_t _keptBytes = 0;
    // The thread whose blocks are kept (any, before InstallForSdl).
    std::thread::id _keeper;
    int64_t _reused = 0, _allocated = 0;
};

}  // namespace engine
