// The hidden-object search in the real house: where a set is hidden, the asker's attention calls
// and asking, the arming of the item's place, the closets, the item display, and a find after
// the alarm has taken the house out of its hidden-object phase.
#include "../house/HouseFixture.h"

#include <cmath>
#include <set>

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "game/core/EventId.h"
#include "mvc/Dispatcher.h"
#include "mvc/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/HiddenObjects.h"
#include "engine/rig/Animation.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/hiddenobjects/askers/CharacterItemAskerController.h"
#include "game/hiddenobjects/askers/GhostItemAskerController.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/search/HiddenObjectMediator.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "game/hiddenobjects/items/ItemUIView.h"
#include "game/house/characters/IdleCharacterController.h"

namespace {

using Size = HiddenObjectSizeId;
using Item = HiddenObjects::Item;

// One row of the table for the assignment of items to places. `expected` lists only the items that
// find a place and `failed` counts the others, so together they must account for every entry of
// `items`.
struct PlacesCase {
    const char* what;
    std::vector<Size> places;  // in shuffled order; ids 0, 1, ...
    std::vector<Size> items;
    std::map<int, int> expected;  // place id -> index of the item
    size_t failed;
};

// Needs no loaded house, because AssignPlaces is static and works on plain lists.
class AssignPlacesTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(AssignPlacesTest, EachItemTakesTheSmallestFreePlaceThatFits) {
    const PlacesCase& c = GetParam();
    std::vector<LocationData> places;
    // The id of a place is its index in the row, and all share one room, so size and order alone
    // decide.
    for (size_t i = 0; i < c.places.size(); ++i) places.push_back({static_cast<int32_t>(i), c.places[i], "room"});
    std::vector<Item> items;
    for (size_t i = 0; i < c.items.size(); ++i) items.push_back({"item" + std::to_string(i), "room", c.items[i]});
    HiddenObjectMediator::Hiding hiding = HiddenObjectMediator::AssignPlaces(places, items);
    std::map<int, int> got;
    // Drops the four letters of "item" to get the index back: "item2" becomes 2.
    for (const auto& [placeId, item] : hiding.itemMap) got[placeId] = std::stoi(item.id.substr(4));
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(hiding.failed.size(), c.failed);
}

// In the first row, items 0 and 1 take the small places 2 and 3, and item 2 moves up to the medium
// place 0. Item 3 is left with place 1 of size None, which takes nothing, so it is the one
// failure.
INSTANTIATE_TEST_SUITE_P(
    Table, AssignPlacesTest,
    ::testing::Values(
        PlacesCase{"small to small, then medium, never none", {Size::Medium, Size::None, Size::Small, Size::Small}, {Size::Small, Size::Small, Size::Small, Size::Small},
                   {{2, 0}, {3, 1}, {0, 2}}, 1},
        PlacesCase{"equally small: the first in order", {Size::Large, Size::Medium, Size::Medium}, {Size::Medium}, {{1, 0}}, 0},
        PlacesCase{"too large for every place", {Size::Small, Size::Medium}, {Size::Large, Size::Small}, {{0, 1}}, 1},
        PlacesCase{"a large item takes a large place only", {Size::Large, Size::Small}, {Size::Small, Size::Large}, {{1, 0}, {0, 1}}, 0}),
    [](const ::testing::TestParamInfo<PlacesCase>& row) {
        std::string name = row.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // punctuation are replaced. The descriptions must still differ from one another
        // afterwards.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Runs the search in the real house, already loaded and with an item chosen when a test body
// starts. The usual path is to look up the place while the item is still current, let the asker
// ask so that the place is armed, then tap the place. Once the item is found another one becomes
// current, so whatever is needed of the old one must be copied first.
struct HouseSearchTest : HouseFixture {
    // Late enough that the alarm plays no part in these tests; the one about the alarm sets the
    // state of the house by hand.
    HouseSearchTest() { LoadHouseWithAlarmAfter(1000); }

    HiddenObjects& objects() { return context().injector().Get<HiddenObjects>(); }
    HiddenObjectView& view() { return *HouseObject("HiddenObjects")->GetComponent<HiddenObjectView>(); }
    // The place that holds the current item.
    HiddenObjectLocation* CurrentPlace() {
        // The picture lying in a place carries the item's id as its object name, which is what
        // links the two. Empty places are skipped, and null means that no place holds the item.
        // There must be a current item, since it is dereferenced unchecked.
        for (auto& ref : view().locations)
            if (HiddenObjectLocation* place = ref.Get())
                if (place->item && place->item->object()->name == objects().currentItem->id) return place;
        return nullptr;
    }
    CharacterItemAskerController& Asker(const std::string& roomId) {
        // Works only for rooms whose asker is a staff figure; the ghost sits at another path and
        // has another controller.
        return *HouseObject("House/Floors/" + roomId + "/Staff_" + roomId)->GetComponent<CharacterItemAskerController>();
    }
    // The current item's asker is tapped and asks; the search starts.
    void Ask() {
        const std::string room = objects().currentItem->roomId;
        TapCollider("Staff_" + room);
    }
    void TapPlace(HiddenObjectLocation* place) {
        HiddenObjectLocationContainer* closet = place->object()->parent()->GetComponent<HiddenObjectLocationContainer>();
        // For a closet, Active means closed. The place inside is inactive until the closet opens,
        // so it has to be opened before the place can be tapped, and one that is already open must
        // not be touched again.
        if (closet && closet->state() == HiddenObjectLocationContainer::State::Active) closet->OnTouch();
        // The frame lets the tap area of the place join the physics world, without which the tap
        // would find nothing to hit.
        runtime->StepFrames(1);
        TapCollider(place->touchTrigger->Path());
    }
};

TEST_F(HouseSearchTest, EveryRoomHasSixPlacesOrMoreOfMixedSizesAndTheSetIsHidden) {
    std::map<std::string, std::set<Size>> sizes;
    std::map<std::string, int> count, closets;
    for (auto& ref : view().locations) {
        sizes[ref->roomId].insert(ref->size);
        ++count[ref->roomId];
        // A place inside a cupboard has the container as its parent; this counts such places for
        // each room.
        if (ref->object()->parent()->GetComponent<HiddenObjectLocationContainer>()) ++closets[ref->roomId];
    }
    EXPECT_EQ(view().idRoomMap.size(), 12u);
    for (const auto& [room, n] : count) {
        EXPECT_GE(n, 6) << room;
        // Indexing the map gives 0 for a room that has no cupboard, so such a room fails the check
        // and does not go unnoticed.
        EXPECT_GE(closets[room], 1) << room << " has a cupboard to open";
        EXPECT_EQ(sizes[room], (std::set<Size>{Size::Small, Size::Medium, Size::Large})) << room;
    }
    // Every item of the set lies in a place of its size or larger, in any room.
    for (const Item& item : objects().currentItems) {
        // Counting, and not stopping at the first match, also catches an item that was hidden
        // twice.
        int found = 0;
        for (auto& ref : view().locations)
            if (ref->item && ref->item->object()->name == item.id) {
                ++found;
                EXPECT_GE(ref->size, item.size) << item.id;
            }
        EXPECT_EQ(found, 1) << item.id;
    }
}

TEST_F(HouseSearchTest, ThePlaceIsArmedOnlyOnceTheAskerAsksAndTheTapFindsTheItem) {
    ASSERT_TRUE(objects().currentItem);
    HiddenObjectLocation* place = CurrentPlace();
    ASSERT_NE(place, nullptr);
    // A copy, because the current item is a different one after the find.
    const Item item = *objects().currentItem;
    std::vector<std::string> events;
    std::vector<engine::Connection> listening;
    // Records the order of the events, with the room appended where the payload is a string, as in
    // "ROOM_HIGHLIGHT kitchen".
    for (EventId id : {EventId::HO_SEARCH_STARTED, EventId::ROOM_HIGHLIGHT, EventId::HO_COLLECT_CURRENT_ITEM, EventId::HO_ITEM_FOUND})
        listening.push_back(dispatcher().AddListener(id, [&events, id](const mvc::Event& e) {
            const std::string* room = e.PayloadAs<std::string>();
            events.push_back(EnumName(id) + (room ? " " + *room : std::string()));
        }));
    // The item is already hidden and its asker is calling, yet the place must not react before the
    // asker has been tapped.
    EXPECT_FALSE(place->touchIsActive());
    EXPECT_EQ(Asker(item.roomId).state(), ItemAskerController::State::GetAttention);
    Ask();
    // The room highlighted is the place's, which may be another than the asker's.
    EXPECT_EQ(events, (std::vector<std::string>{"HO_SEARCH_STARTED", "ROOM_HIGHLIGHT " + place->roomId}));
    EXPECT_TRUE(place->touchIsActive());
    EXPECT_EQ(Asker(item.roomId).state(), ItemAskerController::State::AskForItem);
    // Exactly one place may be armed, or a tap elsewhere could count as the find.
    for (auto& ref : view().locations)
        if (ref.Get() != place) {
            EXPECT_FALSE(ref->touchIsActive()) << ref->object()->name;
        }
    TapPlace(place);
    EXPECT_TRUE(log.Contains("[HouseMediator::CurrentItemFound] Item found id=" + item.id));
    // Skips the two events of the start, which were compared above, and leaves those of the find.
    EXPECT_EQ(std::vector<std::string>(events.begin() + 2, events.end()), (std::vector<std::string>{"HO_COLLECT_CURRENT_ITEM", "HO_ITEM_FOUND"}));
    EXPECT_EQ(objects().itemHistory.back(), item.id);
    EXPECT_FALSE(place->touchIsActive());
    // The found item stays where it lay; the next asker calls.
    EXPECT_NE(place->item.Get(), nullptr);
    EXPECT_NE(objects().currentItem->id, item.id);
    EXPECT_EQ(Asker(objects().currentItem->roomId).state(), ItemAskerController::State::GetAttention);
}

TEST_F(HouseSearchTest, TheAskerCallsEveryThreeToFiveSecondsUntilTappedAndAsksForFourSeconds) {
    const std::string room = objects().currentItem->roomId;
    CharacterItemAskerController& asker = Asker(room);
    std::vector<int> calls;
    log.Clear();
    // Thirty seconds at 60 frames each. Even with the longest gap of five seconds that leaves room
    // for six calls, the minimum asked for below.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        int before = log.Count("Requested to play StaffGettingAttention");
        runtime->StepFrames(1);
        // Comparing the count before and after a single frame gives the exact frame of a call.
        if (log.Count("Requested to play StaffGettingAttention") > before) calls.push_back(frame);
    }
    ASSERT_GE(calls.size(), 6u);
    for (size_t i = 1; i < calls.size(); ++i) {
        // Three to five seconds are 180 to 300 frames; one frame either way is allowed for
        // rounding.
        EXPECT_GE(calls[i] - calls[i - 1], 3 * 60 - 1) << i;
        EXPECT_LE(calls[i] - calls[i - 1], 5 * 60 + 1) << i;
    }
    // The held picture is on the overlay layer, in the asker's hand.
    HiddenObjectItem* held = asker.itemContainer->GetComponentInChildren<HiddenObjectItem>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->spriteRenderer()->sortingLayerName, "Overlay");
    EXPECT_EQ(held->spriteRenderer()->sortingOrder, 100);

    Ask();
    EXPECT_TRUE(asker.askForItemContainer->activeSelf());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Starting loop id=StaffAskForItem"));
    // From here on the log must show the end of the voice loop and no further call, so the thirty
    // seconds of calls are dropped.
    log.Clear();
    // 3.9 s is just short of the four seconds of asking, and the next 0.2 s goes just past them.
    Seconds(3.9);
    EXPECT_EQ(asker.state(), ItemAskerController::State::AskForItem);
    Seconds(0.2);
    EXPECT_EQ(asker.state(), ItemAskerController::State::SearchStarted);
    EXPECT_FALSE(asker.askForItemContainer->activeSelf());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Stopping loop id=StaffAskForItem"));
    // No more calls once asked, and a second tap does nothing here.
    Seconds(6);
    EXPECT_EQ(log.Count("Requested to play StaffGettingAttention"), 0);
    // Called on the controller directly, so the click reaches it whatever lies over the staff.
    asker.OnClick();
    EXPECT_EQ(asker.state(), ItemAskerController::State::SearchStarted);
}

TEST_F(HouseSearchTest, ClearingWhileAskingStopsTheVoiceAndHidesTheBubbleAtOnce) {
    const std::string room = objects().currentItem->roomId;
    CharacterItemAskerController& asker = Asker(room);
    Ask();
    Seconds(1);
    // One second into the four of asking, with the voice loop running and the bubble showing.
    asker.Clear();
    EXPECT_EQ(asker.state(), ItemAskerController::State::Inactive);
    EXPECT_FALSE(asker.askForItemContainer->activeSelf());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Stopping loop id=StaffAskForItem"));
    // The state and the bubble change at once, but the held picture is gone only after a frame.
    runtime->StepFrames(1);
    EXPECT_EQ(asker.itemContainer->ChildCount(), 0u);
    // Five seconds after the tap in all, past the moment when asking would have ended by itself; a
    // leftover timer would have moved the asker on to SearchStarted.
    Seconds(4);
    EXPECT_EQ(asker.state(), ItemAskerController::State::Inactive);
}

TEST_F(HouseSearchTest, AnOpenClosetStaysOpenWhileItsPlaceIsArmed) {
    engine::Object* o = engine::Object::Find("Closet_kitchen_1");
    ASSERT_NE(o, nullptr);
    auto* closet = o->GetComponent<HiddenObjectLocationContainer>();
    HiddenObjectLocation* inside = closet->hiddenObjectLocation.Get();
    using State = HiddenObjectLocationContainer::State;
    // Active is the closed closet with its place hidden; Inactive is the open one with the place
    // on show.
    EXPECT_EQ(closet->state(), State::Active);
    EXPECT_FALSE(inside->object()->activeInHierarchy());
    log.Clear();
    TapCollider("Closet_kitchen_1");
    EXPECT_EQ(closet->state(), State::Inactive);
    EXPECT_TRUE(inside->object()->activeInHierarchy());
    EXPECT_TRUE(log.Contains("Requested to play ClosetDoorOpen"));
    // Arming the place makes the next touch leave the closet open, since closing it would hide the
    // place that has to be tapped. Once disarmed, the same touch closes it.
    inside->SetTouchActive(true);
    closet->OnTouch();
    EXPECT_EQ(closet->state(), State::Inactive);
    inside->SetTouchActive(false);
    closet->OnTouch();
    EXPECT_EQ(closet->state(), State::Active);
    EXPECT_TRUE(log.Contains("Requested to play ClosetDoorClose"));
    EXPECT_FALSE(inside->object()->activeInHierarchy());
}

TEST_F(HouseSearchTest, ATapOnAStaffHeadUnderACupboardReachesTheStaffNotTheCupboard) {
    engine::Object* closetObject = engine::Object::Find("Closet_kitchen_2");
    engine::Object* staff = engine::Object::Find("Staff_kitchen");
    ASSERT_NE(closetObject, nullptr);
    ASSERT_NE(staff, nullptr);
    auto* closet = closetObject->GetComponent<HiddenObjectLocationContainer>();
    // The staff stops under the cupboard; its head reaches the cupboard's bottom.
    staff->GetComponent<IdleCharacterController>()->StopIdleAnimation(true);
    engine::Vec2 bottom = closetObject->GetComponent<engine::Collider2D>()->bounds().min;
    engine::Vec3 at = closetObject->transform.position();
    // Standing 2.5 units under the cupboard's lower edge, the staff reaches past that edge with
    // its head. The tap goes 0.1 units above the edge, where both overlap.
    staff->transform.SetPosition({at.x, bottom.y - 2.5f, staff->transform.position().z});
    Seconds(0.1);
    engine::Vec2 p = ScreenOf({at.x, bottom.y + 0.1f});
    // The touch is sent to a screen point and not to a named collider, because which of the two
    // receives it is the question here.
    input->InjectTouchDown(1, p);
    runtime->StepFrames(1);
    input->InjectTouchUp(1, p);
    runtime->StepFrames(1);
    // Still closed, so the cupboard did not get the tap.
    EXPECT_EQ(closet->state(), HiddenObjectLocationContainer::State::Active);
}

TEST_F(HouseSearchTest, TheItemDisplayGrowsThreeSecondsAfterTheSearchStartsAndAFindClearsIt) {
    engine::Object* display = engine::Object::Find("ItemCanvas/ItemDisplay");
    ASSERT_NE(display, nullptr);
    auto* ui = display->GetComponent<ItemUIView>();
    EXPECT_FALSE(ui->content->activeSelf());
    Ask();
    // The content is switched on with the start of the search but stays at scale 0 until the three
    // seconds are over.
    EXPECT_TRUE(ui->content->activeSelf());
    Seconds(2.9);
    EXPECT_EQ(ui->content->transform.localScale().x, 0.0f);
    // 3.25 s after the start the growth is in its overshoot, above 1; at 3.55 s it has settled at
    // exactly 1.
    Seconds(0.35);
    EXPECT_GT(ui->content->transform.localScale().x, 1.0f) << "the out-back ease overshoots";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ui->content->transform.localScale().x, 1.0f);
    EXPECT_EQ(ui->DebugText(), "item=" + objects().currentItem->id);
    TapPlace(CurrentPlace());
    EXPECT_FALSE(ui->content->activeSelf());
    // The scale goes back to 0 as well, so the next item grows from nothing and does not appear at
    // full size.
    EXPECT_EQ(ui->content->transform.localScale().x, 0.0f);
}

TEST_F(HouseSearchTest, AFindAfterTheAlarmIsBookedButStartsNoNewSearch) {
    HiddenObjectLocation* place = CurrentPlace();
    const Item item = *objects().currentItem;
    Ask();
    // The state is changed and announced by hand, in that order, so that listeners read the new
    // state. The place stays armed from before, which is why the tap below still counts.
    house().state = House::State::ReadyForMissionLaunch;
    dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
    // Removes the line about the search that started before the alarm, which would break the check
    // that no new one follows.
    log.Clear();
    TapPlace(place);
    EXPECT_TRUE(log.Contains("[HouseMediator::CurrentItemFound] Item found id=" + item.id));
    EXPECT_EQ(objects().itemHistory.back(), item.id);
    EXPECT_FALSE(log.Contains("[HouseMediator::StartSearchForNextItem] Starting new search"));
    EXPECT_EQ(Asker(item.roomId).state(), ItemAskerController::State::Inactive);
}

TEST_F(HouseSearchTest, ArmingAPlaceOutOfRangeDisarmsThemAll) {
    Ask();
    // The size is the first index past the end, the smallest value that is out of range.
    view().SetLocationActive(static_cast<int>(view().locations.size()));
    EXPECT_TRUE(log.Contains("[HiddenObjectView::SetLocationActive] Index out of range " + std::to_string(view().locations.size()) + " >= " +
                             std::to_string(view().locations.size())));
    // Includes the place that was armed by asking, so a wrong index does not leave the earlier
    // choice in force.
    for (auto& ref : view().locations) EXPECT_FALSE(ref->touchIsActive());
}

// Adds access to the nursery's ghost, which asks like the staff but also idles by flying between
// nodes, and which may float in front of places.
struct GhostTest : HouseSearchTest {
    GhostItemAskerController& ghost() { return *HouseObject("House/Floors/nursery/GhostHome_nursery/Ghost_nursery")->GetComponent<GhostItemAskerController>(); }
    std::string Playing() {
        // The first track carries the ghost's animation; with nothing playing the result is an
        // empty string.
        engine::TrackEntry* e = ghost().spine->state().GetCurrent(0);
        return e ? e->animation().name : "";
    }
};

TEST_F(GhostTest, ATapWhileIdlingGigglesThenTheGhostFliesFromNodeToNode) {
    ASSERT_TRUE(ghost().idling());
    TapCollider("Ghost_nursery");
    EXPECT_EQ(Playing(), "tickle");
    EXPECT_FALSE(ghost().idling());
    // The giggle ends between 3.4 s and 3.6 s after the tap, and idling resumes without any
    // further input.
    Seconds(3.4);
    EXPECT_EQ(Playing(), "tickle");
    Seconds(0.2);
    EXPECT_TRUE(ghost().idling());
    std::set<float> stops;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        runtime->StepFrames(1);
        ASSERT_EQ(Playing(), "fly") << frame;
        // Only positions at rest are collected. Rounding to a tenth keeps tiny differences at the
        // same node from counting as two stops.
        if (!ghost().flying()) stops.insert(std::round(ghost().object()->transform.position().x * 10) / 10);
    }
    EXPECT_GE(stops.size(), 2u) << "it reaches more than one node";
}

TEST_F(GhostTest, AGhostFloatingOverAPlaceLetsTheTapThroughToIt) {
    engine::Object* o = engine::Object::Find("Place_nursery_1");
    ASSERT_NE(o, nullptr);
    auto* place = o->GetComponent<HiddenObjectLocation>();
    engine::Vec3 at = o->transform.position();
    ghost().OnClick();  // giggling, it stays where it is put, hovering over the place
    engine::Object* body = ghost().object();
    // The sideways position is set on the ghost itself and the height on its parent. The parent
    // keeps its own x, so moving it afterwards does not undo the first step.
    body->transform.SetPosition({at.x, body->transform.position().y, body->transform.position().z});
    engine::Object* home = body->parent();
    home->transform.SetPosition({home->transform.position().x, at.y - 1.0f, home->transform.position().z});
    place->SetTouchActive(true);
    runtime->StepFrames(1);  // the tap area joins the physics world
    TapCollider(place->touchTrigger->Path());
    EXPECT_TRUE(log.Contains("[HouseMediator::OnLocationTouched] Location touched id=" + std::to_string(place->id)));
    // Makes sure that the ghost's collider really covers a point just above the place; otherwise
    // the tap would have got through with nothing in its way.
    bool over = false;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(engine::Vec2{at.x, at.y + 0.5f})) over = over || c->object() == body;
    EXPECT_TRUE(over) << "the ghost floats over the place";
}

TEST_F(GhostTest, TheGhostAsksForThreePointEightSecondsBeforeTheSearchStarts) {
    int started = 0;
    engine::Connection c = ghost().onSearchStarted.Connect([&started] { ++started; });
    log.Clear();
    // The ghost is given an item directly, so the test does not depend on the search choosing the
    // nursery.
    ghost().AskForItem(HiddenObjectItem::Create("teddy_bear"));
    EXPECT_EQ(ghost().state(), ItemAskerController::State::GetAttention);
    EXPECT_EQ(Playing(), "wave");
    EXPECT_FALSE(ghost().idling());
    // Without a tap the ghost only waits, however long; the asking begins with the click.
    Seconds(6);
    ghost().OnClick();
    EXPECT_EQ(Playing(), "ask");
    EXPECT_TRUE(ghost().askForItemContainer->activeSelf());
    // 3.7 s is just before the end of the 3.8 s of asking and the next 0.2 s goes past it. The
    // counter also shows that the signal comes once.
    Seconds(3.7);
    EXPECT_EQ(started, 0);
    Seconds(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ghost().state(), ItemAskerController::State::SearchStarted);
    EXPECT_FALSE(ghost().askForItemContainer->activeSelf());
    EXPECT_TRUE(ghost().idling());
    // Cleared after its find, it goes on idling.
    ghost().Clear();
    // The held picture leaves its container only after a frame, as with the staff.
    runtime->StepFrames(1);
    EXPECT_EQ(ghost().itemContainer->ChildCount(), 0u);
    EXPECT_TRUE(ghost().idling());
}

}  // namespace
