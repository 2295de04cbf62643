/*
 * Turns what the config service holds into the hidden-object and mission records, and a scene's
 * JSON into a MissionScene. Each builder fills a local record and returns it whole, so a getter
 * that throws leaves the caller's record as it was. The service must have loaded its files first;
 * InitConfigCommand sees to that order.
 */
#include "game/core/Configuration.h"

#include <nlohmann/json.hpp>

#include "game/core/ConfigFields.h"
#include "game/core/ConfigService.h"

Configuration::HiddenObject Configuration::HiddenObject::FromConfigService(const ConfigService& service) {
    HiddenObject record;
    record.rooms = service.GetRooms();
    record.items = service.GetItems();
    record.collections = service.GetCollections();
    record.drawProbabilities = service.GetDrawProbabilities();
    record.amountItemsSpawnMin = service.GetGlobalInt("amountItemsSpawnMin", 5);
    record.amountItemsSpawnMax = service.GetGlobalInt("amountItemsSpawnMax", 5);
    // A Configuration that was never filled from the service keeps the struct's own 0 for both
    // timeouts, not the 60 and 180 passed here.
    record.timeoutMin = service.GetGlobalFloat("hiddenObjectTimeoutMin", 60);
    record.timeoutMax = service.GetGlobalFloat("hiddenObjectTimeoutMax", 180);
    record.itemHistoryLength = service.GetGlobalInt("hiddenObjectItemHistoryLength", 5);
    return record;
}

Configuration::Mission Configuration::Mission::FromConfigService(const ConfigService& service) {
    Mission record;
    record.missionTravelTimeoutMin = service.GetGlobalFloat("missionTravelTimeoutMin", 15);
    record.missionTravelTimeoutMax = service.GetGlobalFloat("missionTravelTimeoutMax", 15);
    record.fireFightDuration = service.GetGlobalFloat("fireFightDuration", 10);
    record.catRescueDuration = service.GetGlobalFloat("catRescueDuration", 5);
    record.heliFireFightDuration = service.GetGlobalFloat("heliFireFightDuration", 10);
    record.boatFireFightDuration = service.GetGlobalFloat("boatFireFightDuration", 10);
    record.idMissionSceneMap = service.GetMissionScenes();
    return record;
}

// The vehicle is stored in the data by name and converted to its enumeration value, so renaming a
// MissionVehicleId entry also means changing the data.
Configuration::Mission::MissionScene Configuration::Mission::MissionScene::FromJsonData(const nlohmann::json& data) {
    MissionScene scene;
    scene.id = ConfigFields::Text(data, "id");
    scene.name = ConfigFields::Text(data, "name");
    scene.vehicle = ConfigFields::Enum<MissionVehicleId>(data, "vehicle");
    return scene;
}
