#pragma once
// AudioIdPlayer: plays a sound id when its object starts or is enabled, as a loop or once; a
// loop stops when the object is disabled.

#include "engine/core/Component.h"
#include "game/audio/AudioId.h"

class AudioIdPlayer : public engine::Component {
public:
    AudioId audioId = AudioId::None;
    bool playOnStart = false;
    bool playOnEnable = false;
    bool loop = false;

    void Play();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AudioIdPlayer"; }
};
