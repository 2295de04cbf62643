/*
 * Loads the JSON configuration files and turns their entries into the game's typed data.
 * LoadConfigFiles has to run first: it keeps the parsed arrays in Data and indexes the global file
 * by id, and the getters then build their results from those arrays at each call. A file that is
 * not found is only logged at loading, but asking for its entries throws; the global file is
 * required at once. Errors inside an entry pass through ForEachEntry, which adds the file and the
 * entry to the message.
 */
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
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Resources.h"
#include "game/core/ConfigFields.h"
#include "game/core/EnumExtensions.h"

using nlohmann::json;

// Reached through a unique_ptr, whose constness does not extend to what it points to: that is how
// const methods such as LoadConfig and GlobalText can record files and missing ids here.
struct ConfigService::Data {
    std::optional<json> _global;
    // An empty optional marks a file that was looked for and not found.
    std::map<std::string, std::optional<json>> _configMap;
    std::map<std::string, json> _globalMap;
    // Where each file was found ("config/rooms.json"), and the entry behind each global id, for
    // messages that name the file, the entry and the field.
    std::map<std::string, std::string> files;
    // Has the same keys as _globalMap, since ParseGlobal fills both together.
    std::map<std::string, size_t> globalEntries;
    // The global ids asked for that the file does not hold, each named once.
    std::set<std::string> missingGlobals;
};

namespace {

// The text a JSON value reads as: strings as they are, numbers in their shortest form,
// booleans as True / False, null as empty, anything else as its JSON text.
std::string TextForm(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return value.get<std::string>();
        case json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        // Also the case of a global entry without a value: it reads as an empty string, and the
        // number getters warn and give 0.
        case json::value_t::null: return "";
        case json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case json::value_t::number_float: return fmt::format("{}", value.get<double>());
        default: return value.dump();
    }
}

// The result points into the caller's text and is valid only as long as that is. The casts are
// needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// An integer number in decimal (surrounding blanks and a sign allowed), within 32 bits.
std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is removed here.
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // With the plus gone, "+-5" would otherwise pass as -5.
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12px"
    // and "2.5" are refused, and 3000000000 fails as out of range.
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
    // from_chars also reads "inf" and "nan", which isfinite turns away.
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
    // A text that parses is not enough: the value must belong to one of the listed entries.
    for (const EnumEntry& entry : info.entries)
        if (entry.value == value) return true;
    return false;
}

}  // namespace

ConfigService::ConfigService() : _data(std::make_unique<Data>()) {}
// Defined here because unique_ptr can only delete Data where the type is complete.
ConfigService::~ConfigService() = default;

void ConfigService::LoadConfigFiles() {
    for (const char* name : CONFIG_IDS) {
        engine::Log::Info("[ConfigService::LoadConfigFiles] Loading configuration file with id={0}", name);
        // A missing file is stored as an empty optional and loading goes on; a broken one throws
        // and ends the loading.
        _data->_configMap[name] = LoadConfig(name);
    }
    ParseGlobal();
}

// Returns nothing only when the file is not found. A file that is found but cannot be read, breaks
// the limits, does not parse or is not an array throws an error that starts with its name.
std::optional<json> ConfigService::LoadConfig(const std::string& name) const {
    engine::TextAsset asset = engine::Resources::ReadText(std::string(CONFIG_PATH) + name, MAX_FILE_BYTES);
    if (asset.file.empty()) {
        engine::Log::Warning("[ConfigService::LoadConfig] Failed to load config={0}", name);
        return std::nullopt;
    }
    _data->files[name] = asset.file;
    if (!asset.problem.empty()) throw std::runtime_error(asset.file + ": " + asset.problem);
    json parsed;
    try {
        // Runs before the parser, so that oversized or too deeply nested text never reaches it.
        engine::CheckJsonLimits(asset.text, {MAX_FILE_BYTES, MAX_DEPTH});
        parsed = json::parse(asset.text);
    } catch (const std::exception& e) {
        throw std::runtime_error(asset.file + ": " + e.what());
    }
    if (!parsed.is_array()) throw std::runtime_error(asset.file + ": not a JSON array");
    return parsed;
}

void ConfigService::ParseGlobal() {
    _data->_global = LoadConfig(CONFIG_NAME_GLOBAL);
    // Cleared so that ids from an earlier load do not outlive it.
    _data->_globalMap.clear();
    _data->globalEntries.clear();
    if (!_data->_global) throw std::runtime_error(std::string("config '") + CONFIG_NAME_GLOBAL + "' is not loaded");
    ForEachEntry(CONFIG_NAME_GLOBAL, *_data->_global, [&](const json& element, size_t index) {
        std::string id = ConfigFields::Text(element, "id");
        const json* value = element.contains("value") ? &element.at("value") : nullptr;
        // An entry without a value is kept as null, so its id counts as present and does not take
        // the default. When an id occurs twice, the later entry replaces both value and index.
        _data->_globalMap[id] = value ? *value : json();
        _data->globalEntries[id] = index;
    });
    // Lets each missing id be logged once more after a new load.
    _data->missingGlobals.clear();
    if (_data->_global->empty())
        engine::Log::Warning("[ConfigService] {0}: holds no entries; every tuning value takes its default", FileOf(CONFIG_NAME_GLOBAL));
}

std::string ConfigService::FileOf(const std::string& name) const {
    auto file = _data->files.find(name);
    return file == _data->files.end() ? std::string(CONFIG_PATH) + name + ".json" : file->second;
}

// Builds the start of a message, such as "config/rooms.json: entry 3 (id 'lab')", where entries
// count from 0.
std::string ConfigService::Where(const std::string& name, size_t index, const json& element) const {
    auto file = _data->files.find(name);
    std::string where = (file == _data->files.end() ? std::string(CONFIG_PATH) + name : file->second) + ": entry " + std::to_string(index);
    // The entry may be the very one that failed to read, so its shape is checked before the id is
    // taken.
    if (element.is_object()) {
        auto id = element.find("id");
        if (id != element.end() && id->is_string()) where += " (id '" + id->get<std::string>() + "')";
    }
    return where;
}

void ConfigService::ForEachEntry(const char* name, const json& entries, const std::function<void(const json&, size_t)>& read) const {
    for (size_t index = 0; index < entries.size(); ++index) {
        try {
            read(entries[index], index);
        } catch (const std::exception& e) {
            // The first failing entry ends the walk, and whatever standard exception it threw
            // leaves as a runtime_error.
            throw std::runtime_error(Where(name, index, entries[index]) + ": " + e.what());
        }
    }
}

// Call only for an id that GlobalText has found: for an unknown one, at() throws.
void ConfigService::WarnNotANumber(const std::string& id, const char* kind) const {
    const json& element = (*_data->_global)[_data->globalEntries.at(id)];
    engine::Log::Warning("[ConfigService] {0}: field 'value' is not {1}: {2}; it reads as 0", Where(CONFIG_NAME_GLOBAL, _data->globalEntries.at(id), element), kind,
                         element.contains("value") ? ConfigFields::Shown(element.at("value")) : std::string("missing"));
}

// An empty optional means there is no such entry; an entry with an empty value gives an empty
// string instead.
std::optional<std::string> ConfigService::GlobalText(const std::string& id, const std::string& defaultShown) const {
    auto found = _data->_globalMap.find(id);
    if (found == _data->_globalMap.end()) {
        // insert reports true only for a new id, which keeps a value asked for again and again
        // from filling the log. Before the global file is loaded nothing is noted.
        if (_data->_global && _data->missingGlobals.insert(id).second)
            engine::Log::Info("[ConfigService] {0}: no entry of id '{1}'; it takes its default {2}", FileOf(CONFIG_NAME_GLOBAL), id, defaultShown);
        return std::nullopt;
    }
    return TextForm(found->second);
}

// The default stands in only for a missing entry. With a default of 5, no entry gives 5, "7" gives
// 7, and "abc" gives a warning and 0.
int32_t ConfigService::GetGlobalInt(const std::string& id, int32_t defaultValue) const {
    std::optional<std::string> text = GlobalText(id, std::to_string(defaultValue));
    if (!text) return defaultValue;
    std::optional<int32_t> value = ParseInt(*text);
    if (!value) WarnNotANumber(id, "a 32-bit integer");
    return value.value_or(0);
}

float ConfigService::GetGlobalFloat(const std::string& id, float defaultValue) const {
    std::optional<std::string> text = GlobalText(id, engine::FormatMessage("{0}", {engine::MakeLogArg(defaultValue)}));
    if (!text) return defaultValue;
    std::optional<float> value = ParseFloat(*text);
    if (!value) WarnNotANumber(id, "a number");
    return value.value_or(0.0f);
}

std::string ConfigService::GetGlobalString(const std::string& id, const std::string& defaultValue) const {
    // The quotes are only for the log message. Numbers and booleans are returned as text, so 3
    // becomes "3".
    return GlobalText(id, "'" + defaultValue + "'").value_or(defaultValue);
}

// The reference points into the stored data, so do not hold it across another LoadConfigFiles.
const json& ConfigService::Config(const char* name) const {
    auto found = _data->_configMap.find(name);
    if (found == _data->_configMap.end() || !found->second) throw std::runtime_error(std::string("config '") + name + "' is not loaded");
    return *found->second;
}

OrderedMap<RoomData> ConfigService::GetRooms() const {
    OrderedMap<RoomData> rooms;
    ForEachEntry(CONFIG_NAME_ROOMS, Config(CONFIG_NAME_ROOMS), [&](const json& element, size_t index) {
        RoomData room = RoomData::FromJson(element);
        if (rooms.Find(room.id)) engine::Log::Warning("[ConfigService::GetRooms] {0}: replaces an earlier room of the same id", Where(CONFIG_NAME_ROOMS, index, element));
        // The last room of an id wins, whereas ReadItems keeps the first item.
        rooms[room.id] = room;
    });
    return rooms;
}

// Each item comes with its position in the file, because skipped entries make the position in the
// result differ. GetItems asks for the warnings and GetCollections does not, so a skipped entry is
// not reported by both.
std::vector<std::pair<size_t, HiddenObjects::Item>> ConfigService::ReadItems(bool report) const {
    std::vector<std::pair<size_t, HiddenObjects::Item>> items;
    std::set<std::string> seen;
    ForEachEntry(CONFIG_NAME_ITEMS, Config(CONFIG_NAME_ITEMS), [&](const json& element, size_t index) {
        // A missing key or a wrong JSON type still fails the whole read.
        std::string id = ConfigFields::Text(element, "id");
        std::string size = ConfigFields::Text(element, "size");
        std::string problem;
        if (!IsNamedValue(size, EnumInfoOf(HiddenObjectSizeId{}))) problem = "size '" + size + "' is no HiddenObjectSizeId";
        else if (seen.count(id)) problem = "duplicate id, the first entry of that id is kept";
        if (!problem.empty()) {
            if (report)
                engine::Log::Warning("[ConfigService::GetItems] Skipped entry {0} (id={1}) of config/{2}.json: {3}", index, id, CONFIG_NAME_ITEMS, problem);
            // Leaves only the callback; the walk goes on with the next entry.
            return;
        }
        // Noted only for accepted entries: one skipped for its size does not block a later valid
        // entry with the same id.
        seen.insert(id);
        items.emplace_back(index, HiddenObjects::Item::FromJson(element));
    });
    return items;
}

OrderedMap<HiddenObjects::Item> ConfigService::GetItems() const {
    OrderedMap<HiddenObjects::Item> items;
    // std::move is only a cast, so item.id is still intact when it serves as the key.
    for (auto& [index, item] : ReadItems(true)) items[item.id] = std::move(item);
    if (items.empty()) engine::Log::Warning("[ConfigService::GetItems] config/{0}.json holds no items", CONFIG_NAME_ITEMS);
    return items;
}

// Groups the item ids by room, in file order within each room. An item whose room is unknown is
// named in the log but still collected.
OrderedMap<std::vector<std::string>> ConfigService::GetCollections() const {
    OrderedMap<std::vector<std::string>> collections;
    // A room id that no room of the rooms file has is named, once per item (the rooms file's
    // own faults are reported where it is read).
    std::set<std::string> roomIds;
    auto rooms = _data->_configMap.find(CONFIG_NAME_ROOMS);
    // Without the rooms file the check is left out, as it would otherwise name every item.
    const bool roomsRead = rooms != _data->_configMap.end() && rooms->second;
    if (roomsRead)
        for (const json& room : *rooms->second)
            if (room.is_object() && room.contains("id") && room["id"].is_string()) roomIds.insert(room["id"].get<std::string>());
    for (const auto& [index, item] : ReadItems(false)) {
        if (roomsRead && !roomIds.count(item.roomId))
            engine::Log::Warning("[ConfigService::GetCollections] {0}: field 'roomId': no room '{1}' in {2}", Where(CONFIG_NAME_ITEMS, index, Config(CONFIG_NAME_ITEMS)[index]),
                                 item.roomId, _data->files.count(CONFIG_NAME_ROOMS) ? _data->files.at(CONFIG_NAME_ROOMS) : std::string(CONFIG_PATH) + CONFIG_NAME_ROOMS);
        collections[item.roomId].push_back(item.id);
    }
    return collections;
}

std::vector<int32_t> ConfigService::GetDrawProbabilities() const {
    // The order is fixed as bronze, silver, gold; a missing or unreadable entry counts as 0, and
    // the sum is not checked.
    return {GetGlobalInt("drawProbabilityBronze", 0), GetGlobalInt("drawProbabilitySilver", 0), GetGlobalInt("drawProbabilityGold", 0)};
}

OrderedMap<Configuration::Mission::MissionScene> ConfigService::GetMissionScenes() const {
    OrderedMap<Configuration::Mission::MissionScene> scenes;
    ForEachEntry(CONFIG_NAME_MISSION_SCENES, Config(CONFIG_NAME_MISSION_SCENES), [&](const json& element, size_t index) {
        Configuration::Mission::MissionScene scene = Configuration::Mission::MissionScene::FromJsonData(element);
        if (scenes.Find(scene.id))
            engine::Log::Warning("[ConfigService::GetMissionScenes] {0}: replaces an earlier mission scene of the same id", Where(CONFIG_NAME_MISSION_SCENES, index, element));
        scenes[scene.id] = scene;
    });
    // An empty file is only warned about, while one that was not loaded has already thrown in
    // Config.
    if (scenes.empty()) engine::Log::Warning("[ConfigService::GetMissionScenes] {0}: holds no mission scenes; no vehicle can leave on a mission", FileOf(CONFIG_NAME_MISSION_SCENES));
    return scenes;
}
