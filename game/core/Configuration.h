#pragma once
// Configuration: the static game data, read once at start-up from the shipped configuration
// files and never changed afterwards. Each part starts with its construction defaults and is
// replaced whole by the record read from the files.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/HiddenObjects.h"
#include "game/core/MissionVehicleId.h"
#include "game/core/OrderedMap.h"
#include "game/core/RoomData.h"

class ConfigService;

class Configuration {
public:
    // The hidden-object game's data: rooms, items, collections and tuning values.
    struct HiddenObject {
        int32_t amountItemsSpawnMin = 5;
        int32_t amountItemsSpawnMax = 5;
        int32_t itemHistoryLength = 5;
        float timeoutMin = 0;  // seconds
        float timeoutMax = 0;  // seconds
        OrderedMap<RoomData> rooms;                       // by room id, in file order
        OrderedMap<HiddenObjects::Item> items;            // by item id
        OrderedMap<std::vector<std::string>> collections; // room id -> item ids
        std::vector<int32_t> drawProbabilities;           // bronze, silver, gold once read

        // A new record from the loaded files; throws when a file is missing or malformed.
        static HiddenObject FromConfigService(const ConfigService& service);
    };

    // The missions' data: timings and the mission scenes.
    struct Mission {
        // A mission scene: its id, the scene to load and the vehicle it is for.
        struct MissionScene {
            std::string id;
            std::string name;
            MissionVehicleId vehicle = MissionVehicleId::None;

            // Reads {"id", "name", "vehicle"}; a missing key, a wrong JSON type or an unknown
            // vehicle name throws.
            static MissionScene FromJsonData(const nlohmann::json& data);
            bool operator==(const MissionScene&) const = default;
        };

        float missionTravelTimeoutMin = 10;  // seconds
        float missionTravelTimeoutMax = 15;
        float fireFightDuration = 10;
        float catRescueDuration = 5;
        float heliFireFightDuration = 10;
        float boatFireFightDuration = 10;
        OrderedMap<MissionScene> idMissionSceneMap;  // by scene id

        // A new record from the loaded files; throws when a file is missing or malformed.
        static Mission FromConfigService(const ConfigService& service);
    };

    HiddenObject hiddenObject;
    Mission mission;
};
