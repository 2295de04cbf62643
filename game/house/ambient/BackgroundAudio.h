#pragma once
// BackgroundAudio: the sounds of a place, now and then. From its start, round after round: wait
// a whole number of seconds from minWaitingTime up to but excluding maxWaitingTime, then play
// one of `backgroundSounds`, picked uniformly, as an effect. An empty list plays nothing; the
// rounds end with the object. Inside an AreaAudibility the sound is as loud as the area is
// heard (silent while it is off screen).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioId.h"

class BackgroundAudio : public engine::Component {
public:
    int minWaitingTime = 5;
    int maxWaitingTime = 10;
    std::vector<AudioId> backgroundSounds;

    int waiting() const { return _waiting; }
    int plays() const { return _plays; }
    // The volume scale of the last sound (0: its area was out of view).
    float heard() const { return _heard; }

    void Start() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "BackgroundAudio"; }

private:
    engine::Routine Loop();

    int _waiting = 0;
    float _left = 0;
    int _plays = 0;
    int _lastIndex = -1;
    float _heard = 0;
};
