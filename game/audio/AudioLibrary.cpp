/*
 * Merges sub-library items into this library on creation. Items are compared by pointer, so
 * equal-looking but separate items are all kept as variants.
 */
#include "game/audio/AudioLibrary.h"

#include <algorithm>

void AudioLibrary::Awake() {
    for (auto& ref : subLibraries) {
        AudioLibrary* sub = ref.Get();
        if (!sub) continue;
        for (auto& item : sub->items)
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
}
