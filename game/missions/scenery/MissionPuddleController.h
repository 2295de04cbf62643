#pragma once
// MissionPuddleController: a puddle on the road that splashes under the truck's wheels. Wired to
// the Collision2DTrigger of the puddle's area: every contact of a body carrying a TruckWheel
// plays the wet sound and shows a splash from `pool` on the puddle for SPLASH_DURATION seconds;
// other bodies are ignored. Disabling the puddle stops its running splashes and gives them back
// to the pool, so no splash is left showing or lost to the pool. A splash goes back once, by the
// showing that holds it: a timer whose showing was already given back leaves the splash alone
// (the pool may have handed it out again).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioId.h"
#include "game/core/PrefabInstancePool.h"

namespace engine {
class Object;
}

class MissionPuddleController : public engine::Component {
public:
    // Seconds a splash shows before it goes back to the pool.
    static constexpr float SPLASH_DURATION = 1.5f;

    // The splashes, made before play and reused.
    engine::Ref<Quillmoss::Shared::Pool::PrefabInstancePool> pool;
    // The effect a wheel's contact plays.
    AudioId sound = AudioId::TruckPuddleWet;

    // Bound to the puddle's contact relay with the body that touched it.
    void OnCollision(engine::Object* other);
    // Splashes showing now.
    int runningSplashes() const { return static_cast<int>(_splashes.size()); }

    void OnDisable() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "MissionPuddleController"; }

private:
    struct Splash {
        uint64_t showing;  // this showing's number
        engine::Ref<engine::Object> instance;
        engine::RoutineHandle routine;
    };
    engine::Routine ReturnSplashDelayed(uint64_t showing);
    void ReturnSplash(engine::Object* instance);

    std::vector<Splash> _splashes;
    uint64_t _showings = 0;
};
