/*
 * Lends large heap blocks again in place of giving them back at once. Free puts a large block with
 * its time at the back of a list, Malloc takes a fitting one out, and Calloc and Realloc use these
 * two for large blocks. The memory itself comes from the C library's heap, so a kept block can go
 * to std::free at any time. The mutex guards the list, its byte total and the counters.
 */
#include "engine/platform/LargeBlockPool.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#define RH_BLOCK_SIZE_KNOWN 1
#endif

namespace engine {

namespace {

double NowMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Zero where the size cannot be learned, which counts as a small block, so Free and Realloc then
// pass it straight to the C library.
size_t BlockBytes(void* block) {
#ifdef RH_BLOCK_SIZE_KNOWN
    return malloc_usable_size(block);
#else
    (void)block;
    return 0;
#endif
}

}  // namespace

void* LargeBlockPool::Malloc(size_t bytes) {
    if (bytes < LARGE_BYTES || (_keeper != std::thread::id() && _keeper != std::this_thread::get_id())) return std::malloc(bytes);
    {
        std::lock_guard lock(_mutex);
        // The smallest kept block that fits and is not much larger.
        auto best = _kept.end();
        // A 200 KiB request may get a kept block of 300 KiB but not one of 900 KiB, as a quarter
        // of that, 225 KiB, is more than was asked.
        for (auto it = _kept.begin(); it != _kept.end(); ++it)
            if (it->bytes >= bytes && it->bytes * LEAST_USE <= bytes && (best == _kept.end() || it->bytes < best->bytes)) best = it;
        if (best != _kept.end()) {
            void* block = best->block;
            _keptBytes -= best->bytes;
            _kept.erase(best);
            ++_reused;
            return block;
        }
        ++_allocated;
    }
    return std::malloc(bytes);
}

void* LargeBlockPool::Calloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const size_t bytes = count * size;
    if (bytes < LARGE_BYTES) return std::calloc(count, size);
    void* block = Malloc(bytes);
    // A reused block still holds its former contents.
    if (block) std::memset(block, 0, bytes);
    return block;
}

void* LargeBlockPool::Realloc(void* block, size_t bytes) {
    if (!block) return Malloc(bytes);
    const size_t had = BlockBytes(block);
    if (had < LARGE_BYTES) return std::realloc(block, bytes);
    // A 400 KiB block stays in place for requests from 100 to 400 KiB. Otherwise the contents
    // move, and the old block is freed only once the new one exists, so a failure leaves it valid.
    if (bytes <= had && bytes >= had * LEAST_USE) return block;
    void* moved = Malloc(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(had, bytes));
    Free(block);
    return moved;
}

void LargeBlockPool::Free(void* block) {
    if (!block) return;
    const size_t bytes = BlockBytes(block);
    // A block above MAX_KEPT_BYTES would push out all the others and then itself.
    if (bytes < LARGE_BYTES || bytes > MAX_KEPT_BYTES || (_keeper != std::thread::id() && _keeper != std::this_thread::get_id())) {
        std::free(block);
        return;
    }
    std::lock_guard lock(_mutex);
    const double now = NowMs();
    // Stamped under the lock and added at the back, so the list stays ordered by age, which
    // ReleaseLocked relies on.
    _kept.push_back({block, bytes, now});
    _keptBytes += bytes;
    ReleaseLocked(now);
}

// The caller holds the mutex, which is not recursive.
void LargeBlockPool::ReleaseLocked(double nowMs) {
    // Oldest first: the idle ones, then as many as keep the total within its bound.
    while (!_kept.empty() && (nowMs - _kept.front().freedMs > IDLE_MS || _keptBytes > MAX_KEPT_BYTES)) {
        std::free(_kept.front().block);
        _keptBytes -= _kept.front().bytes;
        _kept.erase(_kept.begin());
    }
}

void LargeBlockPool::ReleaseIdle(double nowMs) {
    std::lock_guard lock(_mutex);
    ReleaseLocked(nowMs < 0 ? NowMs() : nowMs);
}

void LargeBlockPool::ReleaseAll() {
    std::lock_guard lock(_mutex);
    for (const Kept& k : _kept) std::free(k.block);
    _kept.clear();
    _keptBytes = 0;
}

size_t LargeBlockPool::keptBytes() const {
    std::lock_guard lock(_mutex);
    return _keptBytes;
}

int64_t LargeBlockPool::reused() const {
    std::lock_guard lock(_mutex);
    return _reused;
}

int64_t LargeBlockPool::allocated() const {
    std::lock_guard lock(_mutex);
    return _allocated;
}

LargeBlockPool& LargeBlockPool::Shared() {
    // Never destroyed: SDL may free through it until the process ends.
    static auto* pool = new LargeBlockPool;
    return *pool;
}

bool LargeBlockPool::InstallForSdl() {
#ifdef RH_BLOCK_SIZE_KNOWN
    // Malloc and Free read this without the lock, so it is set before SDL gets the functions.
    Shared()._keeper = std::this_thread::get_id();
    return SDL_SetMemoryFunctions([](size_t bytes) { return Shared().Malloc(bytes); },
                                  [](size_t count, size_t size) { return Shared().Calloc(count, size); },
                                  [](void* block, size_t bytes) { return Shared().Realloc(block, bytes); },
                                  [](void* block) { Shared().Free(block); }) == 0;
#else
    return false;
#endif
}

}  // namespace engine
