#pragma once
// MiniGameMusic: starts the mini-game loop MusicMinigames when its scene starts (after the
// frame's mediator has stopped the house music). One in every mini-game scene.

#include "engine/core/Component.h"
#include "game/audio/AudioId.h"

class MiniGameMusic : public engine::Component {
public:
    AudioId music = AudioId::MusicMinigames;

    void Start() override;
    const char* TypeName() const override { return "MiniGameMusic"; }
};
