// The floors of the house: which rooms the configuration shows, how the shown ones close up and
// how the node graph is rewired; on columns made here and on the real house with bad room
// configurations. Also the room highlight's delay and the sky's fallback.
#include "HouseFixture.h"

#include <map>

#include "game/house/camera/CameraNodeConnector.h"
#include "game/house/rooms/DynamicFloorsView.h"
#include "game/house/rooms/RoomId.h"

namespace {

using Direction = CameraNode::Connection::Direction;

// Columns of rooms in a scene of their own: each room at (column * 20, level * 11.4) with a
// camera node below it.
struct FloorsTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    // Members are initialised in the order they are declared, and each of these uses the one
    // before: runtime, scene, root, view. Keep that order.
    engine::Scene* scene = runtime.scenes().CreateScene("Floors");
    engine::Object* root = scene->CreateRoot("Floors");
    DynamicFloorsView* view = root->AddComponent<DynamicFloorsView>();
    std::map<std::string, RoomId*> rooms;

    RoomId* Room(const std::string& id, int column, int level) {
        engine::Object* o = root->CreateChild(id);
        o->transform.SetLocalPosition({column * 20.0f, level * 11.4f, 0});
        auto* roomId = o->AddComponent<RoomId>();
        roomId->id = id;
        o->CreateChild("CameraNode")->AddComponent<CameraNode>();
        // The other helpers look rooms up here by id, so an id may be used only once in a test.
        rooms[id] = roomId;
        return roomId;
    }
    // The number of columns so far gives the new one's place, so the order of the calls runs from
    // left to right. The start room takes level 0 and stack[i] level i + 1: "r1" in a second
    // column stands at (20, 11.4).
    void Column(const std::string& start, const std::vector<std::string>& stack) {
        int column = static_cast<int>(view->columns.size());
        DynamicFloorsView::RoomsColumn c;
        c.start = Room(start, column, 0);
        for (size_t i = 0; i < stack.size(); ++i) c.stack.push_back(Room(stack[i], column, static_cast<int>(i) + 1));
        view->columns.push_back(std::move(c));
    }
    CameraNode* Node(const std::string& id) { return rooms[id]->object()->GetComponentInChildren<CameraNode>(true); }
    // The rooms `id` links to in `direction` ("" for none; several joined by commas).
    std::string Link(const std::string& id, Direction direction) {
        // Every link is listed, so a doubled one reads "a,a" and fails a comparison with "a". The
        // tests rely on this to notice links that were added twice.
        std::string out;
        for (CameraNode* n : Node(id)->GetConnections(direction)) out += (out.empty() ? "" : ",") + n->object()->parent()->name;
        return out;
    }
    bool Shown(const std::string& id) { return rooms[id]->object()->activeSelf(); }
    float Y(const std::string& id) { return rooms[id]->object()->transform.localPosition().y; }
};

TEST_F(FloorsTest, AMissingRoomLeavesItsPlaceToTheNextShownRoomAbove) {
    Column("start", {"a", "b", "c"});
    view->Setup({"a", "c"});
    EXPECT_TRUE(Shown("a"));
    EXPECT_FALSE(Shown("b"));
    EXPECT_TRUE(Shown("c"));
    // Room "c" was made at level 3, at 34.2, and drops to level 2, at 22.8, because "b" is hidden.
    // The links below skip "b" in the same way, in both directions.
    EXPECT_FLOAT_EQ(Y("c"), 2 * 11.4f);
    EXPECT_EQ(Link("start", Direction::Up), "a");
    EXPECT_EQ(Link("a", Direction::Up), "c");
    EXPECT_EQ(Link("c", Direction::Down), "a");
    EXPECT_EQ(Link("a", Direction::Down), "start");
    EXPECT_EQ(Link("c", Direction::Up), "");
}

TEST_F(FloorsTest, LevelsLinkAcrossOnlyWhereBothColumnsHaveThem) {
    Column("left", {"l1", "l2"});
    Column("right", {"r1"});
    // Scene links that the layout replaces (and a Down on a ground room that it keeps).
    Node("l2")->AddConnection(Direction::Right, Node("r1"));
    Node("left")->AddConnection(Direction::Down, Node("right"));
    view->Setup({"l1", "l2", "r1"});
    EXPECT_EQ(Link("left", Direction::Right), "right");
    EXPECT_EQ(Link("right", Direction::Left), "left");
    EXPECT_EQ(Link("l1", Direction::Right), "r1");
    EXPECT_EQ(Link("r1", Direction::Left), "l1");
    // The right column ends at level 1, so "l2" has no neighbour, and the link to "r1" made above
    // must be gone, not merely left unused.
    EXPECT_EQ(Link("l2", Direction::Right), "");
    EXPECT_EQ(Link("r1", Direction::Up), "");
    EXPECT_EQ(Link("left", Direction::Down), "right") << "level 0 keeps the Down laid out in the scene";
}

TEST_F(FloorsTest, PreventHidingKeepsARoomTheConfigurationLeavesOut) {
    Column("start", {"a", "b"});
    // Only "b" is configured, but "a" keeps its place between the start room and "b", so the
    // upward link leads from "a" to "b" without a gap.
    view->preventHiding.push_back(rooms["a"]);
    view->Setup({"b"});
    EXPECT_TRUE(Shown("a"));
    EXPECT_TRUE(Shown("b"));
    EXPECT_EQ(Link("a", Direction::Up), "b");
}

TEST_F(FloorsTest, AnEmptyConfigurationLeavesTheStartRoomsLinkedLeftAndRight) {
    Column("left", {"l1"});
    Column("middle", {"m1", "m2"});
    // A column without a stack is allowed: its start room still takes part in the links of level
    // 0.
    Column("right", {});
    view->Setup({});
    // Start rooms are shown without being configured, so an empty list hides the stacks only. No
    // upward links may remain, since they would lead to hidden rooms.
    for (const char* id : {"l1", "m1", "m2"}) EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(Link("left", Direction::Right), "middle");
    EXPECT_EQ(Link("middle", Direction::Left), "left");
    EXPECT_EQ(Link("middle", Direction::Right), "right");
    EXPECT_EQ(Link("right", Direction::Left), "middle");
    for (const char* id : {"left", "middle", "right"}) EXPECT_EQ(Link(id, Direction::Up), "") << id;
}

TEST_F(FloorsTest, ConnectorsLinkTwoFloorsBothWaysReplacingOldLinks) {
    Column("left", {"l1"});
    Column("right", {"r1"});
    // The connector sits on the left room but holds the nodes of both, so each one stands for a
    // whole level of two columns.
    auto connector = [this](const char* left, const char* right) {
        auto* c = rooms[left]->object()->AddComponent<CameraNodeConnector>();
        c->nodeLeft = Node(left);
        c->nodeRight = Node(right);
        return c;
    };
    CameraNodeConnector* ground = connector("left", "right");
    CameraNodeConnector* first = connector("l1", "r1");
    Node("left")->AddConnection(Direction::Up, Node("r1"));  // replaced
    // One call sets four links: up and down between "left" and "l1", and the same between "right"
    // and "r1". The diagonal link made above has to give way, or "left" would read "r1,l1".
    ground->ConnectTop(*first);
    EXPECT_EQ(Link("left", Direction::Up), "l1");
    EXPECT_EQ(Link("right", Direction::Up), "r1");
    EXPECT_EQ(Link("l1", Direction::Down), "left");
    EXPECT_EQ(Link("r1", Direction::Down), "right");
    first->ConnectBottom(*ground);  // the same links again, none doubled
    EXPECT_EQ(Link("left", Direction::Up), "l1");
    EXPECT_EQ(Link("l1", Direction::Down), "left");
}

// The real house with room configurations that name unknown rooms, or none.
TEST_F(HouseFixture, BadRoomConfigurationsLayOutByTheRules) {
    struct Case { std::vector<std::string> rooms; std::vector<std::string> shown; };
    const Case cases[] = {
        {{"kitchen", "no_such_room"}, {"garage", "reception", "dock", "kitchen"}},
        {{}, {"garage", "reception", "dock"}},
    };
    // The steps are done one by one instead of through EnterHouse(), because the room
    // configuration has to be changed before the house is loaded.
    userState().AddProgressMarker("tuth0f");
    LoadHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms.size());
        // The configuration outlives a visit, so the rooms of the previous case are cleared first.
        // Otherwise the second case would not be empty.
        configuration().hiddenObject.rooms = {};
        for (const std::string& id : c.rooms) configuration().hiddenObject.rooms[id] = RoomData{};
        LoadHouse();
        // The garage, reception and dock are expected in both cases although neither lists them:
        // they are the start rooms. The unknown id adds no room and does not keep the kitchen from
        // being shown.
        for (const char* id : {"garage", "xray", "lab", "nursery", "reception", "op", "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"}) {
            bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(HouseObject(id)->activeSelf(), expected) << id;
        }
        EXPECT_EQ(NodeOf("reception")->GetConnections(Direction::Right), std::vector<CameraNode*>{NodeOf("dock")});
        EXPECT_EQ(NodeOf("reception")->GetConnections(Direction::Up), std::vector<CameraNode*>{});
        // Only the first case has two ids, and only there is the kitchen shown. It stands directly
        // above the dock and has no left link, as reception's column shows nothing at that level.
        if (c.rooms.size() == 2) {
            EXPECT_FLOAT_EQ(HouseObject("kitchen")->transform.position().y, 16.8f);
            EXPECT_EQ(NodeOf("dock")->GetConnections(Direction::Up), std::vector<CameraNode*>{NodeOf("kitchen")});
            EXPECT_EQ(NodeOf("kitchen")->GetConnections(Direction::Left), std::vector<CameraNode*>{});
        }
        // The house stays usable: a room can be entered and left.
        TapCollider("RoomTouch_dock");
        Seconds(1.2);
        EXPECT_EQ(CurrentRoom(), "dock");
        // Dragging the view to the right brings in the room on the left, so this follows the
        // dock's link back to reception.
        Swipe(400, 0);
        EXPECT_EQ(CurrentRoom(), "reception");
        // Each case needs a fresh load, as the layout follows the configuration that was set
        // before it.
        UnloadHouse();
    }
}

TEST_F(HouseFixture, ASkyIdWithoutBackgroundShowsTheFirstAndWarns) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    // Drops what was logged while entering, so the warning found below can only come from this
    // SetUp call.
    log.Clear();
    sky().SetUp(SkyBackgroundId::None);
    EXPECT_TRUE(log.Contains("[SkyBackgroundView::SetUp] Failed to find background for id=None -> using default"));
    EXPECT_EQ(sky().activeSky(), SkyBackgroundId::Blue);
    EXPECT_TRUE(HouseObject("House/Sky/Sky_Blue")->activeSelf());
    EXPECT_FALSE(HouseObject("House/Sky/Sky_Yellow")->activeSelf());
}

TEST_F(HouseFixture, TheRoomOfASearchIsHighlightedAfterFifteenSecondsUnlessTheItemIsFound) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    engine::Object* frame = HouseObject("House/Floors/kitchen/Highlight");
    EXPECT_FALSE(frame->activeSelf());
    dispatcher().Dispatch(EventId::ROOM_HIGHLIGHT, std::string("kitchen"));
    // 899 frames of 1/60 s stop one frame short of fifteen seconds. The single frame after them
    // reaches 900 and must show the highlight, which pins the delay to the exact frame.
    runtime->StepFrames(15 * 60 - 1);
    EXPECT_FALSE(frame->activeSelf());
    runtime->StepFrames(1);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(room("kitchen").highlightShown());
    EXPECT_FALSE(room("op").highlightShown());
    // The highlight goes within the dispatch itself: no frame runs before the check.
    dispatcher().Dispatch(EventId::HO_ITEM_FOUND);
    EXPECT_FALSE(frame->activeSelf());

    // Found before the 15 s: no highlight.
    dispatcher().Dispatch(EventId::ROOM_HIGHLIGHT, std::string("kitchen"));
    Seconds(10);
    dispatcher().Dispatch(EventId::HO_ITEM_FOUND);
    // The two waits add up to 20 s since the request, past the 15 s mark, so a delay that was
    // still running would have shown the frame by now.
    Seconds(10);
    EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
