#pragma once
// CycleThroughAudioLoopsController: a jukebox. One frame after it starts it plays the loop at
// the current index; NextState() stops it and plays the next one, round and round. The loop
// playing stops when the component is disabled (the scene left), so it does not sound on.
// Inside an AreaAudibility the loop follows the area's audibility as the camera moves.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioId.h"

class CycleThroughAudioLoopsController : public engine::Component {
public:
    std::vector<AudioId> audioLoops;

    void NextState();
    int currentIndex() const { return _currentIndex; }
    // The loop sounding now (None before the first frame or when stopped).
    AudioId playing() const { return _playing; }

    // The volume scale the loop plays at.
    float volume() const { return _volume; }

    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "CycleThroughAudioLoopsController"; }

private:
    engine::Routine StartLater();
    void PlayCurrent();
    void StopCurrent();

    void FollowAudibility();

    int _currentIndex = 0;
    AudioId _playing = AudioId::None;
    float _volume = 1;
    float _sinceLook = 0;
};
