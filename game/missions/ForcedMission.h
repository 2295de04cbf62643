#pragma once
// ForcedMission (development): a mission scene and a destination that the next mission choices
// take, set by the driver's "force-mission" command. With both ids empty the normal rules hold.
// A forced scene is taken as if it were first in `Mission::suggestedSceneIds` (whatever its
// vehicle; the real queue waits behind it); a forced destination is taken in any mission scene
// that has it. An id that names nothing is logged as a warning and the normal choice stands.

#include <string>

class ForcedMission {
public:
    // Id of the mission scene to play ("heli_city"); empty: the normal choice.
    std::string sceneId;
    // Id of the destination to play in it ("bike_accident"); empty: the normal choice.
    std::string locationId;

    // True while a scene or a destination is forced.
    bool active() const { return !sceneId.empty() || !locationId.empty(); }
    // Back to the normal rules.
    void Clear();
};
