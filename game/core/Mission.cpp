/*
 * Copies the ids of the recent locations into a new list, keeping order and duplicates.
 */
#include "game/core/Mission.h"

std::vector<std::string> Mission::recentLocationIds() const {
    std::vector<std::string> ids;
    ids.reserve(recentLocations.size());
    for (const MissionLocationData& location : recentLocations) ids.push_back(location.id);
    return ids;
}
