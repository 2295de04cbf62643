#pragma once
// ProgressMarkerId: the markers of steps the player has done; a marker is present in
// UserState::progressMarker once its step is done.

struct ProgressMarkerId {
    // The home screen was visited once.
    static constexpr const char* HOME_SCREEN_VISITED = "prhmvst";
    // The house tutorial was played to its end.
    static constexpr const char* HOUSE_TUTORIAL_FINISHED = "tuth0f";
    // The zoom-out hint was shown on the first zoom into a room.
    static constexpr const char* ZOOM_OUT_TUTORIAL_FINISHED = "tutz0f";
    // The house button of a mission was introduced.
    static constexpr const char* TUTORIAL_MISSION_HOUSE_BUTTON = "tutm0h";
    // The desert mission was queued for the player once.
    static constexpr const char* DESERT_MISSION_PLAYED = "dmp01";
};
