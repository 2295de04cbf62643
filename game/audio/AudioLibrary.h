#pragma once
// AudioLibrary: the authored table from sound ids to recorded clips. Several items may share an
// id and localization: they are variants, one picked at random per play. When created, a library
// takes over the items of its sub-libraries that it does not hold yet, in their order.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"
#include "game/audio/AudioLocalizationId.h"

namespace engine {
class AudioClip;
}

class AudioLibrary : public engine::Component {
public:
    // The volume every recording plays at: the files carry the balance of the loudness plan
    // (data/audio/loudness.json: music, effects, loops and alarms by kind), and the 6 dB under
    // full scale leave room for an effect over the music.
    static constexpr float PLAYBACK_VOLUME = 0.5f;

    struct Item {
        AudioId id = AudioId::None;
        std::shared_ptr<engine::AudioClip> clip;  // null: plays nothing
        float volume = 1.0f;
        AudioLocalizationId localization = AudioLocalizationId::None;
    };

    std::vector<std::shared_ptr<Item>> items;
    std::vector<engine::Ref<AudioLibrary>> subLibraries;

    void Awake() override;
    const char* TypeName() const override { return "AudioLibrary"; }
};
