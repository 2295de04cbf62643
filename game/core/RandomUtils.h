#pragma once
// RandomUtils: small draws from the game's shared generator (engine::Random::Shared()).

class RandomUtils {
public:
    // True or false with equal chance.
    static bool TrueOrFalse();
};
