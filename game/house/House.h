#pragma once
// House: the house's shared state for the whole run: the phase of the current visit, the radio
// music and the sky. Not saved; every change of `state` but the step to TransitionToMission is
// followed by HOUSE_STATE_UPDATED.

#include <cstdint>
#include <string>

#include "game/audio/AudioId.h"
#include "game/core/EnumExtensions.h"
#include "game/house/HouseTypes.h"

class House {
public:
    // The phase of a visit; the numbers are fixed.
    enum class State : int32_t {
        None = 0,
        HiddenObject = 1,
        AlertAccepted = 2,
        ReadyForMissionLaunch = 3,
        TransitionToMission = 4,
        TransitionToHome = 5,
        TutorialNonInteractive = 6,
    };

    State state = State::None;
    // The radio's music; kept across visits.
    AudioId currentBackgroundMusic = AudioId::MusicHouse01;
    // The sky of the current visit.
    SkyBackgroundId currentSkyBackground = SkyBackgroundId::Blue;

    // Starts the hidden-object phase of a visit.
    void Reset() { state = State::HiddenObject; }
};

const EnumInfo& EnumInfoOf(House::State);
std::string EnumName(House::State value);
