#pragma once
// DecorationCharacterControllerWithAudio: a side character whose touch animations each come with
// a sound (a squeak, a splash), played as the animation starts.

#include <string>
#include <vector>

#include "game/audio/AudioId.h"
#include "game/house/decorations/DecorationCharacterController.h"

class DecorationCharacterControllerWithAudio : public DecorationCharacterController {
public:
    struct TouchAnimationSoundPair {
        std::string animationId;
        AudioId soundId = AudioId::None;
    };
    // Used instead of touchAnimationNames.
    std::vector<TouchAnimationSoundPair> touchAnimationSoundPairs;

    const char* TypeName() const override { return "DecorationCharacterControllerWithAudio"; }

protected:
    std::string NextTouchAnimation() override;
};
