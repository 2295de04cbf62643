// Reading the configuration: the shipped files, and a table of malformed and edge-case files.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"
#include "game/core/EnumExtensions.h"
#include "game/core/InitConfigCommand.h"
#include "game/core/SceneNames.h"
#include "game/core/MissionTypeId.h"
#include "mvc/Injector.h"

namespace {

// Runs InitConfigCommand over the files in a data folder and keeps what it built and logged.
struct ConfigRun {
    // The data root is switched just for the run and put back at the end of the body, so reads
    // made later by other tests see the root they started with. After construction the object no
    // longer depends on the folder setting, only on what was loaded.
    explicit ConfigRun(const std::string& dataRoot) {
        // Taken as a copy, because the next line changes the setting it was read from.
        std::string previous = engine::Resources::DataRoot();
        engine::Resources::SetDataRoot(dataRoot);
        // Both are bound as singletons before the command runs. The accessors below ask the same
        // injector, so the checks see the very instances that the command filled.
        injector.BindSingleton<ConfigService>();
        injector.BindSingleton<Configuration>();
        InitConfigCommand(injector).Execute();
        // A failed load ends as a logged error line and not as an exception out of the command, so
        // the failing cases reach this line too.
        engine::Resources::SetDataRoot(previous);
    }
    // Usable after a failed load as well: the parts that were not filled then show their
    // construction defaults.
    Configuration& config() { return injector.Get<Configuration>(); }
    ConfigService& service() { return injector.Get<ConfigService>(); }

    // Must be a member and not a local in the constructor: members are initialised before the
    // constructor body, so the capture exists before the command logs its first line, and it is
    // still there when a test reads the lines.
    engine::LogCapture log;
    mvc::Injector injector;
};

// The valid baseline for the tests below. Changing ids or order here breaks checks that name op
// and reception and the lookups by entry index, such as "entry 1 (id 'bell')".
const char* ROOMS = R"([{"id":"op","characterId":"Carlo","characterJob":"Surgeon"},{"id":"reception","characterId":"Betty","characterJob":"Nurse"}])";
// One item for each room of ROOMS, so both rooms get a collection of one.
const char* ITEMS = R"([{"id":"mask","roomId":"op","size":"Small"},{"id":"bell","roomId":"reception","size":"Medium"}])";
const char* SCENES = R"([{"id":"heli_city","name":"Mission_Heli_City","vehicle":"Helicopter"}])";
// Holds a single id, so the other tuning values have to come from defaults. The 3 differs from the
// default 5, which lets a check tell a value that was read from one that was filled in.
const char* GLOBAL = R"([{"id":"amountItemsSpawnMin","value":3}])";

// Starts out as the valid baseline, so a case names just the file it alters. An empty optional
// means the file is not written at all, which differs from "[]", a file that is there but has no
// entries: the first fails the load, the second only logs.
struct Files {
    std::optional<std::string> rooms = ROOMS, items = ITEMS, scenes = SCENES, global = GLOBAL;
};

// One row of the table: the files to write, whether the command must report failure, and further
// checks on the result.
struct Case {
    const char* name;
    Files files;
    bool fails;  // the command logs its error line
    // May be null when the error count alone settles the case; the loop tests for that before the
    // call.
    std::function<void(ConfigRun&)> check;
};

// Each row goes through a full load from its own folder. The loop at the end checks the log lines
// common to the rows, then hands the run to the row's own check. Two kinds of default appear:
// those filled in for a global id that is absent, and those a Configuration has on construction,
// which remain when a part was never filled.
TEST(ConfigurationTest, CasesOfConfigurationFiles) {
    using HO = Configuration::HiddenObject;
    const Case cases[] = {
        {"valid files; absent global ids take the table defaults", {}, false, [](ConfigRun& r) {
             const HO& ho = r.config().hiddenObject;
             // Read from GLOBAL; the next line is a default, as that id is not in the file.
             EXPECT_EQ(ho.amountItemsSpawnMin, 3);
             EXPECT_EQ(ho.amountItemsSpawnMax, 5);
             EXPECT_EQ(ho.timeoutMin, 60.0f);
             EXPECT_EQ(ho.timeoutMax, 180.0f);
             EXPECT_EQ(ho.itemHistoryLength, 5);
             // In the order bronze, silver, gold, as the next case shows with its one non-zero
             // weight.
             EXPECT_EQ(ho.drawProbabilities, (std::vector<int32_t>{0, 0, 0}));
             EXPECT_EQ(r.config().mission.missionTravelTimeoutMin, 15.0f);  // not the construction default 10
             // Keys come back in file order, not sorted; the cases on duplicates rely on this.
             EXPECT_EQ(ho.rooms.Keys(), (std::vector<std::string>{"op", "reception"}));
             EXPECT_EQ(ho.rooms.Find("op")->characterId, CharacterId::Carlo);
             EXPECT_EQ(ho.rooms.Find("reception")->characterJob, CharacterJobId::Nurse);
             EXPECT_EQ(ho.items.Find("bell")->size, HiddenObjectSizeId::Medium);
             EXPECT_EQ(r.config().mission.idMissionSceneMap.Find("heli_city")->vehicle, MissionVehicleId::Helicopter);
             EXPECT_EQ(r.config().mission.idMissionSceneMap.Find("heli_city")->name, SceneNames::MISSION_HELI_CITY);
         }},
        {"numbers as numbers or texts; anything else is 0",
         {.global = R"([{"id":"amountItemsSpawnMin","value":7},{"id":"amountItemsSpawnMax","value":"7"},
                        {"id":"hiddenObjectTimeoutMax","value":"abc"},{"id":"hiddenObjectTimeoutMin","value":" 2.5"},
                        {"id":"hiddenObjectItemHistoryLength","value":7.5},{"id":"drawProbabilityBronze","value":true},
                        {"id":"drawProbabilitySilver","value":8.0},{"id":"drawProbabilityGold","value":null},
                        {"id":"fireFightDuration","value":"1e1"},{"id":"catRescueDuration","value":"0x10"}])"},
         false, [](ConfigRun& r) {
             const HO& ho = r.config().hiddenObject;
             EXPECT_EQ(ho.amountItemsSpawnMin, 7);
             EXPECT_EQ(ho.amountItemsSpawnMax, 7);
             // "abc" gives 0 and not the default 180: the default is for an absent id, not for an
             // unreadable value.
             EXPECT_EQ(ho.timeoutMax, 0.0f);
             // A leading blank is accepted in a number given as text, unlike in enumeration texts,
             // where " 7" is refused.
             EXPECT_EQ(ho.timeoutMin, 2.5f);
             // The field is an integer, so 7.5 is neither cut to 7 nor rounded to 8 but reads as
             // 0.
             EXPECT_EQ(ho.itemHistoryLength, 0);
             // Bronze is true and gold is null, so both read as 0; silver is 8.0, a fraction-style
             // number with a whole value, and is taken as 8.
             EXPECT_EQ(ho.drawProbabilities, (std::vector<int32_t>{0, 8, 0}));
             // Exponent notation is understood, so "1e1" is 10, while the hexadecimal text "0x10"
             // on the next line gives 0 and not 16.
             EXPECT_EQ(r.config().mission.fireFightDuration, 10.0f);
             EXPECT_EQ(r.config().mission.catRescueDuration, 0.0f);
             // The same entry that reads as 0 for a number is still available as text, with a
             // capital T. The fallback "-" is used just for an id that is not there, as the next
             // line shows.
             EXPECT_EQ(r.service().GetGlobalString("drawProbabilityBronze", "-"), "True");
             EXPECT_EQ(r.service().GetGlobalString("missing", "-"), "-");
         }},
        {"a later duplicate global id wins",
         {.global = R"([{"id":"amountItemsSpawnMin","value":2},{"id":"amountItemsSpawnMin","value":4}])"}, false,
         [](ConfigRun& r) { EXPECT_EQ(r.config().hiddenObject.amountItemsSpawnMin, 4); }},
        {"duplicate item id: the first entry is kept, the later one skipped with a warning",
         {.items = R"([{"id":"mask","roomId":"op","size":"Small"},{"id":"bell","roomId":"reception","size":"Small"},
                       {"id":"mask","roomId":"reception","size":"Large"}])"}, false,
         [](ConfigRun& r) {
             EXPECT_EQ(r.config().hiddenObject.items.Keys(), (std::vector<std::string>{"mask", "bell"}));
             // Small is from entry 0; Large would mean that entry 2 had overwritten it.
             EXPECT_EQ(r.config().hiddenObject.items.Find("mask")->size, HiddenObjectSizeId::Small);
             EXPECT_EQ(*r.config().hiddenObject.collections.Find("op"), (std::vector<std::string>{"mask"}));
             // The skipped entry names reception, so a collection built from the raw entries would
             // list mask here as well.
             EXPECT_EQ(*r.config().hiddenObject.collections.Find("reception"), (std::vector<std::string>{"bell"}));
             // Entry numbers in the log count from 0, so the third entry is 2.
             EXPECT_EQ(r.log.Count("[ConfigService::GetItems] Skipped entry 2 (id=mask) of config/items.json: duplicate id"), 1);
         }},
        {"an item of an unknown room still makes that room's collection",
         {.items = R"([{"id":"oar","roomId":"boathouse","size":"Large"}])"}, false,
         [](ConfigRun& r) { EXPECT_EQ(*r.config().hiddenObject.collections.Find("boathouse"), (std::vector<std::string>{"oar"})); }},
        {"a later duplicate room replaces the first in its place",
         {.rooms = R"([{"id":"op","characterId":"Carlo","characterJob":"Surgeon"},{"id":"ward","characterId":"Berta","characterJob":"Nurse"},
                       {"id":"op","characterId":"Doris","characterJob":"Doctor"}])"}, false,
         [](ConfigRun& r) {
             // op keeps its first position although its data now comes from entry 2. Rooms and
             // items differ here: for items the first entry wins.
             EXPECT_EQ(r.config().hiddenObject.rooms.Keys(), (std::vector<std::string>{"op", "ward"}));
             EXPECT_EQ(r.config().hiddenObject.rooms.Find("op")->characterId, CharacterId::Doris);
         }},
        {"a decimal number stands for an enumeration value",
         {.rooms = R"([{"id":"op","characterId":"7","characterJob":"2"}])"}, false,
         [](ConfigRun& r) {
             // "7" and "2" are read as the numeric values of the enumerators, so renumbering an
             // enumeration changes what such files mean.
             EXPECT_EQ(r.config().hiddenObject.rooms.Find("op")->characterId, CharacterId::Betty);
             EXPECT_EQ(r.config().hiddenObject.rooms.Find("op")->characterJob, CharacterJobId::Nurse);
         }},
        {"character name in the wrong case fails the whole load",
         {.rooms = R"([{"id":"op","characterId":"carlo","characterJob":"Surgeon"}])"}, true,
         [](ConfigRun& r) {
             // One bad name leaves the room table empty and the tuning values unset, although the
             // other files are valid.
             EXPECT_TRUE(r.config().hiddenObject.rooms.empty());
             EXPECT_EQ(r.config().hiddenObject.timeoutMax, 0.0f);  // construction defaults
             EXPECT_EQ(r.config().hiddenObject.amountItemsSpawnMin, 5);
             EXPECT_EQ(r.config().mission.missionTravelTimeoutMin, 10.0f);
             EXPECT_TRUE(r.log.Contains("carlo"));
         }},
        {"a size that names no size class skips that entry only, with a warning",
         {.items = R"([{"id":"mask","roomId":"op","size":"Tiny"},{"id":"bell","roomId":"reception","size":"Medium"},
                       {"id":"pen","roomId":"reception","size":"small"},{"id":"cap","roomId":"op","size":"7"},{"id":"gown","roomId":"op","size":"3"}])"}, false,
         [](ConfigRun& r) {
             // The size "3" passes since it is the number of a size class, while "7" is a number
             // without one. Names are case-sensitive, so "small" is skipped too.
             EXPECT_EQ(r.config().hiddenObject.items.Keys(), (std::vector<std::string>{"bell", "gown"}));
             EXPECT_EQ(r.config().hiddenObject.items.Find("gown")->size, HiddenObjectSizeId::Large);
             // mask and cap also name op, but skipped entries must not reach the collections, or
             // an id there would have no item behind it.
             EXPECT_EQ(*r.config().hiddenObject.collections.Find("op"), (std::vector<std::string>{"gown"}));
             EXPECT_TRUE(r.log.Contains("[ConfigService::GetItems] Skipped entry 0 (id=mask) of config/items.json: size 'Tiny' is no HiddenObjectSizeId"));
             EXPECT_TRUE(r.log.Contains("Skipped entry 2 (id=pen) of config/items.json: size 'small'"));
             EXPECT_TRUE(r.log.Contains("Skipped entry 3 (id=cap) of config/items.json: size '7'"));
             EXPECT_EQ(r.log.CountLevel(engine::LogLevel::Warning), 3);  // reported once, not again for the collections
             EXPECT_EQ(r.config().hiddenObject.rooms.size(), 2u);  // the rest of the load goes on
         }},
        {"no items at all: a warning, empty tables, the rest loads",
         {.items = "[]"}, false,
         [](ConfigRun& r) {
             EXPECT_TRUE(r.config().hiddenObject.items.empty());
             EXPECT_TRUE(r.config().hiddenObject.collections.empty());
             EXPECT_TRUE(r.log.Contains("[ConfigService::GetItems] config/items.json holds no items"));
             // An empty list does not stop the load, so the missions that are read after the
             // hidden objects are still filled.
             EXPECT_EQ(r.config().mission.idMissionSceneMap.size(), 1u);
         }},
        {"an empty global file: every tuning value takes its default, and the file and each id say so",
         {.global = "[]"}, false,
         [](ConfigRun& r) {
             EXPECT_TRUE(r.log.Contains("[ConfigService] config/global.json: holds no entries; every tuning value takes its default"));
             EXPECT_TRUE(r.log.Contains("[ConfigService] config/global.json: no entry of id 'amountItemsSpawnMin'; it takes its default 5"));
             EXPECT_TRUE(r.log.Contains("[ConfigService] config/global.json: no entry of id 'missionTravelTimeoutMin'; it takes its default 15"));
             // Exactly once, so a second read of the same id must not repeat the line.
             EXPECT_EQ(r.log.Count("no entry of id 'drawProbabilityGold'"), 1);
             EXPECT_EQ(r.config().hiddenObject.amountItemsSpawnMin, 5);
         }},
        {"no mission scenes at all: a warning naming the file, the rest loads",
         {.scenes = "[]"}, false,
         [](ConfigRun& r) {
             EXPECT_TRUE(r.log.Contains("[ConfigService::GetMissionScenes] config/mission_scenes.json: holds no mission scenes; no vehicle can leave on a mission"));
             EXPECT_TRUE(r.config().mission.idMissionSceneMap.empty());
             EXPECT_EQ(r.config().hiddenObject.rooms.size(), 2u);
         }},
        {"a key of the wrong JSON type fails", {.rooms = R"([{"id":5,"characterId":"Carlo","characterJob":"Surgeon"}])"}, true, nullptr},
        {"a missing key fails", {.items = R"([{"id":"mask","size":"Small"}])"}, true, nullptr},
        {"an unknown vehicle keeps the hidden objects and leaves the missions at their defaults",
         {.scenes = R"([{"id":"boat_river","name":"Mission_Boat","vehicle":"Submarine"}])"}, true,
         [](ConfigRun& r) {
             // The hidden objects are filled before the missions, so a fault in the scenes file
             // cannot undo them.
             EXPECT_EQ(r.config().hiddenObject.rooms.size(), 2u);
             EXPECT_EQ(r.config().hiddenObject.amountItemsSpawnMin, 3);
             EXPECT_TRUE(r.config().mission.idMissionSceneMap.empty());
             // 10 is the construction default. A value of 15 would mean that the mission tuning
             // had been written before the scene list failed.
             EXPECT_EQ(r.config().mission.missionTravelTimeoutMin, 10.0f);
         }},
        {"a missing file warns, then its read fails", {.rooms = std::nullopt}, true,
         [](ConfigRun& r) {
             EXPECT_TRUE(r.log.Contains("[ConfigService::LoadConfig] Failed to load config=rooms"));
             // The single warning is for the missing file; the failed read that follows is logged
             // as an error, which the loop counts separately.
             EXPECT_EQ(r.log.CountLevel(engine::LogLevel::Warning), 1);
             // items.json is valid here, yet the failed read of the rooms stops the load before
             // the items are stored.
             EXPECT_TRUE(r.config().hiddenObject.items.empty());
         }},
        {"a missing global file fails while loading", {.global = std::nullopt}, true,
         [](ConfigRun& r) {
             EXPECT_TRUE(r.log.Contains("[ConfigService::LoadConfig] Failed to load config=global"));
             // Nothing is stored even though rooms.json is present: this failure comes while the
             // files are being loaded, before the configuration is filled from them.
             EXPECT_TRUE(r.config().hiddenObject.rooms.empty());
         }},
        {"text that is not JSON fails", {.items = "[{\"id\":"}, true, nullptr},
        {"JSON that is not an array fails", {.scenes = R"({"id":"heli_city"})"}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so files written for one case are not found by the next, which
        // matters for the cases that leave a file out.
        TempFolder data;
        if (c.files.rooms) data.Write("config/rooms.json", *c.files.rooms);
        if (c.files.items) data.Write("config/items.json", *c.files.items);
        if (c.files.scenes) data.Write("config/mission_scenes.json", *c.files.scenes);
        if (c.files.global) data.Write("config/global.json", *c.files.global);
        ConfigRun run(data.path.string());
        EXPECT_TRUE(run.log.Contains("[InitConfigCommand] Init Config"));
        EXPECT_TRUE(run.log.Contains("[ConfigService::LoadConfigFiles] Loading configuration file with id=rooms"));
        // Compared with an exact count, so a failure that was reported twice would be caught as
        // well.
        EXPECT_EQ(run.log.Count("[InitConfigCommand] Failed to load and initialize configuration, ex="), c.fails ? 1 : 0);
        // Counts errors from whatever source, so together with the line above it shows that the
        // command's own line is the sole error.
        EXPECT_EQ(run.log.CountLevel(engine::LogLevel::Error), c.fails ? 1 : 0);
        if (c.check) c.check(run);
    }
}

// Names must match exactly, while a decimal number with an optional sign is converted even if no
// enumerator has that value. The item sizes are stricter, since there a number without a size
// class is refused.
TEST(ConfigurationTest, ToEnumNamesAndNumbers) {
    // An empty optional means that the conversion must throw.
    struct Row { const char* text; std::optional<int> value; };
    // 99 is beyond the named characters but still converts. 99999999999 does not fit a 32-bit
    // integer and throws instead of wrapping, and blanks or trailing characters make a text
    // invalid.
    const Row rows[] = {
        {"Betty", 7}, {"None", 0}, {"Dietmar", 14}, {"7", 7}, {"-1", -1}, {"+3", 3}, {"99", 99},
        {"betty", std::nullopt}, {"BETTY", std::nullopt}, {" Betty", std::nullopt}, {"", std::nullopt},
        {" 7", std::nullopt}, {"7a", std::nullopt}, {"+-3", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        if (row.value) EXPECT_EQ(static_cast<int>(EnumExtensions::ToEnum<CharacterId>(row.text)), *row.value);
        else EXPECT_THROW(EnumExtensions::ToEnum<CharacterId>(row.text), std::invalid_argument);
    }
    // Two texts can lead to the same value: "Accident" converts to the value of BoatFireFighting,
    // so a conversion back need not return the text that was read.
    EXPECT_EQ(EnumExtensions::ToEnum<MissionTypeId>("Accident"), MissionTypeId::BoatFireFighting);
    EXPECT_EQ(EnumName(CharacterId::Christa), "Christa");
    // A value without a name is printed as its digits, which ToEnum accepts again.
    EXPECT_EQ(EnumName(static_cast<CharacterId>(99)), "99");
}

// The shipped files: twelve staffed rooms, six objects each, the four mission scenes.
TEST(ConfigurationTest, ShippedConfigurationLoadsCompletely) {
    // Passes the current root, so the switch inside ConfigRun changes nothing and the real files
    // are read.
    ConfigRun run(engine::Resources::DataRoot());
    EXPECT_EQ(run.log.CountLevel(engine::LogLevel::Warning), 0);
    EXPECT_EQ(run.log.CountLevel(engine::LogLevel::Error), 0);
    const Configuration& config = run.config();
    // Order matters, as this is compared with the keys in file order; moving a room in the shipped
    // file means moving it here.
    const std::vector<std::string> rooms = {"garage", "xray", "lab", "nursery", "reception", "op",
                                            "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"};
    EXPECT_EQ(config.hiddenObject.rooms.Keys(), rooms);
    struct Staff { const char* room; CharacterId id; CharacterJobId job; };
    const Staff staff[] = {
        {"reception", CharacterId::Betty, CharacterJobId::Nurse}, {"op", CharacterId::Carlo, CharacterJobId::Surgeon},
        {"xray", CharacterId::Amir, CharacterJobId::Doctor},      {"lab", CharacterId::Bibi, CharacterJobId::Doctor},
        {"ward", CharacterId::Berta, CharacterJobId::Nurse},      {"nursery", CharacterId::Britta, CharacterJobId::Nurse},
        {"dentist", CharacterId::Alex, CharacterJobId::Doctor},   {"kitchen", CharacterId::Christa, CharacterJobId::Nurse},
        {"pharmacy", CharacterId::Doris, CharacterJobId::Doctor}, {"garage", CharacterId::Anton, CharacterJobId::Nurse},
        {"helipad", CharacterId::David, CharacterJobId::Doctor},  {"dock", CharacterId::Dietmar, CharacterJobId::Surgeon},
    };
    for (const Staff& s : staff) {
        SCOPED_TRACE(s.room);
        const RoomData* room = config.hiddenObject.rooms.Find(s.room);
        // Stops the test at a missing room, since the lines below dereference the pointer.
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->characterId, s.id);
        EXPECT_EQ(room->characterJob, s.job);
    }
    // 12 rooms with 6 objects each make 72.
    EXPECT_EQ(config.hiddenObject.items.size(), 72u);
    for (const std::string& room : rooms) {
        SCOPED_TRACE(room);
        const std::vector<std::string>* ids = config.hiddenObject.collections.Find(room);
        ASSERT_NE(ids, nullptr);
        EXPECT_EQ(ids->size(), 6u);
        // Indexed by the numeric size; Large is 3, so four slots suffice. Slot 0 is not checked by
        // itself: 2 + 2 + 2 already accounts for the 6 ids, which leaves none for it.
        int bySize[4] = {};
        for (const std::string& id : *ids) {
            // Digits, capitals, blanks and hyphens are refused in item ids.
            EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << id;
            // Relies on each id of a collection having an entry in items, as the pointer is used
            // unchecked.
            ++bySize[static_cast<int>(config.hiddenObject.items.Find(id)->size)];
        }
        EXPECT_EQ(bySize[1], 2);
        EXPECT_EQ(bySize[2], 2);
        EXPECT_EQ(bySize[3], 2);
    }
    EXPECT_EQ(config.hiddenObject.collections.size(), rooms.size());  // every item belongs to a staffed room
    struct Scene { const char* id; const char* name; MissionVehicleId vehicle; };
    const Scene scenes[] = {
        {"ambulance_default", SceneNames::MISSION_AMBULANCE_COUNTRYSIDE, MissionVehicleId::Truck},
        {"ambulance_city", SceneNames::MISSION_AMBULANCE_CITY, MissionVehicleId::Truck},
        {"ambulance_desert", SceneNames::MISSION_AMBULANCE_DESERT, MissionVehicleId::Truck},
        {"heli_city", SceneNames::MISSION_HELI_CITY, MissionVehicleId::Helicopter},
    };
    // The loop below finds scenes by id and would not notice an extra one; the size does.
    EXPECT_EQ(config.mission.idMissionSceneMap.size(), 4u);
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.id);
        const auto* scene = config.mission.idMissionSceneMap.Find(s.id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name, s.name);
        EXPECT_EQ(scene->vehicle, s.vehicle);
    }
    // Tuning values usable by the draw: a non-empty set, positive weights, sensible bounds.
    const auto& ho = config.hiddenObject;
    EXPECT_GE(ho.amountItemsSpawnMin, 1);
    // Strictly greater, so the number of spawned items has a range to vary in, while the timeouts
    // below may be equal.
    EXPECT_GT(ho.amountItemsSpawnMax, ho.amountItemsSpawnMin);
    EXPECT_LE(ho.timeoutMin, ho.timeoutMax);
    for (int32_t weight : ho.drawProbabilities) EXPECT_GT(weight, 0);
    EXPECT_LE(config.mission.missionTravelTimeoutMin, config.mission.missionTravelTimeoutMax);
}

}  // namespace

namespace {

// Runs the command over the fixture files with `name` replaced by `text`; returns the warning
// and error lines.
std::vector<std::string> ProblemsWith(const std::string& name, const std::string& text) {
    // The name is the file name without folder or ending, such as "mission_scenes". A name that
    // matches none of the four would leave the valid fixture in place, and the caller would be
    // testing nothing.
    TempFolder data;
    const std::pair<const char*, const char*> files[] = {{"rooms", ROOMS}, {"items", ITEMS}, {"mission_scenes", SCENES}, {"global", GLOBAL}};
    // Both branches are made std::string so that the conditional has one type and the fixture
    // pointer is not mixed with the replacement text.
    for (auto [file, fixture] : files) data.Write(std::string("config/") + file + ".json", file == name ? text : std::string(fixture));
    ConfigRun run(data.path.string());
    std::vector<std::string> problems;
    // The texts are copied out, because the run and its captured log end with this function.
    for (auto& line : run.log.Lines())
        if (line.level != engine::LogLevel::Info) problems.push_back(line.text);
    return problems;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b = {}) {
    // Both parts must be in the same line, so a file named in one message and a field in another
    // do not count. The empty default for b is found in any string and adds no condition.
    for (const std::string& line : lines)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

}  // namespace

// Every field of every entry, removed or of the wrong type: a line names the file, the entry
// and the field.
TEST(ConfigurationTest, EveryGarbledFieldIsNamedWithItsFileAndEntry) {
    // Derives the faulty files from the fixtures instead of listing them: for each field of each
    // entry, one variant without the field and one for each unsuitable value, each run through a
    // full load. A field added to a fixture is covered without further work here, provided that a
    // text in it is either wrong or excepted below.
    const std::pair<const char*, const char*> files[] = {{"rooms", ROOMS}, {"items", ITEMS}, {"mission_scenes", SCENES}, {"global", GLOBAL}};
    // One value of each JSON kind that matters here; the text at the end is a valid string but no
    // enumeration name and no number.
    const nlohmann::json garbles[] = {nullptr, 5, nlohmann::json::array({"x"}), nlohmann::json::object(), "no such name"};
    int cases = 0;
    for (auto [name, fixture] : files) {
        // Written with = and not braces, since braces could make nlohmann::json wrap the parsed
        // value in another array.
        const nlohmann::json entries = nlohmann::json::parse(fixture);
        for (size_t index = 0; index < entries.size(); ++index) {
            for (auto& [field, original] : entries[index].items()) {
                std::vector<nlohmann::json> variants;
                // A copy of the whole array, so that just one field differs from the valid file
                // and a reported problem can be traced to it.
                nlohmann::json removed = entries;
                removed[index].erase(field);
                variants.push_back(removed);
                for (const nlohmann::json& garble : garbles) {
                    nlohmann::json changed = entries;
                    changed[index][field] = garble;
                    // A text where a text belongs is only wrong for enumeration names; a global value
                    // may be any number.
                    if (garble.is_string() && (field == "id" || field == "roomId" || field == "name")) continue;
                    // A number is right for a global value, so this variant would log no problem
                    // and the check would fail.
                    if (garble.is_number() && field == "value") continue;
                    variants.push_back(changed);
                }
                for (const nlohmann::json& variant : variants) {
                    SCOPED_TRACE(std::string(name) + ": " + variant.dump());
                    // The text form of the variant is written to disk and read back, so it takes
                    // the same path as a real file.
                    std::vector<std::string> problems = ProblemsWith(name, variant.dump());
                    // "config/items.json: entry 1 (id 'bell'): field 'size': ..." or, for an entry
                    // that is skipped, "Skipped entry 1 (id=bell) of config/items.json: size ...".
                    EXPECT_TRUE(AnyContains(problems, "config/" + std::string(name) + ".json: entry " + std::to_string(index), "field '" + field + "'") ||
                                AnyContains(problems, "Skipped entry " + std::to_string(index) + " ", "of config/" + std::string(name) + ".json: " + field + " '"))
                        << ::testing::PrintToString(problems);
                    ++cases;
                }
            }
        }
    }
    // Guards against loops that silently run over nothing. The present fixtures give 34 variants
    // for the rooms, 32 for the items, 16 for the scenes and 10 for the global file, 92 in all.
    EXPECT_GT(cases, 60);
}

// Covers faults that the field-by-field test cannot produce: broken or oversized files, entries
// that are no objects, references between files and duplicate rooms.
TEST(ConfigurationTest, FaultsOfAWholeFileOrOfAReferenceAreNamed) {
    struct Row { const char* name; const char* file; std::string text; std::string logged; };
    // The nested text opens 100000 arrays against a limit of 16. The oversized text is four
    // characters over MAX_FILE_BYTES, as the brackets and quotes come on top of the x run, so it
    // follows the constant if that changes.
    const Row rows[] = {
        {"not JSON", "global", "[{\"id\":", "config/global.json: [json.exception.parse_error.101]"},
        {"not an array", "mission_scenes", "{}", "config/mission_scenes.json: not a JSON array"},
        {"an entry that is no object", "items", "[3]", "config/items.json: entry 0: the entry is not an object: 3"},
        {"deeply nested", "items", std::string(100000, '[') + std::string(100000, ']'), "config/items.json: nested deeper than 16 levels"},
        {"oversized", "rooms", "[\"" + std::string(ConfigService::MAX_FILE_BYTES, 'x') + "\"]", "config/rooms.json: larger than the limit"},
        {"an item of a missing room", "items", R"([{"id":"oar","roomId":"boathouse","size":"Large"}])",
         "config/items.json: entry 0 (id 'oar'): field 'roomId': no room 'boathouse' in config/rooms.json"},
        {"a global value that is no number", "global", R"([{"id":"hiddenObjectTimeoutMax","value":"abc"}])",
         "config/global.json: entry 0 (id 'hiddenObjectTimeoutMax'): field 'value' is not a number: \"abc\"; it reads as 0"},
        {"a global integer that is a fraction", "global", R"([{"id":"x"},{"id":"amountItemsSpawnMax","value":7.5}])",
         "config/global.json: entry 1 (id 'amountItemsSpawnMax'): field 'value' is not a 32-bit integer: 7.5"},
        {"a room listed twice", "rooms", R"([{"id":"op","characterId":"Carlo","characterJob":"Surgeon"},{"id":"op","characterId":"Doris","characterJob":"Doctor"}])",
         "config/rooms.json: entry 1 (id 'op'): replaces an earlier room of the same id"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The streamed message is evaluated on failure alone, so the second load does not run for
        // a row that passes.
        EXPECT_TRUE(AnyContains(ProblemsWith(row.file, row.text), row.logged)) << ::testing::PrintToString(ProblemsWith(row.file, row.text));
    }
}
