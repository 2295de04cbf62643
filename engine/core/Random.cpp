/*
 * Produces pseudo-random numbers with PCG32: every draw goes through NextUInt, which advances the
 * state and scrambles the old one. The shared generator is built from the clock on first use, and
 * SeedShared reseeds it in place. The flag set there makes CreateFromClock take its seeds from the
 * shared generator instead of the clock.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
bool g_seeded = false;
uint64_t g_seed = 0;
uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()); }
}  // namespace

// PCG32 (O'Neill): small state, good statistics, fast.
Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to reach its full period; seed 5 gives 11.
    _inc = (seed << 1u) | 1u;
    NextUInt();
    _state += seed ^ 0x853c49e6748fea9bULL;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // For rot 0 the mask turns a shift by 32, which is undefined, into one by 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling removes the modulo bias.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With a span of 10 the limit is 4294967290; draws from there up would favour low remainders.
    uint32_t r;
    do r = NextUInt();
    while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

Random& Random::Shared() {
    static Random shared(ClockSeed());
    return shared;
}

void Random::SeedShared(uint64_t seed) {
    g_seeded = true;
    g_seed = seed;
    Shared().Seed(seed);
}

bool Random::IsSeeded() { return g_seeded; }

uint64_t Random::SharedSeed() { return g_seed; }

Random Random::CreateFromClock() {
    if (g_seeded) return Random((static_cast<uint64_t>(Shared().NextUInt()) << 32) | Shared().NextUInt());
    return Random(ClockSeed());
}

Random Random::CreateWithSeed(uint64_t seed) { return Random(seed); }

}  // namespace engine
