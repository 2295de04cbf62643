#pragma once
// The real start-up headless, the home screen, then the play button into "05_House" for a
// player who has finished the house tutorial. Touches go through the input system on fixed
// frames of 1/60 s onto the interface and the colliders.

#include <string>

#include "../frontend/HomeFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/Configuration.h"
#include "game/core/SceneNames.h"
#include "game/core/EventId.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/visit/House.h"
#include "game/house/visit/HouseMediator.h"
#include "game/house/visit/HouseView.h"
#include "game/house/rooms/RoomView.h"
#include "game/house/visit/SkyBackgroundView.h"
#include "game/core/Mission.h"

struct HouseFixture : HomeFixture {
    using CameraState = CameraControllerHouseView::State;

    // With the audio layer running when `withAudio` (for what must be heard).
    explicit HouseFixture(bool withAudio = false) : HomeFixture(withAudio) {}

    House& house() { return context().injector().Get<House>(); }
    Configuration& configuration() { return context().injector().Get<Configuration>(); }
    Mission& mission() { return context().injector().Get<Mission>(); }
    mvc::Dispatcher& dispatcher() { return context().dispatcher(); }

    // Home, the play button, the curtain, the house: until the house is loaded and the
    // curtain has opened again.
    // True to enter the house as a player whose first mission is still to come.
    bool holdBackHouseButton = false;
    void EnterHouse() {
        userState().AddProgressMarker("tuth0f");
        userState().AddProgressMarker("prhmvst");
        // Past the tutorial house, so the first mission is behind the player too.
        if (!holdBackHouseButton) userState().AddProgressMarker("tutm0h");
        LoadHome();
        Tap("PlayButton");
        for (int i = 0; i < 300 && !runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        Seconds(1.2);  // the curtain uncovers
    }
    // From home straight into a visit whose alarm delay is `seconds` (no curtain).
    void LoadHouseWithAlarmAfter(float seconds) {
        userState().AddProgressMarker("tuth0f");
        LoadHome();
        configuration().hiddenObject.timeoutMin = seconds;
        configuration().hiddenObject.timeoutMax = seconds;
        LoadHouse();
    }
    // The corner buttons: zoom-out while zoomed in, home while zoomed out.
    void ExpectButtonsFor(bool zoomedIn) {
        EXPECT_EQ(Shown("ZoomOutButton"), zoomedIn);
        EXPECT_EQ(Shown("HomeButton"), !zoomedIn);
    }
    // A visit of its own, loaded directly (later visits of one run).
    void LoadHouse() {
        runtime->scenes().LoadSceneAsync(SceneNames::HOUSE);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    }
    void UnloadHouse() {
        runtime->scenes().UnloadSceneAsync(SceneNames::HOUSE);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }

    engine::Object* HouseObject(const std::string& path) { return runtime->scenes().GetScene(SceneNames::HOUSE)->Find(path); }
    // True when an active object of that name is in a loaded scene.
    bool Shown(const std::string& name) { return engine::Object::Find(name) != nullptr; }
    CameraControllerHouseView& controller() { return *HouseObject("House/Main Camera")->GetComponent<CameraControllerHouseView>(); }
    engine::Camera& camera() { return *HouseObject("House/Main Camera")->GetComponent<engine::Camera>(); }
    HouseView& houseView() { return *HouseObject("House")->GetComponent<HouseView>(); }
    SkyBackgroundView& sky() { return *HouseObject("House/Sky")->GetComponent<SkyBackgroundView>(); }
    RoomView& room(const std::string& id) { return *HouseObject(id)->GetComponent<RoomView>(); }
    CameraNode* NodeOf(const std::string& roomId) { return HouseObject("House/Floors/" + roomId + "/CameraNode")->GetComponent<CameraNode>(); }
    // The room whose node the camera was sent to last ("" at the overview).
    std::string CurrentRoom() {
        CameraNode* node = controller().currentNode();
        if (!node || !node->object()->parent() || node->object()->name != "CameraNode") return "";
        return node->object()->parent()->name;
    }

    // The screen point of a world point through the house camera.
    engine::Vec2 ScreenOf(engine::Vec2 world) { return camera().WorldToScreenPoint({world.x, world.y, 0}); }
    // Presses and releases a finger on the centre of the collider of the active object `name`.
    void TapCollider(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 p = ScreenOf(o->GetComponent<engine::Collider2D>()->bounds().center());
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
    // A quick swipe from the screen centre over (dx, dy) screen pixels (y up), then the pan.
    void Swipe(float dx, float dy) {
        engine::Vec2 from{960, 540};
        input->InjectTouchDown(1, from);
        runtime->StepFrames(1);
        for (int i = 1; i <= 5; ++i) {
            input->InjectTouchMove(1, from + engine::Vec2{dx, dy} * (i / 5.0f));
            runtime->StepFrames(1);
        }
        input->InjectTouchUp(1, from + engine::Vec2{dx, dy});
        runtime->StepFrames(1);
        Seconds(1.1);
    }
    // A finger dragged from `from` to `to` (screen pixels) over `frames` frames, then lifted.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
        input->InjectTouchDown(1, from);
        runtime->StepFrames(1);
        for (int i = 1; i <= frames; ++i) {
            input->InjectTouchMove(1, from + (to - from) * (static_cast<float>(i) / frames));
            runtime->StepFrames(1);
        }
        input->InjectTouchUp(1, to);
        runtime->StepFrames(1);
    }
    // The clip of the music channel once a change of music has faded over.
    std::string MusicAfterFade() {
        Seconds(2);
        auto* music = context().injector().Get<AudioService>().component()->backgroundSource();
        return music && music->clip ? music->clip->name() : "";
    }
    // Counts the dispatches of an event while it lives.
    struct Counter {
        int count = 0;
        engine::Connection connection;
    };
    // Counts the dispatches of `event` from now on into `counter`.
    void Count(EventId event, Counter& counter) {
        counter.connection = dispatcher().AddListener(event, [&counter] { ++counter.count; });
    }
};
