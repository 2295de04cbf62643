/*
 * Runs the rescue as a routine: start the staggered jumps, wait out the last one, mark the animals
 * safe, then celebrate and wait again.
 */
#include "game/missions/locations/HeliFireFightingTreeMissionLocation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

engine::Routine HeliFireFightingTreeMissionLocation::Rescue() {
    PlayOnlookers(CHEER_ANIMATION);
    // Pairs by index up to the shorter list, so a surplus animal or landing is ignored.
    size_t count = std::min(animals.size(), animalLandings.size());
    engine::Vec3 centre{0, 0, 0};
    _jumps.clear();
    for (size_t i = 0; i < count; ++i) {
        engine::Object* animal = animals[i].Get();
        engine::Object* landing = animalLandings[i].Get();
        if (!animal || !landing) continue;
        engine::Vec3 end = landing->transform.position();
        centre = centre + end;
        _jumps.push_back(engine::Tweens::Jump(animal, end, JUMP_POWER, JUMP_COUNT, JUMP_DURATION).SetDelay(JUMP_STAGGER * static_cast<float>(i)));
    }
    // Covers the last jump's delay plus its duration: three animals wait 1.4 + 0.35 * 2 = 2.1
    // seconds. The count check also keeps count - 1 from wrapping around at zero.
    if (count > 0) co_await engine::WaitSeconds(JUMP_DURATION + JUMP_STAGGER * static_cast<float>(count - 1));

    _personSaved = true;
    engine::Log::Info("[HeliFireFightingTreeMissionLocation::Rescue] Animals safe id={0} animals={1}", id, count);
    // References are resolved again because an animal may have gone during the wait.
    for (size_t i = 0; i < count; ++i)
        if (engine::Object* animal = animals[i].Get()) engine::Tweens::PunchScale(animal, {0.2f, 0.2f, 0}, 0.6f);
    engine::Vec3 at = count > 0 ? centre * (1.0f / static_cast<float>(count)) : transform().position();
    Celebrate({at.x, at.y + 1.5f, at.z});
    co_await engine::WaitSeconds(CELEBRATION_DURATION);
}
