// The item-set commands in the running game: which items can appear, how sets are drawn
// (history, weights by collection level, size bounds), the current item, and collecting with
// its level-ups and saves.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemSetFixture.h"

namespace {

// An items file: one entry per (id, room), all of size Small.
std::string Items(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Starts from an explicit array so that an empty list still dumps as "[]"; a default JSON
    // value would dump as "null". Each pushed row becomes an object because all its pairs begin
    // with a string.
    nlohmann::json items = nlohmann::json::array();
    for (auto& [id, room] : entries) items.push_back({{"id", id}, {"roomId", room}, {"size", "Small"}});
    return items.dump();
}

// A global table for the draw: set size bounds, history length and the three weights.
std::string Global(int spawnMin, int spawnMax, int history, int bronze = 60, int silver = 30, int gold = 10) {
    // The two pairs in each row both start with a string, so the JSON library turns the row into
    // an object such as {"id":"amountItemsSpawnMin","value":3}, and the enclosing call gathers the
    // six objects into an array.
    return nlohmann::json::array({{{"id", "amountItemsSpawnMin"}, {"value", spawnMin}},
                                  {{"id", "amountItemsSpawnMax"}, {"value", spawnMax}},
                                  {{"id", "hiddenObjectItemHistoryLength"}, {"value", history}},
                                  {{"id", "drawProbabilityBronze"}, {"value", bronze}},
                                  {{"id", "drawProbabilitySilver"}, {"value", silver}},
                                  {{"id", "drawProbabilityGold"}, {"value", gold}}})
        .dump();
}

// Keeps the order of the items, so a caller can compare against an ordered list; where the draw
// decides the order, the result goes through Sorted first.
std::vector<std::string> Ids(const std::vector<HiddenObjects::Item>& items) {
    std::vector<std::string> ids;
    for (auto& item : items) ids.push_back(item.id);
    return ids;
}

// Matches on the id alone; room and size play no part, and an empty list gives false.
bool Holds(const std::vector<HiddenObjects::Item>& items, const std::string& id) {
    return std::any_of(items.begin(), items.end(), [&](const HiddenObjects::Item& item) { return item.id == id; });
}

// Takes its argument by value, so the caller's list keeps its order.
std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Twelve items, six in "op" and six in "ward".
const std::vector<std::pair<std::string, std::string>> TWELVE = {
    {"scissors", "op"}, {"mask", "op"},      {"gloves", "op"},      {"stethoscope", "op"}, {"lamp", "op"},   {"heart_monitor", "op"},
    {"pillow", "ward"}, {"thermometer", "ward"}, {"get_well_card", "ward"}, {"flower_vase", "ward"}, {"wheelchair", "ward"}, {"crutches", "ward"}};

using ItemSetTest = ItemSetFixture;

// Runs on the shipped files, so the count of 72 has to change whenever items are added to or
// removed from the shipped items file.
TEST_F(ItemSetTest, ShippedItemsAreAllAvailableInConfigurationOrder) {
    Start();
    // Starting writes lines of its own; clearing here lets the exact count of two lines cover the
    // set-up alone.
    log.Clear();
    Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
    // Ids are gathered in the iteration order of the configuration, so the comparison below checks
    // the order as well as the membership.
    std::vector<std::string> configured;
    for (auto& [id, item] : config().hiddenObject.items) configured.push_back(id);
    EXPECT_EQ(Ids(objects().availableItems), configured);
    EXPECT_EQ(configured.size(), 72u);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[SetupAvailableItems::Execute] Setting up available items ...");
    EXPECT_EQ(log.Lines()[1].text, "[SetupAvailableItems::Execute] Added 72 items");
    // A second set-up starts over rather than adding the items again.
    Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
    // Still 72 and not 144, because the list is rebuilt at each set-up.
    EXPECT_EQ(objects().availableItems.size(), 72u);
    // Set-up only fills the available items; drawing a set and picking a current item are separate
    // events.
    EXPECT_TRUE(objects().currentItems.empty());
    EXPECT_FALSE(objects().currentItem.has_value());
}

// The bad entry sits between two good ones, so the test also shows that skipping it does not end
// the pass. The rooms still come from the shipped configuration, which has "op" and "ward" but no
// "boathouse".
TEST_F(ItemSetTest, AnItemOfAnUnknownRoomIsSkippedWithAWarningNamingFileAndEntry) {
    Config("items", Items({{"mask", "op"}, {"oar", "boathouse"}, {"pillow", "ward"}}));
    Start();
    OpenHouse();
    EXPECT_EQ(Ids(objects().availableItems), (std::vector<std::string>{"mask", "pillow"}));
    EXPECT_TRUE(log.Contains("[SetupAvailableItems::Execute] Skipped item id=oar of config/items.json: no room with id=boathouse"));
    EXPECT_TRUE(log.Contains("[SetupAvailableItems::Execute] Added 2 items"));
    // A draw is random, so a single set without the oar would prove little; the draw is repeated
    // to make a leak likely to show.
    for (int i = 0; i < 20; ++i) {
        Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        for (auto& item : objects().currentItems) EXPECT_NE(item.id, "oar");
    }
}

// The lower bound can come up and the upper one cannot: bounds 3 and 6 give sets of 3, 4 or 5
// items. The items are the shipped 72, which is what caps the last case.
TEST_F(ItemSetTest, SetSizeIsDrawnWithTheUpperBoundExcluded) {
    // The sizes field lists exactly the sizes that must turn up, so both an unexpected size and a
    // missing one fail the case.
    struct Case { int min, max; std::set<size_t> sizes; };
    const Case cases[] = {
        {3, 6, {3, 4, 5}},
        {5, 5, {5}},
        {0, 1, {0}},
        {4, 2, {4}},    // bounds the wrong way round: the lower one
        {75, 80, {72}}, // more than there are items: every item once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        // The configuration has to be replaced before Start, since the context is built over the
        // files as they are then. The history length is 0, so no item is held back from a draw.
        Config("global", Global(c.min, c.max, 0));
        Start();
        OpenHouse();
        std::set<size_t> seen;
        // Enough draws to meet every size: with three equally likely sizes, the chance of missing
        // one in 200 draws is about 3 * (2/3)^200, which is practically zero.
        for (int i = 0; i < 200; ++i) {
            Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
            seen.insert(objects().currentItems.size());
            // A set drops repeated ids, so it would be smaller than the drawn list if an item had
            // been drawn twice.
            std::set<std::string> unique;
            for (auto& item : objects().currentItems) unique.insert(item.id);
            ASSERT_EQ(unique.size(), objects().currentItems.size());  // never twice in one set
        }
        EXPECT_EQ(seen, c.sizes);
        // The old context goes before the next Start; assigning over it would build the new one
        // while the old one was still alive.
        context.reset();
    }
}

// Bounds 12 and 13 always ask for 12 items, so a set holds every candidate and its size shows
// directly how many the history keeps out. With a history of 5, that leaves 12 - 5 = 7.
TEST_F(ItemSetTest, FoundItemsAreLeftOutOfTheNextSetUntilTheHistoryForgetsThem) {
    Config("items", Items(TWELVE));
    Config("global", Global(12, 13, 5));
    Start();
    OpenHouse();
    ASSERT_EQ(objects().currentItems.size(), 12u);
    std::vector<std::string> found;
    for (int i = 0; i < 5; ++i) {
        FindNextItem();
        // Collecting leaves the current item in place, so the id of the item just found can still
        // be read here.
        found.push_back(objects().currentItem->id);
    }
    // The history is ordered from the oldest find to the latest, which is what decides the id to
    // be dropped first.
    EXPECT_EQ(objects().itemHistory, found);
    // The set still held seven items at this point; the event replaces it with a new one instead
    // of topping it up.
    Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    std::vector<std::string> rest;
    for (auto& [id, room] : TWELVE)
        if (std::find(found.begin(), found.end(), id) == found.end()) rest.push_back(id);
    // Both sides are sorted because the order within a set is random.
    EXPECT_EQ(Sorted(Ids(objects().currentItems)), Sorted(rest));  // the other 7 only

    // A sixth find pushes the oldest id out: that item may come back.
    FindNextItem();
    // The expected history is finds two to five followed by the sixth, so it is five ids long
    // again.
    std::vector<std::string> expected(found.begin() + 1, found.end());
    expected.push_back(objects().currentItem->id);
    EXPECT_EQ(objects().itemHistory, expected);
    Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    EXPECT_EQ(objects().currentItems.size(), 7u);
    // The set takes all seven candidates, so the forgotten item is certain to be in it and the
    // check does not depend on luck.
    EXPECT_TRUE(Holds(objects().currentItems, found[0]));
}

// A history of 10 is longer than the list of three items, so no id is ever forgotten and filtering
// would leave nothing to draw. The draw then falls back to the full list instead of giving an
// empty set.
TEST_F(ItemSetTest, WhenEveryItemIsInTheHistoryAllItemsAreCandidates) {
    Config("items", Items({{"mask", "op"}, {"gloves", "op"}, {"pillow", "ward"}}));
    Config("global", Global(3, 4, 10));
    Start();
    OpenHouse();
    // Bounds 3 and 4 give a set of exactly three, so three finds empty it and put each id into the
    // history.
    for (int i = 0; i < 3; ++i) FindNextItem();
    EXPECT_TRUE(objects().currentItems.empty());
    EXPECT_EQ(objects().itemHistory.size(), 3u);
    Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    // Only one such line is due: the first draw, made by OpenHouse, still had an empty history and
    // needed no fallback.
    EXPECT_EQ(log.Count("[InitializeNewItemSet::Execute] Failed to filter items with history. Using all items instead."), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(Sorted(Ids(objects().currentItems)), (std::vector<std::string>{"gloves", "mask", "pillow"}));
}

// A room's collection level picks the weight of its items: level 0 uses bronze, level 1 silver,
// levels 2 and 3 gold. The chance of being drawn first is the item's weight divided by the sum of
// all weights.
TEST_F(ItemSetTest, ItemsAreDrawnInProportionToTheWeightOfTheirCollectionLevel) {
    // One item per room; the rooms' collection levels decide the weights.
    struct Case {
        const char* name;
        int bronze, silver, gold;
        // Entry i belongs to the room at the same index in the rooms list; a shorter list leaves
        // the remaining rooms without an item.
        std::vector<int> levels;       // of garage, xray, lab, nursery
        std::vector<double> firstShare;  // expected share of each item as the first of a set
    };
    // In the second case the weights are 60, 30, 10 and 10, so the sum is 110 and the shares are
    // 60/110, 30/110 and twice 10/110. In the third, the middle weight of 0 leaves 5 of 10 for
    // each of the others.
    const Case cases[] = {
        {"weights 1 and 3", 1, 3, 9, {0, 1}, {0.25, 0.75}},
        {"the shipped weights over levels 0 to 3", 60, 30, 10, {0, 1, 2, 3}, {60 / 110.0, 30 / 110.0, 10 / 110.0, 10 / 110.0}},
        {"a weight of 0 is never drawn", 5, 0, 5, {0, 1, 0}, {0.5, 0.0, 0.5}},
    };
    const char* rooms[] = {"garage", "xray", "lab", "nursery"};
    // The standard deviation of a measured share is sqrt(p * (1 - p) / 4000), at most 0.0079 for p
    // = 0.5. Fewer draws would need a wider tolerance below.
    const int DRAWS = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> entries;
        UserState stored;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            entries.push_back({std::string("item_") + rooms[i], rooms[i]});
            // A room at level 0 gets no record, so the case also covers a collection the player
            // has not started, which counts as level 0.
            if (c.levels[i] > 0) stored.collections.push_back({rooms[i], c.levels[i], {}});
        }
        Config("items", Items(entries));
        // Asks for as many items as there are, so the weights decide the order of the set, and a
        // missing item can only be one of weight 0.
        Config("global", Global(static_cast<int>(c.levels.size()), static_cast<int>(c.levels.size()) + 1, 0, c.bronze, c.silver, c.gold));
        // The record must be stored before Start, because the player state is loaded from the
        // preferences when the context is built.
        StorePlayer(stored);
        Start();
        // No item is collected after this, so the levels, and with them the weights, stay the same
        // for all the draws.
        Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
        std::map<std::string, int> first;
        for (int n = 0; n < DRAWS; ++n) {
            Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
            ASSERT_FALSE(objects().currentItems.empty());
            // Only the first place is counted: its odds are the plain weight shares, while later
            // places depend on which items are already taken.
            ++first[objects().currentItems.front().id];
            // Every item of positive weight is in the set, whatever came first.
            for (size_t i = 0; i < entries.size(); ++i) {
                ASSERT_EQ(Holds(objects().currentItems, entries[i].first), c.firstShare[i] > 0) << entries[i].first;
            }
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            // An item that was never first has no entry in the map; the lookup then creates one
            // with 0, which gives the share of 0 expected for a weight of 0.
            double share = first[entries[i].first] / static_cast<double>(DRAWS);
            EXPECT_NEAR(share, c.firstShare[i], 0.03) << entries[i].first;  // about 4 standard deviations
        }
        context.reset();
    }
}

TEST_F(ItemSetTest, TheCurrentItemIsTheFirstOfTheSetAndStaysInItUntilFound) {
    Config("items", Items({{"mask", "op"}, {"gloves", "op"}}));
    Config("global", Global(2, 3, 0));
    Start();
    OpenHouse();
    // A copy, since collecting removes items from the live list and the checks below need the
    // original order.
    std::vector<HiddenObjects::Item> set = objects().currentItems;
    ASSERT_EQ(set.size(), 2u);
    log.Clear();
    Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
    EXPECT_TRUE(log.Contains("[DrawNewCurrentItem::Execute] Drawing new current item"));
    EXPECT_EQ(objects().currentItem, std::optional(set[0]));
    // Picking only marks the first item as current; it is the collect that removes it from the
    // set.
    EXPECT_EQ(objects().currentItems, set);
    Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    EXPECT_EQ(objects().currentItems, std::vector<HiddenObjects::Item>{set[1]});
    EXPECT_EQ(objects().currentItem, std::optional(set[0]));  // not cleared by the collect
    FindNextItem();
    EXPECT_TRUE(objects().currentItems.empty());
    // An empty set: a warning, and the current item stays what it was.
    log.Clear();
    Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
    EXPECT_TRUE(log.Contains("[DrawNewCurrentItem::Execute] Failed to draw new item, no currentItems available"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    // The last successful pick was the second item, so a failed pick must leave exactly that one.
    EXPECT_EQ(objects().currentItem, std::optional(set[1]));
    // A new set keeps the current item until the next pick.
    Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    EXPECT_EQ(objects().currentItem, std::optional(set[1]));
}

// Both collections are completed once per round. The "op" one needs two finds and shows the state
// before and after completion, while the "ward" one needs a single find.
TEST_F(ItemSetTest, ACompletedCollectionLevelsUpToThreeAndStartsOverEachTime) {
    Config("items", Items({{"mask", "op"}, {"gloves", "op"}, {"pillow", "ward"}}));
    Config("global", Global(3, 4, 0));
    Start();
    Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
    // Entry r is the level after round r. The fourth and fifth completions leave it at 3, yet the
    // upgrade line is still logged with level 3.
    const int expectedLevels[] = {1, 2, 3, 3, 3};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        int opFound = 0;
        // Ends after three finds, as each collect takes one item out of the set and nothing
        // refills it within a round.
        while (!objects().currentItems.empty()) {
            log.Clear();
            FindNextItem();
            EXPECT_EQ(log.Count(SAVE_LINE), 1);  // saved after every collect
            // Refers to the item just collected, which stays current until the next pick.
            const std::string& room = objects().currentItem->roomId;
            if (room == "op" && ++opFound == 2) {
                EXPECT_EQ(log.Count("[CollectCurrentItem::Execute] Upgraded collection id=op to level=" + std::to_string(expectedLevels[round])), 1);
                EXPECT_EQ(user().GetCollectionUpgradeLevel("op"), expectedLevels[round]);
            } else if (room == "op") {
                EXPECT_FALSE(log.Contains("Upgraded collection id=op"));
                // The first of the two "op" finds must not change the level: it is still 0 in the
                // first round, and the result of the previous round in later ones.
                EXPECT_EQ(user().GetCollectionUpgradeLevel("op"), round == 0 ? 0 : expectedLevels[round - 1]);
            }
            // The saved record is the one in memory, written through to disk at once.
            EXPECT_EQ(StoredOnDisk(), nlohmann::json::parse(user().ToJson()));
        }
        // The one-item ward collection completes at every find of its item.
        EXPECT_EQ(user().GetCollectionUpgradeLevel("ward"), expectedLevels[round]);
        for (auto& c : user().collections) EXPECT_TRUE(c.collectedItems.empty()) << c.id;
    }
    // One record per room, updated in place; five rounds do not add further records.
    EXPECT_EQ(user().collections.size(), 2u);
}

// The one-item collection completes at its first find. A stored level of 3 or more must come out
// unchanged, neither raised nor pulled down to 3.
TEST_F(ItemSetTest, ACompletedCollectionAboveThreeKeepsItsStoredLevelUpToTheLargestInteger) {
    Config("items", Items({{"pillow", "ward"}}));
    Config("global", Global(1, 2, 0));
    // The last value is the largest int32_t. Adding 1 to it before comparing with the limit would
    // be signed overflow, which C++ leaves undefined.
    for (int32_t stored : {3, 5, 2147483646, 2147483647}) {
        SCOPED_TRACE(stored);
        Restart();
        // Overwrites whatever the previous pass saved, which Restart has just loaded again from
        // the same preferences folder.
        user().collections = {{"ward", stored, {}}};
        Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
        Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        FindNextItem();
        EXPECT_EQ(user().GetCollectionUpgradeLevel("ward"), stored);
        EXPECT_EQ(StoredOnDisk()["collections"][0]["upgradeLevel"], stored);
        // Completion still empties the list of collected items, even though the level does not
        // move.
        EXPECT_TRUE(user().collections[0].collectedItems.empty());
    }
}

TEST_F(ItemSetTest, AnItemFoundTwiceBeforeTheCollectionIsCompleteIsRecordedOnce) {
    Config("items", Items({{"mask", "op"}, {"gloves", "op"}}));
    Config("global", Global(2, 3, 5));
    Start();
    OpenHouse();
    Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
    std::string id = objects().currentItem->id;
    Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    // The current item survives the first collect, so this event collects the same item again. Two
    // finds for a collection of two items must still not complete it, because they are the same
    // id.
    Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    ASSERT_EQ(user().collections.size(), 1u);
    EXPECT_EQ(user().collections[0].collectedItems, std::vector<std::string>{id});
    EXPECT_EQ(user().collections[0].upgradeLevel, 0);
    auto stored = StoredOnDisk().at("collections");
    // The draw decides which item is found first, so its id is spliced into the expected record;
    // for the mask the list reads ["mask"].
    EXPECT_EQ(stored, nlohmann::json::parse(R"([{"id":"op","upgradeLevel":0,"collectedItems":[")" + id + R"("]}])"));
}

TEST_F(ItemSetTest, CollectionsSurviveARestartWhileTheSetAndHistoryStartOver) {
    Start();
    OpenHouse();
    for (int i = 0; i < 3; ++i) FindNextItem();
    // Copied because Restart destroys the context, and the player state with it.
    std::vector<UserState::Collection> before = user().collections;
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(StoredOnDisk().at("collections").size(), before.size());
    Restart();
    EXPECT_EQ(user().collections, before);
    // Only the player's collections are stored. The item lists and the history belong to the
    // running context and begin empty until the set-up and draw events are sent again.
    EXPECT_TRUE(objects().itemHistory.empty());
    EXPECT_TRUE(objects().currentItems.empty());
    EXPECT_TRUE(objects().availableItems.empty());
    EXPECT_FALSE(objects().currentItem.has_value());
}

TEST_F(ItemSetTest, AStoredCollectionOfAGoneRoomOrItemIsKeptAndIgnored) {
    UserState stored;
    // Neither "attic" nor "retired_scalpel" exists in the configuration used below, while "op"
    // does, so the second record mixes a known room with an unknown item.
    stored.collections = {{"attic", 3, {"old_hat"}}, {"op", 0, {"retired_scalpel"}}};
    StorePlayer(stored);
    Config("items", Items({{"mask", "op"}, {"gloves", "op"}}));
    Config("global", Global(2, 3, 0));
    Start();
    OpenHouse();
    FindNextItem();
    // Bounds 2 and 3 put both items in the set, so two finds are enough to complete "op".
    FindNextItem();
    // The gone item does not hold up the op collection, and the gone room keeps its record.
    EXPECT_EQ(user().GetCollectionUpgradeLevel("op"), 1);
    EXPECT_TRUE(log.Contains("[CollectCurrentItem::Execute] Upgraded collection id=op to level=1"));
    auto saved = StoredOnDisk().at("collections");
    ASSERT_EQ(saved.size(), 2u);
    // The record of the unknown room comes back field for field and still in first place.
    EXPECT_EQ(saved[0], nlohmann::json::parse(R"({"id":"attic","upgradeLevel":3,"collectedItems":["old_hat"]})"));
    EXPECT_EQ(saved[1].at("id"), "op");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

// Each case reaches an empty list of available items by a different route: no entries, a room that
// does not exist, or a size that is not accepted. All the events must then pass without an error
// line.
TEST_F(ItemSetTest, WithNoItemsNoSetIsDrawnAndNothingBreaks) {
    struct Case { const char* name; std::string items; };
    const Case cases[] = {
        {"an empty items file", "[]"},
        {"only items of unknown rooms", Items({{"oar", "boathouse"}})},
        {"only entries of bad sizes", R"([{"id":"mask","roomId":"op","size":"Huge"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config("items", c.items);
        Start();
        // Clears what loading the file logged, so the error count at the end covers the events
        // only.
        log.Clear();
        OpenHouse();
        EXPECT_TRUE(log.Contains("[SetupAvailableItems::Execute] Added 0 items"));
        EXPECT_TRUE(log.Contains("[SetupAvailableItems::Execute] No items available: config/items.json holds no item of a configured room"));
        EXPECT_TRUE(log.Contains("[InitializeNewItemSet::Execute] No items available, no set drawn"));
        EXPECT_TRUE(objects().currentItems.empty());
        // The pick fails and no item was ever current, so the collect that follows has nothing to
        // work on either.
        FindNextItem();
        EXPECT_TRUE(log.Contains("[DrawNewCurrentItem::Execute] Failed to draw new item, no currentItems available"));
        EXPECT_TRUE(log.Contains("[CollectCurrentItem::Execute] No current item to collect"));
        EXPECT_FALSE(log.Contains(SAVE_LINE));  // nothing was collected, nothing to save
        EXPECT_TRUE(user().collections.empty());
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
        context.reset();
    }
}

}  // namespace
