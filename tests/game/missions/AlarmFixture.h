#pragma once
// The house on the real game with both alarm timeouts at 5 s: the shipped data with a copy of
// config/ whose global.json says so, then the house loaded from the home screen.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../core/TempFolder.h"
#include "../house/HouseFixture.h"
#include "engine/platform/Resources.h"
#include "game/missions/alarm/AlertButtonView.h"
#include "game/missions/alarm/AlertLight.h"
#include "game/missions/alarm/AlertMediator.h"
#include "game/missions/alarm/AlertView.h"
#include "game/ui/TouchTrigger.h"

// Points the resources at a copy of the shipped data before the game starts, and back after.
struct AlarmData {
    static constexpr float ALARM_TIMEOUT = 5;

    AlarmData() : shippedRoot(engine::Resources::DataRoot()) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(shippedRoot)) {
            if (entry.path().filename() == "config") continue;
            fs::create_directory_symlink(entry.path(), data.path / entry.path().filename());
        }
        fs::copy(fs::path(shippedRoot) / "config", data.path / "config", fs::copy_options::recursive);
        nlohmann::json global = nlohmann::json::parse(std::ifstream(data.path / "config" / "global.json"));
        for (nlohmann::json& entry : global)
            if (entry["id"] == "hiddenObjectTimeoutMin" || entry["id"] == "hiddenObjectTimeoutMax") entry["value"] = ALARM_TIMEOUT;
        std::ofstream(data.path / "config" / "global.json") << global.dump(2);
        engine::Resources::SetDataRoot(data.path.string());
    }
    ~AlarmData() { engine::Resources::SetDataRoot(shippedRoot); }

    std::string shippedRoot;
    TempFolder data;
};

struct AlarmFixture : AlarmData, HouseFixture {
    // The house loaded directly, alone (the home scene's buttons would catch fingers): its
    // mediator registers in the last frame of the load.
    void OpenHouse() {
        userState().AddProgressMarker("tuth0f");
        LoadHome();
        ASSERT_FALSE(HasFatalFailure());
        UnloadHome();
        LoadHouse();
    }

    engine::Object* Point(const std::string& name) { return HouseObject("House")->FindChild(PathOf(name)); }
    AlertView& View(const std::string& name) { return *Point(name)->GetComponent<AlertView>(); }
    AlertMediator::State StateOf(const std::string& name) {
        auto* mediator = dynamic_cast<AlertMediator*>(context().GetMediator(View(name)));
        return mediator ? mediator->state() : AlertMediator::State::Idle;
    }
    bool LightOn(const std::string& name) { return Point(name)->FindChild("Light")->activeInHierarchy(); }
    bool TriggerOn(const std::string& name) { return Point(name)->FindChild("Trigger")->activeInHierarchy(); }
    AlertLight& Light(const std::string& name) { return *Point(name)->FindChild("Light")->GetComponent<AlertLight>(); }
    AlertButtonView& ButtonView() { return *runtime->scenes().GetScene(SceneNames::HOUSE)->Find("HouseCanvas/Alarm")->GetComponent<AlertButtonView>(); }
    bool ButtonShown() { return Shown("AlarmButton"); }

    // Where a child's finger lands on the point's touch area, whether it is on or not.
    engine::Vec2 TouchPointOf(const std::string& name) {
        engine::Object* trigger = Point(name)->FindChild("Trigger");
        engine::Vec3 at = trigger->transform.position();
        return ScreenOf({at.x, at.y});
    }
    // A finger down and up there, one frame each.
    void TouchPoint(const std::string& name) {
        engine::Vec2 p = TouchPointOf(name);
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }

private:
    static std::string PathOf(const std::string& name) {
        if (name == "AlarmPoint_Truck") return "Floors/garage/Content/Vehicle_Truck/AlarmPoint_Truck";
        return "Floors/helipad/Content/Vehicle_Helicopter/AlarmPoint_Helicopter";
    }
};
