#pragma once
// ConfigService: reads the shipped configuration files ("config/" + name, each one JSON array
// of objects) and answers the tables and tuning values built from them.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Configuration.h"
#include "game/core/OrderedMap.h"

class ConfigService {
public:
    static constexpr const char* CONFIG_PATH = "config/";
    static constexpr const char* CONFIG_NAME_GLOBAL = "global";
    static constexpr const char* CONFIG_NAME_ROOMS = "rooms";
    static constexpr const char* CONFIG_NAME_ITEMS = "items";
    static constexpr const char* CONFIG_NAME_MISSION_SCENES = "mission_scenes";
    // The files loaded in turn by LoadConfigFiles (the global table follows them).
    static constexpr std::array<const char*, 3> CONFIG_IDS = {CONFIG_NAME_ROOMS, CONFIG_NAME_ITEMS, CONFIG_NAME_MISSION_SCENES};

    ConfigService();
    ~ConfigService();
    ConfigService(const ConfigService&) = delete;
    ConfigService& operator=(const ConfigService&) = delete;

    // Loads every file of CONFIG_IDS, then the global table. Malformed text throws.
    void LoadConfigFiles();
    // The parsed array of "config/" + name; none (and a warning) when the file is missing.
    // Text that is not one JSON array throws.
    std::optional<nlohmann::json> LoadConfig(const std::string& name) const;
    // Loads "global" and indexes its elements by id (a later duplicate wins).
    void ParseGlobal();

    // A global value as an integer: `defaultValue` when the id is absent, 0 when not a number.
    int32_t GetGlobalInt(const std::string& id, int32_t defaultValue) const;
    // A global value as a decimal: `defaultValue` when the id is absent, 0 when not a number.
    float GetGlobalFloat(const std::string& id, float defaultValue) const;
    // A global value's text form, or `defaultValue` when the id is absent.
    std::string GetGlobalString(const std::string& id, const std::string& defaultValue) const;

    // The tables; each throws when its file was not loaded or an element is malformed.
    OrderedMap<RoomData> GetRooms() const;
    // The items by id. An entry whose size names no HiddenObjectSizeId, or whose id an earlier
    // entry has, is skipped with a warning naming the file and the entry.
    OrderedMap<HiddenObjects::Item> GetItems() const;
    // Room id -> the ids of its items in file order, over the entries GetItems keeps.
    OrderedMap<std::vector<std::string>> GetCollections() const;
    std::vector<int32_t> GetDrawProbabilities() const;
    OrderedMap<Configuration::Mission::MissionScene> GetMissionScenes() const;

private:
    struct Data;
    // The parsed file `name` of CONFIG_IDS; throws when it is not loaded.
    const nlohmann::json& Config(const char* name) const;
    // The usable entries of "items" in file order; `report` logs each skipped one.
    std::vector<HiddenObjects::Item> ReadItems(bool report) const;
    // The text form of a global value, or none when the id is absent.
    std::optional<std::string> GlobalText(const std::string& id) const;

    std::unique_ptr<Data> _data;  // _global, _configMap and _globalMap
};
