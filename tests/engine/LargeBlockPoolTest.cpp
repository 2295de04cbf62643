// SDL's large blocks kept for reuse: a freed block serves the next request of about its size,
// zeroed when asked, its contents kept when it grows; unused blocks go back after a while.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/platform/LargeBlockPool.h"

#if defined(__GLIBC__)

using engine::LargeBlockPool;

namespace {
constexpr size_t MB = 1024 * 1024;
}

TEST(LargeBlockPoolTest, AFreedBlockServesTheNextRequestOfAboutItsSize) {
    LargeBlockPool pool;
    struct Case {
        size_t first, second;
        bool reused;
    } cases[] = {
        {2 * MB, 2 * MB, true},          // the same size, as a scratch surface of the next frame
        {2 * MB, MB, true},              // smaller, within the share a block may serve
        {2 * MB, 3 * MB, false},         // larger: a new block
        {4 * MB, MB / 2, false},         // far smaller: not worth holding the large one
        {64 * 1024, 64 * 1024, false},   // small blocks are the allocator's own
    };
    for (const Case& c : cases) {
        void* a = pool.Malloc(c.first);
        std::memset(a, 1, c.first);
        pool.Free(a);
        const int64_t reusedBefore = pool.reused();
        void* b = pool.Malloc(c.second);
        EXPECT_EQ(pool.reused() - reusedBefore, c.reused ? 1 : 0) << c.first << " then " << c.second;
        if (c.reused) {
            EXPECT_EQ(b, a);
        }
        pool.Free(b);
        pool.ReleaseAll();
        EXPECT_EQ(pool.keptBytes(), 0u);
    }
}

TEST(LargeBlockPoolTest, ReusedBlocksAreZeroedOrKeepTheirContents) {
    LargeBlockPool pool;
    auto* a = static_cast<unsigned char*>(pool.Malloc(MB));
    std::memset(a, 0xab, MB);
    pool.Free(a);
    auto* zeroed = static_cast<unsigned char*>(pool.Calloc(MB / 4, 4));
    ASSERT_EQ(zeroed, a);
    EXPECT_EQ(zeroed[0], 0);
    EXPECT_EQ(zeroed[MB - 1], 0);
    zeroed[0] = 7;
    zeroed[MB - 1] = 9;
    auto* grown = static_cast<unsigned char*>(pool.Realloc(zeroed, 3 * MB));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[0], 7);
    EXPECT_EQ(grown[MB - 1], 9);
    pool.Free(grown);
    EXPECT_EQ(pool.Calloc(SIZE_MAX / 2, 4), nullptr);  // an overflowing size is refused
    pool.ReleaseAll();
}

TEST(LargeBlockPoolTest, UnusedBlocksGoBackAndTheKeptTotalIsBounded) {
    LargeBlockPool pool;
    pool.Free(pool.Malloc(2 * MB));
    EXPECT_GE(pool.keptBytes(), 2 * MB);
    pool.ReleaseIdle();  // just freed: stays
    EXPECT_GE(pool.keptBytes(), 2 * MB);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(LargeBlockPool::IDLE_MS) + 50));
    pool.ReleaseIdle();
    EXPECT_EQ(pool.keptBytes(), 0u);
    // Freed together, more than the bound: the oldest go.
    void* blocks[8];
    for (void*& b : blocks) b = pool.Malloc(2 * MB);
    for (void* b : blocks) pool.Free(b);
    EXPECT_LE(pool.keptBytes(), LargeBlockPool::MAX_KEPT_BYTES);
    EXPECT_GT(pool.keptBytes(), 0u);
    pool.ReleaseAll();
}

#endif
