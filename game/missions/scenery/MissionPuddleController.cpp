/*
 * Turns a wheel contact into a sound and a pooled splash, then hands the splash back after a delay
 * or when the puddle is disabled. Each splash has an entry in _splashes under its own number, and
 * whichever path removes that entry returns the instance. Timers carry the number rather than a
 * pointer, since the pool can reuse an instance.
 */
#include "game/missions/scenery/MissionPuddleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/missions/vehicles/TruckController.h"
#include "game/missions/vehicles/VehicleSounds.h"

void MissionPuddleController::OnCollision(engine::Object* other) {
    if (!other || !other->GetComponent<TruckWheel>()) return;
    engine::Log::Info("[MissionPuddleController::OnCollision] Triggering puddle");
    // Played before the pool is consulted, so a contact without an available splash is still
    // heard.
    VehicleSounds::PlayEffect(sound);

    Quillmoss::Shared::Pool::PrefabInstancePool* splashes = pool.Get();
    if (!splashes) return;
    engine::Object* instance = splashes->Get();
    if (!instance) return;
    instance->SetParent(object());
    instance->transform.SetLocalPosition({0, 0, 0});
    instance->transform.SetLocalScale({1, 1, 1});
    instance->SetActive(true);
    const uint64_t showing = ++_showings;
    // The entry exists before the routine starts, so the routine can find it by number. The handle
    // is filled in afterwards by a fresh search, which tolerates the list having changed.
    _splashes.push_back({showing, engine::Ref<engine::Object>(instance), {}});
    engine::RoutineHandle routine = StartRoutine(ReturnSplashDelayed(showing));
    for (Splash& s : _splashes)
        if (s.showing == showing) s.routine = routine;
}

engine::Routine MissionPuddleController::ReturnSplashDelayed(uint64_t showing) {
    co_await engine::WaitSeconds(SPLASH_DURATION);
    auto it = std::find_if(_splashes.begin(), _splashes.end(), [showing](const Splash& s) { return s.showing == showing; });
    if (it == _splashes.end()) co_return;  // given back already
    // Copied out first, as erasing the entry invalidates the iterator.
    engine::Ref<engine::Object> instance = it->instance;
    _splashes.erase(it);
    ReturnSplash(instance.Get());
}

void MissionPuddleController::ReturnSplash(engine::Object* instance) {
    if (!instance || instance->IsDestroying()) return;
    instance->SetActive(false);
    if (Quillmoss::Shared::Pool::PrefabInstancePool* splashes = pool.Get()) splashes->Return(instance);
}

void MissionPuddleController::OnDisable() {
    // The list is emptied before any splash is returned, so these entries cannot be found a second
    // time. clear() gives the moved-from vector a known state.
    std::vector<Splash> running = std::move(_splashes);
    _splashes.clear();
    for (Splash& splash : running) {
        StopRoutine(splash.routine);
        ReturnSplash(splash.instance.Get());
    }
}

std::string MissionPuddleController::DebugText() const {
    return "splashes=" + std::to_string(_splashes.size());
}
