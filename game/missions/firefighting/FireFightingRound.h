#pragma once
// FireFightingRound: the bookkeeping a fire-fighting action shares, whoever holds the water:
// the fires flare up and share the drops of the mission's spraying time, the drops that land
// douse the fire they hit, the spray runs (with its hose loop) only while asked, and the fires'
// burning loop plays while any of them burns.
//
//   _round.Begin(fires, water.Get(), missionDuration, [this] { OnFireOut(); });
//   _round.SetSpraying(engine::Input::touchCount() > 0);   // every frame while spraying
//   _round.UpdateBurningLoop(isActiveAndEnabled());          // after a fire went out, on enable
//   _round.Stop();                                           // on disable

#include <functional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class Fire;
class WaterController;

class FireFightingRound {
public:
    // Fires still burning.
    static int FiresLeft(const std::vector<engine::Ref<Fire>>& fires);

    // Starts the round: each fire takes its share of `missionDuration` seconds of drops and
    // flares up (FireBurningStart once when any burns); `onFireOut` follows each fire that goes
    // out; drops of `water` that land hit the first burning fire whose area holds them. Returns
    // the fires burning.
    int Begin(const std::vector<engine::Ref<Fire>>& fires, WaterController* water, float missionDuration, std::function<void()> onFireOut);
    // The fires the burning loop follows before the round begins (fires that burn already).
    void Track(const std::vector<engine::Ref<Fire>>& fires) { _fires = fires; }
    // Enables or disables the spray, with the hose loop.
    void SetSpraying(bool on);
    // Plays the burning loop while `active` and a fire burns, stops it otherwise.
    void UpdateBurningLoop(bool active);
    // Stops the spray and the burning loop.
    void Stop();

    bool spraying() const { return _spraying; }
    int firesLeft() const { return FiresLeft(_fires); }

private:
    std::vector<engine::Ref<Fire>> _fires;
    engine::Ref<WaterController> _water;
    std::vector<engine::Connection> _onFireOut;
    engine::Connection _onLanded;
    bool _spraying = false;
    bool _burningLoop = false;
};
