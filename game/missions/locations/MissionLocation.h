#pragma once
// MissionLocation: one destination of a mission scene. It tells when the vehicle first touches
// it, and plays the action there. This plain location does nothing on arrival and ends its
// action at once; the locations with their own action derive from it.
//
// MissionLocationsController: the list of a scene's locations.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"
#include "game/core/MissionLocationData.h"

class CameraNode;
class SceneryElement;

class MissionLocation : public engine::Component {
public:
#define MISSION_LOCATION_STATE_VALUES(X) X(None, 0) X(LocationReached, 1)
    enum class State : int32_t { MISSION_LOCATION_STATE_VALUES(RH_ENUM_VALUE) };

    // Raised on the first contact of the vehicle.
    engine::Signal<> onLocationReached;
    // Raised when the action is over.
    engine::Signal<> onMissionFinished;

    // Unique within the scene.
    std::string id;
    MissionTypeId type = MissionTypeId::None;
    // The piece of scenery that carries the location and scrolls in at the end of the travel.
    engine::Ref<SceneryElement> scenery;
    // Where the camera goes on arrival, and when the action is over.
    engine::Ref<CameraNode> cameraNode;
    engine::Ref<CameraNode> celebrationCameraNode;

    State state() const { return _state; }

    // Called when the vehicle touches the location; only the first call counts.
    void OnCollision();

    virtual void SetUpCharacterSkins(const std::vector<CharacterSkinData>& skins);
    virtual void OnArrivedAtMissionLocation();
    virtual void StartDrive();
    // The plain location ends its action at once.
    virtual void StartMission(float missionDuration);
    virtual MissionLocationData ToData() const;

    std::string DebugText() const override;
    const char* TypeName() const override { return "MissionLocation"; }

private:
    State _state = State::None;
};

RH_ENUM_FUNCTIONS(MissionLocation::State)

class MissionLocationsController : public engine::Component {
public:
    std::vector<engine::Ref<MissionLocation>> locations;
    const char* TypeName() const override { return "MissionLocationsController"; }
};
