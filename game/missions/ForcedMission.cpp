/*
 * Empties both ids, after which active() is false.
 */
#include "game/missions/ForcedMission.h"

void ForcedMission::Clear() {
    sceneId.clear();
    locationId.clear();
}
