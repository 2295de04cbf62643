#pragma once
// HeliFireFightingTreeMissionLocation: a tree on fire in the park. The helicopter puts the fire
// out as on a rooftop; then the cat family that sat in the crown hops down to the lawn one
// after another, the people in the park cheer, hearts burst over the tree and the helicopter
// flies off.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/missions/locations/HeliFireFightingMissionLocation.h"

class HeliFireFightingTreeMissionLocation : public HeliFireFightingMissionLocation {
public:
    // Each animal's way down: JUMP_COUNT hops of JUMP_POWER units over JUMP_DURATION seconds,
    // the next one starting JUMP_STAGGER seconds later.
    static constexpr float JUMP_DURATION = 1.4f;
    static constexpr int JUMP_COUNT = 2;
    static constexpr float JUMP_POWER = 0.7f;
    static constexpr float JUMP_STAGGER = 0.35f;

    // The animals in the tree, and where each lands (same order).
    std::vector<engine::Ref<engine::Object>> animals;
    std::vector<engine::Ref<engine::Object>> animalLandings;

    bool animalsSafe() const { return _personSaved; }
    const char* TypeName() const override { return "HeliFireFightingTreeMissionLocation"; }

protected:
    engine::Routine Rescue() override;

private:
    std::vector<engine::Tween> _jumps;
};
