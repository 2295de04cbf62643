#pragma once
// HeliFireFightingMissionLocation: a burning rooftop with a person waving for help. The
// helicopter flies there slowly and settles over the roof; the fires flare up, then the child
// holds a finger anywhere and water sprays from the nozzle under the helicopter to the finger,
// until the fires go out one by one (between them they take about the mission duration of
// spraying). The person cheers, a rope comes down from the helicopter, the person
// climbs up into it, hearts burst out, and the helicopter flies off. A child who does not touch
// the screen for HINT_DELAY seconds while fires burn sees the pointing hand over a fire.
//
// The tree in the park (HeliFireFightingTreeMissionLocation) plays the same fire fighting with
// its own rescue.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"
#include "game/missions/firefighting/FireFightingRound.h"
#include "game/missions/locations/MissionLocation.h"

namespace engine {
class Object;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine
class CharacterMovementPosition;
class Fire;
class Interpolation2D;
class MissionVehicleController;
class TouchFollower;
class WaterController;

class HeliFireFightingMissionLocation : public MissionLocation {
public:
#define HELI_FIRE_FIGHTING_STAGE_VALUES(X) X(None, 0) X(Flying, 1) X(Arrived, 2) X(Spraying, 3) X(Rescue, 4) X(Finished, 5)
    enum class Stage : int32_t { HELI_FIRE_FIGHTING_STAGE_VALUES(RH_ENUM_VALUE) };

    // Seconds without a finger on the screen, while fires burn, before the hand shows.
    static constexpr float HINT_DELAY = 3.0f;
    // The rescue from the roof: seconds of the cheer, of the rope coming down, of the climb
    // up into the helicopter and of the hearts before it flies off.
    static constexpr float CHEER_DURATION = 1.0f;
    static constexpr float ROPE_DOWN_DURATION = 1.0f;
    static constexpr float CLIMB_DURATION = 1.6f;
    static constexpr float CELEBRATION_DURATION = 1.2f;
    static constexpr const char* WAVE_ANIMATION = "wave";
    static constexpr const char* CHEER_ANIMATION = "cheer";
    static constexpr const char* CLIMB_ANIMATION = "climb";

    engine::Ref<MissionVehicleController> vehicle;
    // Where the helicopter settles at this destination; handed to it when the drive starts.
    engine::Ref<CharacterMovementPosition> missionPosition;
    // The spray from the nozzle under the helicopter; enabled only while a finger is down.
    engine::Ref<WaterController> water;
    // The world point under the finger, anywhere on the screen (active while spraying).
    engine::Ref<TouchFollower> touchFollower;
    // The fires, in the order the hint points at them.
    std::vector<engine::Ref<Fire>> fires;
    // The pointing hand shown over a fire (hidden until the hint).
    engine::Ref<engine::Object> hint;
    // How far above a fire's foot the hint's fingertip points.
    float hintLift = 0.6f;
    // The person waiting on the roof (waves, then cheers and climbs the rope).
    engine::Ref<engine::SkeletonAnimation> person;
    // The rope under the helicopter: its object sits at the hook, its local scale y is the
    // length in units of `ropeLength` (0 while it is wound up).
    engine::Ref<engine::Object> rope;
    float ropeLength = 1;
    // Height of the person's hands above the feet: where the rope ends and what climbs up to the hook.
    float personGrip = 1;
    // Onlookers who are scared while it burns and cheer when it is out.
    std::vector<engine::Ref<engine::SkeletonAnimation>> onlookers;
    // The hearts and stars that burst out when everybody is safe.
    engine::Ref<engine::ParticleSystem> celebration;
    // The field over the burning area the fires were sized by: at a fire's foot index 0 is its
    // size, index 1 the smoke that rises there (particles a second).
    engine::Ref<Interpolation2D> fireField;

    Stage stage() const { return _stage; }
    bool hintShown() const;
    bool personSaved() const { return _personSaved; }
    bool spraying() const { return _round.spraying(); }
    int firesLeft() const;

    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "HeliFireFightingMissionLocation"; }

protected:
    // After the last fire is out: who is saved, and how; raises nothing.
    virtual engine::Routine Rescue();
    // Sets the onlookers' animation, looping.
    void PlayOnlookers(const char* animation);
    // Pops the hearts out at the world point.
    void Celebrate(engine::Vec3 at);
    // The rescued are safe: the helicopter flies off and the mission is over.
    void Leave();

    bool _personSaved = false;

private:
    engine::Routine RescueAndLeave();
    void OnFireOut();
    void ShowHint(bool show);

    Stage _stage = Stage::None;
    float _idleTime = 0;
    FireFightingRound _round;
    engine::Tween _ropeTween, _climbTween;
};

RH_ENUM_FUNCTIONS(HeliFireFightingMissionLocation::Stage)
