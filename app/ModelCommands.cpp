#include "app/ModelCommands.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"
#include "game/house/House.h"
#include "game/core/Mission.h"
#include "mvc/Context.h"

namespace app {

namespace {

using nlohmann::json;

json ItemJson(const HiddenObjects::Item& item) { return {{"id", item.id}, {"roomId", item.roomId}, {"size", EnumName(item.size)}}; }

json ItemsJson(const std::vector<HiddenObjects::Item>& items) {
    json out = json::array();
    for (const auto& item : items) out.push_back(ItemJson(item));
    return out;
}

json ModelsJson(mvc::Injector& injector) {
    json out = json::object();
    if (injector.Has<House>()) {
        const House& house = injector.Get<House>();
        out["House"] = {{"state", EnumName(house.state)},
                        {"currentBackgroundMusic", EnumName(house.currentBackgroundMusic)},
                        {"currentSkyBackground", EnumName(house.currentSkyBackground)}};
    }
    if (injector.Has<UserState>()) out["UserState"] = json::parse(injector.Get<UserState>().ToJson(), nullptr, false);
    if (injector.Has<HiddenObjects>()) {
        const HiddenObjects& objects = injector.Get<HiddenObjects>();
        out["HiddenObjects"] = {{"availableItems", ItemsJson(objects.availableItems)},
                                {"currentItems", ItemsJson(objects.currentItems)},
                                {"currentItem", objects.currentItem ? ItemJson(*objects.currentItem) : json(nullptr)},
                                {"itemHistory", objects.itemHistory}};
    }
    if (injector.Has<Mission>()) {
        const Mission& mission = injector.Get<Mission>();
        out["Mission"] = {{"selectedVehicle", EnumName(mission.selectedVehicle)},
                          {"selectedScene", {{"id", mission.selectedScene.id}, {"name", mission.selectedScene.name},
                                             {"vehicle", EnumName(mission.selectedScene.vehicle)}}},
                          {"recentSceneIds", mission.recentSceneIds},
                          {"suggestedSceneIds", mission.suggestedSceneIds},
                          {"recentLocationIds", mission.recentLocationIds()},
                          {"lastMissionType", EnumName(mission.lastMissionType)}};
    }
    return out;
}

}  // namespace

void RegisterModelCommands() {
    Script::RegisterCommand("dump-models", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        mvc::Injector* injector = mvc::CurrentInjector();
        if (!injector) return "dump-models needs the game's context (start from 01_Init)";
        std::ofstream file(l.args[0], std::ios::binary | std::ios::trunc);
        file << ModelsJson(*injector).dump(2) << "\n";
        if (!file) return "cannot write '" + l.args[0] + "'";
        return {};
    });
}

}  // namespace app
