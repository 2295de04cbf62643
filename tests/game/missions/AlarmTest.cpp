// The alarm in the house on the real game: it starts when the drawn delay has run out, its
// points blink, the first point touched sends its vehicle out and a touch before the alarm or
// after the first one changes nothing; a popup holds the alarm back until it closes.
#include "AlarmFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/missions/alarm/AlertButtonAnimation.h"

namespace {

using State = AlertMediator::State;
// PathOf in the fixture compares names with this exact text and sends every other name to the
// helicopter's path, so a changed spelling here would quietly test the helicopter twice.
const char* const TRUCK = "AlarmPoint_Truck";
const char* const HELICOPTER = "AlarmPoint_Helicopter";

TEST_F(AlarmFixture, TheAlarmStartsFiveSecondsAfterTheHouseRegistersAndBothPointsBlink) {
    Counter alarms;
    // Counting begins before the house loads, so an alarm raised during the load would show up in
    // the zero check below.
    Count(EventId::ALERT_START_ALERT, alarms);
    OpenHouse();
    ASSERT_FALSE(HasFatalFailure());
    // The delay is drawn between a minimum and a maximum that AlarmData both sets to 5, which
    // makes the draw certain and lets the test count frames.
    EXPECT_TRUE(log.Contains("[HouseMediator::OnRegister] Setting hidden object game timeout to 5s"));
    for (const char* point : {TRUCK, HELICOPTER}) {
        // StateOf also answers Idle for a view without a mediator; the ReadyToTriggerMission check
        // after the alarm is what shows that one is attached.
        EXPECT_EQ(StateOf(point), State::Idle) << point;
        EXPECT_FALSE(LightOn(point)) << point;
        EXPECT_FALSE(TriggerOn(point)) << point;
    }
    EXPECT_EQ(View(TRUCK).roomId, "garage");
    EXPECT_EQ(View(HELICOPTER).roomId, "helipad");
    EXPECT_FALSE(ButtonShown());

    // 298 frames bring no alarm and the 299th does. With the last frame of the load, in which the
    // mediator registers, that makes 300 frames, or 5 s at 60 frames a second.
    runtime->StepFrames(5 * 60 - 2);
    EXPECT_EQ(alarms.count, 0);
    EXPECT_EQ(StateOf(TRUCK), State::Idle);
    runtime->StepFrames(1);
    EXPECT_EQ(alarms.count, 1);
    for (const char* point : {TRUCK, HELICOPTER}) {
        EXPECT_EQ(StateOf(point), State::ReadyToTriggerMission) << point;
        EXPECT_TRUE(LightOn(point)) << point;
        EXPECT_TRUE(TriggerOn(point)) << point;
    }
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=StationAlert"));

    // Each light swings between 0 and 0.6 at its own drawn pace.
    std::map<std::string, std::pair<float, float>> range;
    // 90 frames are 1.5 s, in which each light has to come close to both ends of its swing.
    for (int frame = 0; frame < 90; ++frame) {
        runtime->StepFrames(1);
        for (const char* point : {TRUCK, HELICOPTER}) {
            float alpha = Light(point).alertImage->GetAlpha();
            // The first sample starts both low and high, so no made-up starting value can pass for
            // a measured one. On later frames try_emplace leaves the stored pair alone and returns
            // it, and the references write straight into the map.
            auto& [low, high] = range.try_emplace(point, alpha, alpha).first->second;
            low = std::min(low, alpha);
            high = std::max(high, alpha);
        }
    }
    for (const char* point : {TRUCK, HELICOPTER}) {
        SCOPED_TRACE(point);
        EXPECT_LT(range[point].first, 0.05f);
        EXPECT_GT(range[point].second, 0.5f);
        EXPECT_LE(range[point].second, AlertLight::MAX_ALPHA + 1e-4f);
        EXPECT_GE(Light(point).fadeDuration(), AlertLight::FADE_DURATION_MIN);
        EXPECT_LE(Light(point).fadeDuration(), AlertLight::FADE_DURATION_MAX);
        EXPECT_LE(Light(point).startDelay(), AlertLight::START_DELAY_MAX);
    }
    EXPECT_NE(Light(TRUCK).fadeDuration(), Light(HELICOPTER).fadeDuration()) << "neighbouring lights blink out of step";

    // Another alarm while they blink changes nothing.
    float pace = Light(TRUCK).fadeDuration();
    // A restarted light would draw a new pace, so the unchanged fadeDuration shows the blink ran
    // on. The log is not cleared in this test, so the single sound request covers both alarms.
    dispatcher().Dispatch(EventId::ALERT_START_ALERT);
    runtime->StepFrames(2);
    EXPECT_EQ(StateOf(TRUCK), State::ReadyToTriggerMission);
    EXPECT_EQ(Light(TRUCK).fadeDuration(), pace);
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play StationAlert"), 1);
}

TEST_F(AlarmFixture, TheFirstTouchedPointSendsItsVehicleOutAndASecondTouchChangesNothing) {
    OpenHouse();
    ASSERT_FALSE(HasFatalFailure());
    Seconds(5.5);
    ASSERT_EQ(StateOf(HELICOPTER), State::ReadyToTriggerMission);
    // The counters and the cleared log start after the alarm has begun, so the counts of one below
    // belong to the two touches alone.
    Counter selects, stateUpdates;
    Count(EventId::MISSION_SELECT_SCENE, selects);
    Count(EventId::HOUSE_STATE_UPDATED, stateUpdates);
    log.Clear();
    engine::Object* helicopter = HouseObject("House/Floors/helipad/Content/Vehicle_Helicopter");
    float parkedY = helicopter->transform.position().y;

    // Both within 0.2 s: the helicopter, then the ambulance.
    TouchPoint(HELICOPTER);
    // Each TouchPoint takes two frames, so the second finger lands right after the first lifts,
    // about 0.03 s after the first landed. The single state update and scene select below show
    // that it was ignored.
    TouchPoint(TRUCK);
    EXPECT_EQ(mission().selectedVehicle, MissionVehicleId::Helicopter);
    EXPECT_EQ(house().state, House::State::TransitionToMission);
    EXPECT_EQ(stateUpdates.count, 1);
    EXPECT_EQ(selects.count, 1);
    EXPECT_EQ(log.Count("[HouseMediator::OnHouseStateUpdated] Launching mission vehicle"), 1);
    EXPECT_EQ(log.Count("[AlertMediator::OnTriggerTouched] Selected vehicle="), 1);
    EXPECT_TRUE(log.Contains("[AlertMediator::OnTriggerTouched] Selected vehicle=Helicopter in room=helipad"));
    EXPECT_EQ(StateOf(HELICOPTER), State::Idle);
    EXPECT_EQ(StateOf(TRUCK), State::Idle);
    EXPECT_TRUE(LightOn(HELICOPTER)) << "the light stays on as the vehicle leaves";
    EXPECT_FALSE(TriggerOn(HELICOPTER));
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Starting loop id=HelicopterAlarm"));
    // The search text is the start of TruckAlarmEU too, so this rules out both truck sirens.
    EXPECT_FALSE(log.Contains("loop id=TruckAlarm"));

    // The camera goes to the helicopter, which lifts off and flies out with its light.
    EXPECT_EQ(controller().currentNode(), HouseObject("House/Vehicle_HelicopterZoomInNode")->GetComponent<CameraNode>());
    Seconds(3.5);
    EXPECT_GT(helicopter->transform.position().y, parkedY + 5);
    EXPECT_TRUE(LightOn(HELICOPTER));
    EXPECT_EQ(HouseObject("House/Floors/garage/Content/Vehicle_Truck")->transform.localPosition().x, 1.0f) << "the ambulance stays";
}

TEST_F(AlarmFixture, ATouchOnAPointBeforeTheAlarmDoesNothing) {
    OpenHouse();
    ASSERT_FALSE(HasFatalFailure());
    Seconds(1);
    TouchPoint(TRUCK);
    EXPECT_EQ(mission().selectedVehicle, MissionVehicleId::None);
    EXPECT_EQ(house().state, House::State::HiddenObject);
    EXPECT_EQ(StateOf(TRUCK), State::Idle);
    EXPECT_FALSE(log.Contains("[AlertMediator::OnTriggerTouched]"));
    EXPECT_FALSE(LightOn(TRUCK));
    EXPECT_FALSE(TriggerOn(TRUCK));
    Seconds(1.2);

    // Once the alarm is on, the same touch picks the ambulance.
    Seconds(3.5);
    // The waits add up to 1 + 2/60 + 1.2 + 3.5, about 5.7 s. Had the early touch restarted the 5 s
    // delay, the alarm would not be due until about 6 s and this would fail.
    ASSERT_EQ(StateOf(TRUCK), State::ReadyToTriggerMission);
    TouchPoint(TRUCK);
    EXPECT_EQ(mission().selectedVehicle, MissionVehicleId::Truck);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Starting loop id=TruckAlarm"));
}

TEST_F(AlarmFixture, AnAlarmDueWhileAPopupIsOpenWaitsForThePopupToClose) {
    OpenHouse();
    ASSERT_FALSE(HasFatalFailure());
    Seconds(1);
    uiState().AddActivePopup();
    Seconds(5);
    // The timer runs out on time in spite of the popup; only the response of the points and the
    // button is held back.
    EXPECT_TRUE(log.Contains("[HouseMediator::OnAlertTimerFinished] Triggering alert"));
    EXPECT_EQ(StateOf(TRUCK), State::Idle);
    EXPECT_EQ(StateOf(HELICOPTER), State::Idle);
    EXPECT_FALSE(ButtonShown());
    uiState().RemoveActivePopup();
    // No frame runs between closing the popup and this check, so the held alarm has to be released
    // within RemoveActivePopup itself.
    EXPECT_EQ(StateOf(TRUCK), State::ReadyToTriggerMission);
    EXPECT_EQ(StateOf(HELICOPTER), State::ReadyToTriggerMission);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(AlarmFixture, TheAlarmButtonShakesRestsGlowsAndLeadsToEachBlinkingVehicle) {
    OpenHouse();
    ASSERT_FALSE(HasFatalFailure());
    // The kitchen holds neither alarm point, so the first press of the button has to move the
    // camera to another room.
    TapCollider("RoomTouch_kitchen");
    Seconds(1.5);
    ASSERT_EQ(CurrentRoom(), "kitchen");
    // Stepping one frame at a time stops on the frame that shows the button, which lines up the
    // frame numbers below with the start of its animation. The limit of 300 frames keeps a missing
    // alarm from looping for ever.
    for (int i = 0; i < 5 * 60 && !ButtonShown(); ++i) runtime->StepFrames(1);
    ASSERT_TRUE(ButtonShown());
    engine::Object* button = engine::Object::Find("AlarmButton");
    engine::Image* glow = button->GetComponent<AlertButtonAnimation>()->alertImage.Get();
    // Offsets are measured from this position, so it has to be read before the shake moves the
    // button.
    const engine::Vec3 rest = button->transform.localPosition();
    float shake = 0, restShake = 0, secondShake = 0, glowHigh = 0, earlyGlow = 0;
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        runtime->StepFrames(1);
        engine::Vec3 p = button->transform.localPosition();
        float offset = std::hypot(p.x - rest.x, p.y - rest.y);
        // Frame k ends k / 60 s into the animation.
        if (frame < 3 * 60) shake = std::max(shake, offset);
        else if (frame < 5 * 60) restShake = std::max(restShake, offset);
        else secondShake = std::max(secondShake, offset);
        // Frames 1 to 14 end at 14 / 60, about 0.23 s, just short of the quarter second the glow
        // waits.
        if (frame < 15) earlyGlow = std::max(earlyGlow, glow->GetAlpha());
        glowHigh = std::max(glowHigh, glow->GetAlpha());
    }
    EXPECT_GT(shake, 5.0f);
    // The offset combines x and y: two axes at full strength give about 1.41 times the strength,
    // which the factor 1.5 leaves room for.
    EXPECT_LE(shake, AlertButtonAnimation::SHAKE_STRENGTH * 1.5f);
    // Exact zero means that the shake must put the button back on its starting position, not
    // merely near it.
    EXPECT_EQ(restShake, 0.0f) << "two seconds of rest after each shake";
    EXPECT_GT(secondShake, 5.0f) << "then it shakes again";
    EXPECT_EQ(earlyGlow, 0.0f) << "the glow waits a quarter of a second";
    EXPECT_GT(glowHigh, 0.55f);
    EXPECT_LE(glowHigh, AlertButtonAnimation::BLINK_ALPHA + 1e-4f);

    // Each press leads into the room of the next blinking vehicle.
    for (const char* room : {"garage", "helipad", "garage"}) {
        // With two blinking vehicles the third press has to wrap round to the garage, so the
        // vehicles must still be waiting after the camera has visited them.
        Tap("AlarmButton");
        Seconds(1.2);
        EXPECT_EQ(CurrentRoom(), room);
        EXPECT_EQ(controller().state(), CameraState::ZoomedIn);
    }
}

// SirenOf is called on the class with plain values, so this test needs neither the fixture nor a
// running game.
TEST(AlarmSirenTest, TheSirenFollowsTheLanguage) {
    struct Case { MissionVehicleId vehicle; const char* language; AudioId siren; };
    // Spanish takes the plain siren along with English and Japanese, while German, Dutch, Swedish
    // and French take the EU one. The boat has no siren and gives None.
    for (const Case& c : {Case{MissionVehicleId::Truck, "en", AudioId::TruckAlarm}, Case{MissionVehicleId::Truck, "de", AudioId::TruckAlarmEU},
                          Case{MissionVehicleId::Truck, "nl", AudioId::TruckAlarmEU}, Case{MissionVehicleId::Helicopter, "sv", AudioId::HelicopterAlarmEU},
                          Case{MissionVehicleId::Helicopter, "fr", AudioId::HelicopterAlarmEU}, Case{MissionVehicleId::Helicopter, "ja", AudioId::HelicopterAlarm},
                          Case{MissionVehicleId::Helicopter, "es", AudioId::HelicopterAlarm}, Case{MissionVehicleId::Boat, "it", AudioId::None}})
        EXPECT_EQ(AlertMediator::SirenOf(c.vehicle, c.language), c.siren) << EnumName(c.vehicle) << " " << c.language;
}

}  // namespace
