/*
 * Draws a new current set at random from the available items that are not in the recent history,
 * weighting each candidate by its room's collection level. The draw works on copies, so
 * availableItems stays intact. The old set is cleared first, so it is gone even when nothing can
 * be drawn.
 */
#include "game/hiddenobjects/items/InitializeNewItemSet.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Configuration.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"

InitializeNewItemSet::InitializeNewItemSet(mvc::Injector& injector)
    : hiddenObjects(injector.Get<HiddenObjects>()), configuration(injector.Get<Configuration>()), userState(injector.Get<UserState>()) {}

void InitializeNewItemSet::Execute() {
    engine::Log::Info("[InitializeNewItemSet::Execute] Initializing new item set");
    const Configuration::HiddenObject& config = configuration.hiddenObject;
    hiddenObjects.currentItems.clear();
    if (hiddenObjects.availableItems.empty()) {
        engine::Log::Warning("[InitializeNewItemSet::Execute] No items available, no set drawn");
        return;
    }

    const std::vector<std::string>& history = hiddenObjects.itemHistory;
    std::vector<HiddenObjects::Item> candidates;
    for (const HiddenObjects::Item& item : hiddenObjects.availableItems)
        if (std::find(history.begin(), history.end(), item.id) == history.end()) candidates.push_back(item);
    if (candidates.empty()) {
        engine::Log::Error("[InitializeNewItemSet::Execute] Failed to filter items with history. Using all items instead.");
        candidates = hiddenObjects.availableItems;
    }

    // A weight below 0 counts as 0: such an item is never drawn.
    std::vector<int> weights;
    weights.reserve(candidates.size());
    int total = 0;
    const std::vector<int32_t>& probabilities = config.drawProbabilities;
    for (const HiddenObjects::Item& item : candidates) {
        int weight = 0;
        if (!probabilities.empty()) {
            // Levels past the end of the list use its last entry: with 10, 5, 1, level 0 weighs 10
            // and level 3 weighs 1. An empty list leaves the weight at 0.
            size_t level = static_cast<size_t>(std::max(0, userState.GetCollectionUpgradeLevel(item.roomId)));
            weight = std::max(0, probabilities[std::min(level, probabilities.size() - 1)]);
        }
        weights.push_back(weight);
        total += weight;
    }

    int size = engine::Random::Shared().Range(config.amountItemsSpawnMin, config.amountItemsSpawnMax);
    engine::Random random = engine::Random::CreateFromClock();
    for (int n = 0; n < size && !candidates.empty(); ++n) {
        if (total <= 0) {
            engine::Log::Warning("[InitializeNewItemSet::Execute] The {0} remaining items all weigh 0, set ends at {1} items", candidates.size(),
                                 hiddenObjects.currentItems.size());
            break;
        }
        // Picks the first item whose running sum exceeds target: with weights 5, 0, 3, targets 0
        // to 4 pick the first and 5 to 7 the third. The target must stay below total, or the
        // search would run off the end.
        int target = random.Range(0, total);
        size_t drawn = 0;
        for (int sum = 0; drawn < candidates.size(); ++drawn) {
            sum += weights[drawn];
            if (sum > target) break;
        }
        hiddenObjects.currentItems.push_back(candidates[drawn]);
        // Total, candidates and weights shrink together, so the two lists keep matching indexes
        // and an entry is drawn at most once.
        total -= weights[drawn];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}
