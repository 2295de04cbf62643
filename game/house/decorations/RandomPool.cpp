#include "game/house/decorations/RandomPool.h"

#include "engine/core/Random.h"

int RandomPool::Take(int count) {
    if (count <= 0) return -1;
    if (count != _count) {
        _pool.clear();
        _count = count;
    }
    // A refill brings back the index drawn last, so with a count of 3 the draws 2, 0, 1 can be
    // followed by 1.
    if (_pool.empty())
        for (int i = 0; i < count; ++i) _pool.push_back(i);
    const int at = engine::Random::Shared().Range(0, static_cast<int>(_pool.size()));
    const int index = _pool[at];
    _pool.erase(_pool.begin() + at);
    return index;
}
