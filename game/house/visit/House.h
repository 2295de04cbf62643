#pragma once
// House: the house's shared state for the whole run: the phase of the current visit, the radio
// music and the sky. Not saved; every change of `state` but the step to TransitionToMission is
// followed by HOUSE_STATE_UPDATED.

#include <cstdint>
#include <string>

#include "game/audio/AudioId.h"
#include "game/core/EnumExtensions.h"
#include "game/house/visit/HouseTypes.h"

class House {
public:
    // The phase of a visit; the numbers are fixed.
#define HOUSE_STATE_VALUES(X)                                                                          \
    X(None, 0) X(HiddenObject, 1) X(AlertAccepted, 2) X(ReadyForMissionLaunch, 3) X(TransitionToMission, 4) \
        X(TransitionToHome, 5) X(TutorialNonInteractive, 6)
    enum class State : int32_t { HOUSE_STATE_VALUES(RH_ENUM_VALUE) };

    State state = State::None;
    // The radio's music; kept across visits.
    AudioId currentBackgroundMusic = AudioId::MusicHouse01;
    // The sky of the current visit.
    SkyBackgroundId currentSkyBackground = SkyBackgroundId::Blue;

    // Starts the hidden-object phase of a visit.
    void Reset() { state = State::HiddenObject; }
};

RH_ENUM_FUNCTIONS(House::State)
