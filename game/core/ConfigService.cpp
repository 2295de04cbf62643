#include "game/core/ConfigService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/EnumExtensions.h"

using nlohmann::json;

struct ConfigService::Data {
    std::optional<json> _global;
    std::map<std::string, std::optional<json>> _configMap;
    std::map<std::string, json> _globalMap;
};

namespace {

// The text a JSON value reads as: strings as they are, numbers in their shortest form,
// booleans as True / False, null as empty, anything else as its JSON text.
std::string TextForm(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return value.get<std::string>();
        case json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case json::value_t::null: return "";
        case json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case json::value_t::number_float: return fmt::format("{}", value.get<double>());
        default: return value.dump();
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// An integer number in decimal (surrounding blanks and a sign allowed), within 32 bits.
std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal number ("7", "-2.5", "1e3"; blanks and a sign allowed; no hex, no infinities).
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Whether `text` reads as a value the enumeration names (by name, or by the number of one).
bool IsNamedValue(std::string_view text, const EnumInfo& info) {
    int64_t value = 0;
    try {
        value = EnumExtensions::ParseValue(text, info);
    } catch (const std::invalid_argument&) {
        return false;
    }
    for (const EnumEntry& entry : info.entries)
        if (entry.value == value) return true;
    return false;
}

}  // namespace

ConfigService::ConfigService() : _data(std::make_unique<Data>()) {}
ConfigService::~ConfigService() = default;

void ConfigService::LoadConfigFiles() {
    for (const char* name : CONFIG_IDS) {
        engine::Log::Info("[ConfigService::LoadConfigFiles] Loading configuration file with id={0}", name);
        _data->_configMap[name] = LoadConfig(name);
    }
    ParseGlobal();
}

std::optional<json> ConfigService::LoadConfig(const std::string& name) const {
    std::optional<std::string> text = engine::Resources::LoadText(std::string(CONFIG_PATH) + name);
    if (!text) {
        engine::Log::Warning("[ConfigService::LoadConfig] Failed to load config={0}", name);
        return std::nullopt;
    }
    json parsed = json::parse(*text);
    if (!parsed.is_array()) throw std::runtime_error("config '" + name + "' is not a JSON array");
    return parsed;
}

void ConfigService::ParseGlobal() {
    _data->_global = LoadConfig(CONFIG_NAME_GLOBAL);
    _data->_globalMap.clear();
    if (!_data->_global) throw std::runtime_error(std::string("config '") + CONFIG_NAME_GLOBAL + "' is not loaded");
    for (const json& element : *_data->_global) {
        const json* value = element.contains("value") ? &element.at("value") : nullptr;
        _data->_globalMap[element.at("id").get<std::string>()] = value ? *value : json();
    }
}

std::optional<std::string> ConfigService::GlobalText(const std::string& id) const {
    auto found = _data->_globalMap.find(id);
    if (found == _data->_globalMap.end()) return std::nullopt;
    return TextForm(found->second);
}

int32_t ConfigService::GetGlobalInt(const std::string& id, int32_t defaultValue) const {
    std::optional<std::string> text = GlobalText(id);
    if (!text) return defaultValue;
    return ParseInt(*text).value_or(0);
}

float ConfigService::GetGlobalFloat(const std::string& id, float defaultValue) const {
    std::optional<std::string> text = GlobalText(id);
    if (!text) return defaultValue;
    return ParseFloat(*text).value_or(0.0f);
}

std::string ConfigService::GetGlobalString(const std::string& id, const std::string& defaultValue) const {
    return GlobalText(id).value_or(defaultValue);
}

const json& ConfigService::Config(const char* name) const {
    auto found = _data->_configMap.find(name);
    if (found == _data->_configMap.end() || !found->second) throw std::runtime_error(std::string("config '") + name + "' is not loaded");
    return *found->second;
}

OrderedMap<RoomData> ConfigService::GetRooms() const {
    OrderedMap<RoomData> rooms;
    for (const json& element : Config(CONFIG_NAME_ROOMS)) {
        RoomData room = RoomData::FromJson(element);
        rooms[room.id] = room;
    }
    return rooms;
}

std::vector<HiddenObjects::Item> ConfigService::ReadItems(bool report) const {
    std::vector<HiddenObjects::Item> items;
    std::set<std::string> seen;
    const json& entries = Config(CONFIG_NAME_ITEMS);
    for (size_t index = 0; index < entries.size(); ++index) {
        const json& element = entries[index];
        // A missing key or a wrong JSON type still fails the whole read.
        std::string id = element.at("id").get<std::string>();
        std::string size = element.at("size").get<std::string>();
        std::string problem;
        if (!IsNamedValue(size, EnumInfoOf(HiddenObjectSizeId{}))) problem = "size '" + size + "' is no HiddenObjectSizeId";
        else if (seen.count(id)) problem = "duplicate id, the first entry of that id is kept";
        if (!problem.empty()) {
            if (report)
                engine::Log::Warning("[ConfigService::GetItems] Skipped entry {0} (id={1}) of config/{2}.json: {3}", index, id, CONFIG_NAME_ITEMS, problem);
            continue;
        }
        seen.insert(id);
        items.push_back(HiddenObjects::Item::FromJson(element));
    }
    return items;
}

OrderedMap<HiddenObjects::Item> ConfigService::GetItems() const {
    OrderedMap<HiddenObjects::Item> items;
    for (HiddenObjects::Item& item : ReadItems(true)) items[item.id] = std::move(item);
    if (items.empty()) engine::Log::Warning("[ConfigService::GetItems] config/{0}.json holds no items", CONFIG_NAME_ITEMS);
    return items;
}

OrderedMap<std::vector<std::string>> ConfigService::GetCollections() const {
    OrderedMap<std::vector<std::string>> collections;
    for (const HiddenObjects::Item& item : ReadItems(false)) collections[item.roomId].push_back(item.id);
    return collections;
}

std::vector<int32_t> ConfigService::GetDrawProbabilities() const {
    return {GetGlobalInt("drawProbabilityBronze", 0), GetGlobalInt("drawProbabilitySilver", 0), GetGlobalInt("drawProbabilityGold", 0)};
}

OrderedMap<Configuration::Mission::MissionScene> ConfigService::GetMissionScenes() const {
    OrderedMap<Configuration::Mission::MissionScene> scenes;
    for (const json& element : Config(CONFIG_NAME_MISSION_SCENES)) {
        Configuration::Mission::MissionScene scene = Configuration::Mission::MissionScene::FromJsonData(element);
        scenes[scene.id] = scene;
    }
    return scenes;
}
