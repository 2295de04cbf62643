#pragma once
// RandomPool: draws entries of a list at random without repetition. Each draw takes a random
// index out of the pool; an empty pool is refilled with every index of the list. The side
// characters keep one pool for their idle and one for their touch animations.

#include <vector>

class RandomPool {
public:
    // A random index below `count` not drawn since the last refill; -1 when `count` is 0.
    // A change of `count` refills the pool.
    int Take(int count);
    // Indices left before the next refill.
    int left() const { return static_cast<int>(_pool.size()); }

private:
    std::vector<int> _pool;
    int _count = 0;
};
