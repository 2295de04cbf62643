// The collections popup on the real start-up: opened by a find as the search sends it (with the
// item-set commands booking it), the completion celebration, browsing from the home screen,
// the back key, and configuration or stored records it must not trust.
#include "../frontend/HomeFixture.h"

#include <algorithm>

#include "engine/core/TreeDump.h"
#include "engine/rig/Animation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/hiddenobjects/collections/CollectionItem.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "game/hiddenobjects/collections/PresetTweenAnimation.h"

namespace {

using State = QuillmossUtils::UIScreenMediator::State;

// Drives the collections popup inside a loaded home scene. A test first loads the home, since the
// helpers dereference what they look up without a check. It then puts records into the user state
// or edits the configuration, and opens the popup by a booked find, by the home button or by a
// direct call. The outcome is read from the cells, badges, user state, log and dispatched events.
struct CollectionsPopupTest : HomeFixture {
    CollectionsPopupView& popup() { return *engine::Object::Find("CollectionsPopup")->GetComponent<CollectionsPopupView>(); }
    Configuration& config() { return context().injector().Get<Configuration>(); }
    HiddenObjects& objects() { return context().injector().Get<HiddenObjects>(); }
    const std::vector<std::string>& Collection(const std::string& room) { return *config().hiddenObject.collections.Find(room); }

    // A record of `room` at `level` holding its first `collected` items.
    void Give(const std::string& room, int level, int collected) {
        UserState::Collection c;
        c.id = room;
        c.upgradeLevel = level;
        const auto& ids = Collection(room);
        // The iterator must not pass the end, so `collected` may be at most the size of the room's
        // collection; 0 gives a record with no items.
        c.collectedItems.assign(ids.begin(), ids.begin() + collected);
        // Appended without looking for an earlier record of the same room, so give a room only
        // once in a test.
        userState().collections.push_back(c);
    }
    // The search finds `itemId`: it is the current item, the find is booked, then announced.
    void Find(const std::string& itemId) {
        context().dispatcher().Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
        const HiddenObjects::Item* item = config().hiddenObject.items.Find(itemId);
        // A failed ASSERT leaves only this helper; the calling test runs on, with nothing
        // dispatched for the item.
        ASSERT_NE(item, nullptr) << itemId;
        // With one candidate in the list, the choice of the new current item cannot fall on
        // another one.
        objects().currentItems = {*item};
        context().dispatcher().Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
        // The find is booked before it is announced, so the popup opens on a record that already
        // holds the item: three given and one found show four lit.
        context().dispatcher().Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
        context().dispatcher().Dispatch(EventId::HO_ITEM_FOUND);
        runtime->StepFrames(1);
    }
    int Lit() {
        // The list is held in a local so that begin and end belong to the same container.
        auto cells = popup().cells();
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](CollectionItem* c) { return c->IsActive(); }));
    }
    std::vector<bool> BadgesShown() {
        std::vector<bool> shown;
        // Badges are numbered from 1 in the scene but from 0 in the result, so the second entry
        // stands for Badge_2.
        for (int i = 1; i <= 3; ++i) shown.push_back(Active("Badge_" + std::to_string(i)));
        return shown;
    }
    bool Active(const std::string& name) {
        // An object that does not exist counts as inactive, so a false result alone does not prove
        // that the object is there and hidden.
        engine::Object* o = engine::Object::Find(name);
        return o && o->activeInHierarchy();
    }
    int StaffSkinUpdates() const { return _skinUpdates; }
    void CountStaffSkinUpdates() {
        // Only updates sent after this call are counted, so it has to come before the find under
        // test.
        _skinUpdatesListener = context().dispatcher().AddListener(EventId::HOUSE_UPDATE_STAFF_SKIN, [this] { ++_skinUpdates; });
    }

private:
    int _skinUpdates = 0;
    engine::Connection _skinUpdatesListener;
};

TEST_F(CollectionsPopupTest, FindingTheFourthOfSixOpensThatRoomWithFourLitAndTheFoundOneHighlighted) {
    LoadHomeVisited();
    Give("reception", 2, 3);
    // Index 3 is the fourth item, the first one that Give left out of the record.
    const std::string found = Collection("reception")[3];
    log.Clear();
    Find(found);

    EXPECT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().currentRoom(), "reception");
    auto cells = popup().cells();
    // The cells are indexed up to 4 below, so a wrong count must end the test here.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(Lit(), 4);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->itemId(), Collection("reception")[i]);
        // Comparing the two truth values also catches a highlight on a cell that was not the one
        // found.
        EXPECT_EQ(cells[i]->highlighted(), cells[i]->itemId() == found);
        EXPECT_EQ(cells[i]->object()->parent()->name, i < 3 ? "Row1" : "Row2");
    }
    CollectionItem* highlighted = cells[3];
    EXPECT_TRUE(highlighted->particles->activeInHierarchy());
    EXPECT_EQ(highlighted->highlightAnimation->lastPlayed(), "scale_up");
    EXPECT_FLOAT_EQ(highlighted->transform().localPosition().z, CollectionItem::HIGHLIGHT_DEPTH);
    EXPECT_FALSE(cells[0]->particles->activeInHierarchy());
    // The missing ones are darkened; the lit ones are not.
    EXPECT_FLOAT_EQ(cells[4]->background->stateTint.a, 0.75f);
    EXPECT_FLOAT_EQ(cells[4]->background->stateTint.r, 0.0f);
    EXPECT_FLOAT_EQ(cells[0]->background->stateTint.a, 1.0f);
    // Four of six does not complete the room, so the level stays 2 and two badges show.
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(popup().staffGuy->state().GetCurrent(0)->animation().name, "cheer");
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UICollectionSuccess"), 1);
    EXPECT_EQ(uiState().amountActivePopups(), 1);
    EXPECT_EQ(uiState().BackButtonActionIds().back(), "collections");
    // The staff of the room, in the popup's interface skeleton.
    EXPECT_NE(engine::DumpTree(runtime->scenes()).find("skin charBETTYx+jobNURSEx mirrored"), std::string::npos);
}

TEST_F(CollectionsPopupTest, CompletingALevelOneRoomCelebratesAndShowsTheSecondBadge) {
    LoadHomeVisited();
    CountStaffSkinUpdates();
    // Five of the six items at level 1: the find of index 5 completes the collection and raises
    // the level to 2.
    Give("op", 1, 5);
    log.Clear();
    Find(Collection("op")[5]);

    EXPECT_EQ(userState().GetCollectionUpgradeLevel("op"), 2);
    EXPECT_EQ(StaffSkinUpdates(), 1);
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UICollectionComplete"), 1);
    // The cells are made again, all lit, and bounce one after another, 0.2 s apart.
    ASSERT_EQ(popup().cells().size(), 6u);
    EXPECT_EQ(Lit(), 6);
    // The cells are fetched anew on each call, because completing the room replaces them and older
    // pointers would be stale.
    auto bounced = [this] {
        int n = 0;
        for (CollectionItem* c : popup().cells()) n += c->highlightAnimation->lastPlayed() == "bounce";
        return n;
    };
    // The first cell bounces at once; with steps of 0.2 s the sixth follows at 1.0 s, which is
    // where the two waits below add up to.
    EXPECT_EQ(bounced(), 1);
    // The stored level is already 2 here, but the popup holds the new badge back until the cells
    // have bounced.
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, false, false}));
    Seconds(0.2);
    EXPECT_EQ(bounced(), 2);
    Seconds(0.8);
    EXPECT_EQ(bounced(), 6);
    EXPECT_FALSE(Active("LevelUpShine"));
    // 0.5 s after the last cell's pause the second badge grows in and its frame fades in.
    Seconds(0.7);
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(Active("LevelUpShine"));
    engine::Object* badge = engine::Object::Find("Badge_2");
    EXPECT_LT(badge->transform.localScale().x, 0.9f);
    EXPECT_LT(engine::Object::Find("BadgeFrame_2")->GetComponent<engine::CanvasGroup>()->alpha, 0.9f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(badge->transform.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(engine::Object::Find("BadgeFrame_2")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    // Checked again after the celebration, so that a second update sent along the way would show.
    EXPECT_EQ(StaffSkinUpdates(), 1);
    // The character cheers on and on.
    Seconds(3);
    EXPECT_EQ(popup().staffGuy->state().GetCurrent(0)->animation().name, "cheer");
}

TEST_F(CollectionsPopupTest, TheHomeButtonOpensTheSecondRoomAndTheArrowsWrapAround) {
    LoadHomeVisited();
    Tap("CollectionsButton");
    const auto& rooms = popup().rooms();
    // Index 11 is used below, so the test must stop if there are fewer rooms.
    ASSERT_EQ(rooms.size(), 12u);
    EXPECT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().currentRoomIndex(), 1);
    EXPECT_EQ(home().state(), State::Hiding);
    EXPECT_EQ(uiState().amountActivePopups(), 1);
    for (CollectionItem* c : popup().cells()) EXPECT_FALSE(c->highlighted());

    Tap("CollectionsArrowLeft");
    EXPECT_EQ(popup().currentRoomIndex(), 0);
    // Lets the slide to the neighbouring room finish before the next tap.
    Seconds(0.8);
    Tap("CollectionsArrowLeft");
    // One step left of index 0 is the last of the twelve rooms, index 11.
    EXPECT_EQ(popup().currentRoomIndex(), 11);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(popup().main->transform.localPosition().x, 0.0f);
    ASSERT_EQ(popup().cells().size(), Collection(rooms[11]).size());
    EXPECT_EQ(popup().cells()[0]->itemId(), Collection(rooms[11])[0]);
    Tap("CollectionsArrowRight");
    // The room index changes with the tap itself, while the cells follow only later in the slide.
    EXPECT_EQ(popup().currentRoomIndex(), 0);
    // Halfway out, the old room's cells are still there; the new ones come in with the slide back.
    Seconds(0.15);
    EXPECT_GT(popup().main->transform.localPosition().x, 0.0f);
    Seconds(0.65);
    EXPECT_EQ(popup().cells()[0]->itemId(), Collection(rooms[0])[0]);
}

TEST_F(CollectionsPopupTest, BackClosesThePopupAndNothingElse) {
    LoadHomeVisited();
    Tap("CollectionsButton");
    Seconds(0.6);
    int screenRequests = 0;
    // The listener writes to a local by reference, so it is disconnected before that local goes
    // out of scope.
    auto token = context().dispatcher().AddListener(UIEventId::UI_SCREENS_SHOW, [&screenRequests] { ++screenRequests; });
    input->InjectBackKey();
    runtime->StepFrames(1);
    token.Disconnect();
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(screenRequests, 1);
    EXPECT_EQ(uiState().amountActivePopups(), 0);
    // Only the home's own action is left, so the popup's was removed and the home's was not used
    // up by the same key press.
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{"home"});
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // A second of waiting would reveal a delayed reaction of the home to the key, such as its
    // scene being unloaded.
    Seconds(1);
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::Home));
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(home().acceptingInput());
}

TEST_F(CollectionsPopupTest, TwoFindsInARowCountTwoPopupsAndOneCloseEndsBoth) {
    LoadHomeVisited();
    // No record of this room is given beforehand; the two lit cells below come from the finds
    // alone.
    Find(Collection("lab")[0]);
    Find(Collection("lab")[1]);
    // There is a single popup object, but showing it again while it is open raises the count
    // again.
    EXPECT_EQ(uiState().amountActivePopups(), 2);
    EXPECT_EQ(Lit(), 2);
    Tap("CollectionsCloseButton");
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(uiState().amountActivePopups(), 1);  // one close, one count
    std::vector<std::string> ids = uiState().BackButtonActionIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "collections"), 0);
}

TEST_F(CollectionsPopupTest, ACollectionOfAnUnknownRoomIsNotShown) {
    LoadHomeVisited();
    // An item set for a room the rooms configuration lacks.
    HiddenObjects::Item attic{"attic_key", "attic", HiddenObjectSizeId::Small};
    config().hiddenObject.items["attic_key"] = attic;
    config().hiddenObject.collections["attic"] = {"attic_key"};
    // The popup made its room list before the configuration was changed, so it has to build the
    // list again to meet the new collection.
    popup().Init();
    EXPECT_EQ(popup().rooms().size(), 12u);
    EXPECT_EQ(std::count(popup().rooms().begin(), popup().rooms().end(), "attic"), 0);
    // The item is made current directly and only the find is announced, which leaves the booking
    // commands out of this case.
    objects().currentItem = attic;
    log.Clear();
    context().dispatcher().Dispatch(EventId::HO_ITEM_FOUND);
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(uiState().amountActivePopups(), 0);
    EXPECT_TRUE(log.Contains("[CollectionsPopupView::Show] No collection of room attic"));
    // Browsing never reaches it either.
    Tap("CollectionsButton");
    // Starting at the second room, twelve checks with a step after each go once around the whole
    // list.
    for (size_t i = 0; i < popup().rooms().size(); ++i) {
        EXPECT_NE(popup().currentRoom(), "attic");
        popup().OnArrowRight();
        Seconds(0.8);
    }
}

TEST_F(CollectionsPopupTest, AStoredLevelAboveThreeShowsThreeBadgesAndIsKeptAsStored) {
    LoadHomeVisited();
    const std::string second = popup().rooms()[1];
    // The second room is the one the home button opens, so the record is on show without browsing.
    Give(second, 5, 2);
    Tap("CollectionsButton");
    EXPECT_EQ(popup().currentRoom(), second);
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Lit(), 2);
    Tap("CollectionsCloseButton");
    // Three badges are a limit of the display only; opening and closing the popup must not write
    // the level back as 3.
    EXPECT_EQ(userState().GetCollectionUpgradeLevel(second), 5);
}

TEST_F(CollectionsPopupTest, TheFirstRowTakesThreeCellsAndTheSecondTheRest) {
    LoadHomeVisited();
    const std::string room = popup().rooms()[1];
    std::vector<std::string> all;
    // The ids of all collections are pooled because the largest case needs seven, more than the
    // six of an ordinary room.
    for (const auto& [id, ids] : config().hiddenObject.collections) all.insert(all.end(), ids.begin(), ids.end());
    struct Case { size_t items; size_t row1; size_t row2; };
    // The first row takes up to three and the second whatever is left: 7 gives 3 and 4, while 3
    // leaves the second row empty.
    for (const Case& c : {Case{5, 3, 2}, Case{1, 1, 0}, Case{3, 3, 0}, Case{7, 3, 4}}) {
        SCOPED_TRACE(c.items);
        config().hiddenObject.collections[room] = std::vector<std::string>(all.begin(), all.begin() + c.items);
        ASSERT_TRUE(popup().Show(false));
        runtime->StepFrames(1);  // the cells of the last case are gone at the end of the frame
        ASSERT_EQ(popup().cells().size(), c.items);
        EXPECT_EQ(popup().row1->ChildCount(), c.row1);
        EXPECT_EQ(popup().row2->ChildCount(), c.row2);
        // A row's cells sit side by side around its middle.
        EXPECT_FLOAT_EQ(popup().cells()[0]->transform().localPosition().x, -(static_cast<float>(c.row1) - 1) * 0.5f * popup().cellSpacing);
    }
}

TEST_F(CollectionsPopupTest, BrowsingAnEmptyCollectionAboveLevelZeroCelebratesNothing) {
    LoadHomeVisited();
    CountStaffSkinUpdates();
    const std::string second = popup().rooms()[1];
    Give(second, 2, 0);
    log.Clear();
    Tap("CollectionsButton");
    // Longer than the 1.7 s after which a celebration brings in its new badge, so a wrongly
    // started one would have shown itself.
    Seconds(2.5);
    EXPECT_EQ(popup().currentRoom(), second);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(StaffSkinUpdates(), 0);
    EXPECT_FALSE(Active("LevelUpShine"));
    EXPECT_FALSE(log.Contains("UICollectionComplete"));
    EXPECT_EQ(BadgesShown(), (std::vector<bool>{true, true, false}));
}

TEST_F(CollectionsPopupTest, TheCollectionsButtonWaitsForTheSecondVisit) {
    LoadHome();
    EXPECT_FALSE(Active("CollectionsButton"));
    // Unloading and loading again is what makes the second visit; the button has to appear without
    // any other step.
    UnloadHome();
    LoadHome();
    EXPECT_TRUE(Active("CollectionsButton"));
}

TEST_F(CollectionsPopupTest, WhileOpenTheScreenBehindGetsNoTaps) {
    LoadHomeVisited();
    Find(Collection("ward")[0]);
    int requests = 0;
    // Counts the requests to change screen that the two buttons behind the popup would send if a
    // tap got through.
    auto token = context().dispatcher().AddListener(EventId::UI_TRANSITION_SHOW, [&requests] { ++requests; });
    Tap("PlayButton");
    Tap("SettingsButton");
    token.Disconnect();
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(gate().IsShown());
    EXPECT_TRUE(popup().isOpen());
}

}  // namespace
