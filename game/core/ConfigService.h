#pragma once
// ConfigService: reads the shipped configuration files ("config/" + name, each one JSON array
// of objects) and answers the tables and tuning values built from them.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

    // The largest configuration file read, and the deepest nesting in it.
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr int MAX_DEPTH = 16;

    ConfigService();
    ~ConfigService();
    ConfigService(const ConfigService&) = delete;
    ConfigService& operator=(const ConfigService&) = delete;

    // Loads every file of CONFIG_IDS, then the global table. Malformed text throws.
    void LoadConfigFiles();
    // The parsed array of "config/" + name; none (and a warning) when the file is missing.
    // Text that is not one JSON array, or beyond MAX_FILE_BYTES or MAX_DEPTH, throws naming the file.
    std::optional<nlohmann::json> LoadConfig(const std::string& name) const;
    // Loads "global" and indexes its elements by id (a later duplicate wins).
    void ParseGlobal();

    // A global value as an integer: `defaultValue` when the id is absent, 0 (and a warning
    // naming the entry) when not a number; likewise GetGlobalFloat.
    int32_t GetGlobalInt(const std::string& id, int32_t defaultValue) const;
    float GetGlobalFloat(const std::string& id, float defaultValue) const;
    // A global value's text form, or `defaultValue` when the id is absent.
    std::string GetGlobalString(const std::string& id, const std::string& defaultValue) const;

    // The tables; each throws when its file was not loaded or an element is malformed, naming
    // the file, the entry and the field. A later entry of the same id, and an item of a room the
    // rooms file lacks, are kept and warned about.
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
    // The usable entries of "items" in file order, each with its index in the file; `report`
    // logs each skipped one.
    std::vector<std::pair<size_t, HiddenObjects::Item>> ReadItems(bool report) const;
    // The text form of a global value, or none when the id is absent.
    // (An id the file does not hold is named once, with `defaultShown`, the default it takes.)
    std::optional<std::string> GlobalText(const std::string& id, const std::string& defaultShown) const;
    // Where the file of config `name` was found ("data/config/global.json"), or its usual place.
    std::string FileOf(const std::string& name) const;
    // "config/items.json: entry 3 (id 'mask')": the start of a message about one entry.
    std::string Where(const std::string& name, size_t index, const nlohmann::json& element) const;
    // Runs `read` on each entry of file `name`; a failure is thrown again prefixed with Where.
    void ForEachEntry(const char* name, const nlohmann::json& entries, const std::function<void(const nlohmann::json&, size_t)>& read) const;
    // Warns that the global value of `id` is not `kind` and reads as 0.
    void WarnNotANumber(const std::string& id, const char* kind) const;

    std::unique_ptr<Data> _data;  // _global, _configMap and _globalMap
};
