#pragma once
// Random: the game's one shared generator, seeded from the clock unless a seed is given (the
// driver's --seed, tests). Floats are drawn with both bounds included; integers include the
// lower bound and exclude the upper one. Other generators are made here too so that a seeded
// run stays reproducible.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);

    // The shared generator.
    static Random& Shared();
    // Reseeds the shared generator; later Create* calls derive their seeds from it.
    static void SeedShared(uint64_t seed);
    // A fresh generator seeded from the clock (from the shared seed in a seeded run).
    static Random CreateFromClock();
    static Random CreateWithSeed(uint64_t seed);
    static bool IsSeeded();
    // The seed last given to SeedShared (0 in a run seeded from the clock).
    static uint64_t SharedSeed();

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // Uniform in [0, 1], both bounds included.
    float Value();
    // Uniform in [min, max], both bounds included.
    float Range(float min, float max);
    // Uniform in [min, max): `max` excluded; returns `min` when max <= min.
    int Range(int min, int max);

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

}  // namespace engine
