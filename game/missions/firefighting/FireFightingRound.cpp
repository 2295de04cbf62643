/*
 * Ties a set of fires to one water source by signals: Begin sets what a drop takes off and
 * connects both sides, after which landed drops reach the fires, and fires that go out reach the
 * caller. _spraying and _burningLoop remember what is switched on, so repeated calls act on
 * changes only.
 */
#include "game/missions/firefighting/FireFightingRound.h"

#include <algorithm>

#include "game/missions/firefighting/Fire.h"
#include "game/missions/vehicles/VehicleSounds.h"
#include "game/missions/firefighting/WaterController.h"

int FireFightingRound::FiresLeft(const std::vector<engine::Ref<Fire>>& fires) {
    return static_cast<int>(std::count_if(fires.begin(), fires.end(), [](const engine::Ref<Fire>& f) { return f && f->burning(); }));
}

int FireFightingRound::Begin(const std::vector<engine::Ref<Fire>>& fires, WaterController* water, float missionDuration,
                             std::function<void()> onFireOut) {
    _fires = fires;
    _water = water;
    int count = FiresLeft(fires);
    float drops = water ? water->emissionRate * missionDuration : 0;
    for (const engine::Ref<Fire>& f : fires) {
        if (!f) continue;
        // Spreads the expected drops evenly: 30 a second for 10 seconds are 300, so with 3 fires
        // each hit takes 3 / 300 = 0.01 and each fire needs about 100 hits.
        if (drops > 0 && count > 0) f->damagePerHit = std::min(1.0f, static_cast<float>(count) / drops);
        f->FlareUp();
    }
    if (count > 0) VehicleSounds::PlayEffect(AudioId::FireBurningStart);
    _onFireOut.clear();
    for (const engine::Ref<Fire>& f : fires)
        if (f) _onFireOut.push_back(f->onExtinguished.Connect([onFireOut](Fire*) { onFireOut(); }));
    if (water) {
        _onLanded = water->onParticleLanded.Connect([this](engine::Vec2 point) {
            // The first fire to accept the drop uses it up; one that is out refuses it, so the
            // drop can still hit a fire later in the list.
            for (const engine::Ref<Fire>& f : _fires)
                if (f && f->Hit(point)) return;
        });
    }
    return count;
}

void FireFightingRound::SetSpraying(bool on) {
    if (_spraying == on) return;
    _spraying = on;
    if (WaterController* w = _water.Get()) w->SetEnabled(on);
    if (on)
        VehicleSounds::PlayLoop(AudioId::WaterHoseSpraying);
    else
        VehicleSounds::StopLoop(AudioId::WaterHoseSpraying);
}

void FireFightingRound::UpdateBurningLoop(bool active) {
    bool burning = active && firesLeft() > 0;
    if (burning == _burningLoop) return;
    _burningLoop = burning;
    if (burning)
        VehicleSounds::PlayLoop(AudioId::FireBurning);
    else
        VehicleSounds::StopLoop(AudioId::FireBurning);
}

void FireFightingRound::Stop() {
    SetSpraying(false);
    if (_burningLoop) VehicleSounds::StopLoop(AudioId::FireBurning);
    _burningLoop = false;
}
