#pragma once
// ExtinguishFireMissionLocation: a destination where fires burn. The vehicle drives there
// slowly and stops; the fires flare up and a paramedic runs out with the hose; then the child
// holds a finger anywhere on the screen and water sprays from the hose's nozzle to the finger.
// The fires go out one by one; when the last is out the paramedic cheers, runs back and the
// vehicle drives off. A child who does not touch for HINT_DELAY seconds is shown a hand over
// a burning fire.
//
// The action takes as long as the child needs: between them the fires take about the mission
// duration of spraying (each its share of the drops).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/missions/firefighting/FireFightingRound.h"
#include "game/missions/locations/MissionLocation.h"

namespace engine {
class Object;
}
class Fire;
class MissionVehicleController;
class ParamedicAnimationView;
class TouchFollower;
class WaterController;

class ExtinguishFireMissionLocation : public MissionLocation {
public:
#define EXTINGUISH_FIRE_STATE_VALUES(X) X(Waiting, 0) X(Arrived, 1) X(Spraying, 2) X(Finishing, 3) X(Finished, 4)
    enum class Phase : int32_t { EXTINGUISH_FIRE_STATE_VALUES(RH_ENUM_VALUE) };

    static constexpr const char* SHOOT_ANIMATION = "shoot";
    static constexpr const char* CHEER_ANIMATION = "cheer";
    // Seconds of the paramedic's run out (then the hose is ready) and back.
    static constexpr float PARAMEDICS_MOVE_DURATION = 2.0f;
    // Seconds without a finger before the hint shows.
    static constexpr float HINT_DELAY = 3.0f;
    // Seconds the paramedic cheers when the last fire is out.
    static constexpr float CHEER_DURATION = 1.6f;

    engine::Ref<MissionVehicleController> vehicle;
    engine::Ref<ParamedicAnimationView> paramedics;
    // The spray; enabled only while the child holds a finger down.
    engine::Ref<WaterController> water;
    // The world point under the finger, anywhere on the screen.
    engine::Ref<TouchFollower> touchFollower;
    // The fires of the location, in the order the hint points at them.
    std::vector<engine::Ref<Fire>> fires;
    // The hand that shows the child what to do; placed over a burning fire.
    engine::Ref<engine::Object> hint;

    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;

    Phase phase() const { return _phase; }
    bool spraying() const { return _round.spraying(); }
    int firesLeft() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "ExtinguishFireMissionLocation"; }

private:
    engine::Routine ReadyHose();
    engine::Routine Finish();
    void OnFireOut();
    void ShowHint(bool show);
    void PlayParamedic(const char* animation);

    Phase _phase = Phase::Waiting;
    float _idle = 0;
    FireFightingRound _round;
};

RH_ENUM_FUNCTIONS(ExtinguishFireMissionLocation::Phase)
