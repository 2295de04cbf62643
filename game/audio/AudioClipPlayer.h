#pragma once
// AudioClipPlayer: plays a clip once when its object starts.

#include <memory>

#include "engine/core/Component.h"
#include "game/audio/AudioLibrary.h"

namespace engine {
class AudioClip;
}

class AudioClipPlayer : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> clip;
    float volume = AudioLibrary::PLAYBACK_VOLUME;
    bool playOnStart = false;

    void Play();
    void Start() override;
    const char* TypeName() const override { return "AudioClipPlayer"; }
};
