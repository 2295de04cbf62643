// The house camera on the real house: the play button's way in, the overview of all rooms, a
// tap that zooms into a room after 0.1 s, swipes along the rewired node graph, the zoom-out
// button, the drag with its coasting and bounds, and the input lock of popups.
#include "HouseFixture.h"

#include "engine/core/Log.h"
#include "game/ui/UIState.h"

namespace {

// The rooms of the full house, column by column and from the ground up: garage, reception and dock
// are the ground rooms.
const char* const ROOMS[] = {"garage", "xray", "lab", "nursery", "reception", "op", "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"};

TEST_F(HouseFixture, PlayButtonLeadsIntoTheHouseWhoseOverviewShowsEveryRoom) {
    EnterHouse();
    // A failed ASSERT inside EnterHouse returns only from that helper, so the test has to ask for
    // it and stop here itself. Otherwise it would go on to look up objects in a house that isn't
    // loaded.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::Home));
    EXPECT_TRUE(log.Contains("[UITransitionMediator::ExecuteContinueAction] Continue"));
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    EXPECT_EQ(engine::Camera::Main(), &camera());
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{"house"});
    EXPECT_EQ(house().state, House::State::HiddenObject);
    ExpectButtonsFor(false);

    // Every room lies wholly on the 1920 x 1080 screen.
    for (const char* id : ROOMS) {
        SCOPED_TRACE(id);
        engine::Object* roomObject = HouseObject(id);
        ASSERT_TRUE(roomObject && roomObject->activeInHierarchy());
        engine::Vec2 centre = roomObject->transform.position().xy();
        // A room is 19.2 x 10.8 world units around its position, so half of that on either side
        // gives the lower left and upper right corners. If both corners are on the screen, so is
        // the whole room.
        engine::Vec2 low = ScreenOf(centre - engine::Vec2{9.6f, 5.4f});
        engine::Vec2 high = ScreenOf(centre + engine::Vec2{9.6f, 5.4f});
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.x, 1920);
        EXPECT_LE(high.y, 1080);
    }
}

TEST_F(HouseFixture, TapOnARoomZoomsInAfterATenthOfASecond) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    Counter zoomIns;
    // Registered after the house is loaded and before the tap, so the count holds just the events
    // this tap causes.
    Count(EventId::HOUSE_ZOOM_IN, zoomIns);
    TapCollider("RoomTouch_kitchen");  // the request comes with the first of its two frames
    runtime->StepFrames(4);            // 5 frames later: not yet 0.1 s
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    // The sixth frame after the request, and 6/60 s is the 0.1 s delay. State, room and event all
    // change in this same frame, while the camera still has to travel.
    runtime->StepFrames(1);
    EXPECT_EQ(controller().state(), CameraState::ZoomedIn);
    EXPECT_EQ(CurrentRoom(), "kitchen");
    EXPECT_EQ(zoomIns.count, 1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseMediator::OnZoomIn] Zooming in"));
    // Gives the camera time to arrive. It must end exactly on the kitchen's centre, (20, 16.8),
    // with 5.4 as half the height of a room.
    Seconds(1.0);
    engine::Vec3 at = camera().transform().position();
    EXPECT_FLOAT_EQ(at.x, 20);
    EXPECT_FLOAT_EQ(at.y, 16.8f);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 5.4f);
    ExpectButtonsFor(true);
}

TEST_F(HouseFixture, NodeSizesKeepTheHouseWidthOnAnyAspect) {
    struct Case { int width, height; float roomSize; };
    for (const Case& c : {Case{1920, 1080, 5.4f}, Case{1440, 1080, 7.2f}}) {
        SCOPED_TRACE(c.width);
        // Set before the house is entered, so that it is loaded and its nodes are used at this
        // screen size.
        runtime->SetScreenSize(c.width, c.height);
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        TapCollider("RoomTouch_kitchen");
        Seconds(1.2);
        EXPECT_NEAR(camera().orthographicSize, c.roomSize, 0.001f);
        EXPECT_NEAR(camera().HalfExtents().x, 9.6f, 0.001f) << "the room's full width";
        input->InjectBackKey();  // home, for the next case
        runtime->StepFrames(1);
        // Waits for the way home to unload the house, for 200 frames at the most, so a return that
        // never comes can't hang the test.
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        LoadHome();
        Seconds(1.2);
    }
}

TEST_F(HouseFixture, SwipesMoveAlongTheRewiredGraphAgainstTheFinger) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_kitchen");
    Seconds(1.2);
    // Screen deltas are y up: a swipe down shows the room above, one to the left the room to the right.
    struct Step { float dx, dy; const char* room; };
    // One continuous walk: each step starts in the room where the last one ended, so steps can't
    // be reordered or left out singly. The comments name the direction in which the camera moves,
    // opposite to the finger.
    const Step steps[] = {
        {400, 0, "op"},         // Left
        {0, -300, "ward"},      // Up
        {-400, 0, "dentist"},   // Right
        {0, 300, "kitchen"},    // Down
        {0, 300, "dock"},       // Down to the ground
        {400, 0, "reception"},  // Left
        {400, 0, "garage"},     // Left
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.room);
        // Swipe also waits 1.1 s, which lets the move finish and the block on a quick second swipe
        // run out before the next step.
        Swipe(s.dx, s.dy);
        EXPECT_EQ(CurrentRoom(), s.room);
        EXPECT_EQ(controller().state(), CameraState::ZoomedIn);
    }
    log.Clear();
    // The log names the camera's direction, Left, although the finger went right. The camera stays
    // zoomed in on the garage.
    Swipe(400, 0);  // nothing left of the garage
    EXPECT_EQ(CurrentRoom(), "garage");
    EXPECT_TRUE(log.Contains("[CameraControllerHouse::MoveToDirection] Could not find connection for direction Left"));
}

TEST_F(HouseFixture, ASecondSwipeWithinAFifthOfASecondIsIgnoredEvenAfterOneWithoutDirection) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_reception");
    Seconds(1.2);
    // A swipe of three frames with a single move, under finger id 2. Unlike Swipe it doesn't wait
    // afterwards, so two calls in a row fall within the fifth of a second.
    auto quick = [this](engine::Vec2 delta) {
        engine::Vec2 from{960, 540};
        input->InjectTouchDown(2, from);
        runtime->StepFrames(1);
        input->InjectTouchMove(2, from + delta);
        runtime->StepFrames(1);
        input->InjectTouchUp(2, from + delta);
        runtime->StepFrames(1);
    };
    log.Clear();
    quick({300, 300});  // an exact diagonal: no direction
    // Reception does have a neighbour on the right, so if this swipe were accepted the room would
    // change to the dock.
    quick({-400, 0});   // 3 frames later: ignored
    Seconds(1.2);
    EXPECT_EQ(CurrentRoom(), "reception");
    // The diagonal must not even lead to a search for a neighbour, which would have logged this
    // message.
    EXPECT_FALSE(log.Contains("Could not find connection"));
    quick({-400, 0});  // after the block: to the dock
    Seconds(1.2);
    EXPECT_EQ(CurrentRoom(), "dock");
}

TEST_F(HouseFixture, ZoomOutButtonReturnsToTheOverview) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_op");
    Seconds(1.2);
    Counter zoomOuts;
    Count(EventId::HOUSE_ZOOM_OUT, zoomOuts);
    Tap("ZoomOutButton");
    // The state and the event change with the tap, but the camera needs time to get back, so
    // position and size are checked only after the wait below.
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    EXPECT_EQ(zoomOuts.count, 1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseMediator::OnZoomOut] Zooming out"));
    Seconds(1.2);
    // The overview's height and size are read from its node and not written as numbers, so the
    // test holds whatever the house's layout makes of them.
    CameraNode* overview = controller().overviewNode.Get();
    EXPECT_FLOAT_EQ(camera().transform().position().y, overview->y());
    EXPECT_FLOAT_EQ(camera().orthographicSize, overview->cameraSize);
    ExpectButtonsFor(false);
}

TEST_F(HouseFixture, DragInTheOverviewScrollsCoastsAndStopsAtTheBounds) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    float startY = camera().transform().position().y;
    // The finger moves up the screen: the house follows it, the camera goes down.
    Drag({960, 300}, {960, 360}, 10);
    float released = camera().transform().position().y;
    EXPECT_LT(released, startY);
    EXPECT_EQ(controller().state(), CameraState::DraggingKinetic);
    runtime->StepFrames(5);
    float coasting = camera().transform().position().y;
    EXPECT_LT(coasting, released) << "it coasts on after the finger lifts";
    // By now the coasting has ended by itself. The ten further frames then prove that the camera
    // really rests and doesn't creep on.
    Seconds(0.6);
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    float rested = camera().transform().position().y;
    runtime->StepFrames(10);
    EXPECT_FLOAT_EQ(camera().transform().position().y, rested);

    // Far past either bound the camera is pinned there, also while coasting.
    Drag({960, 100}, {960, 1000}, 20);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(camera().transform().position().y, controller().cameraYMin);
    // The finger now goes down the screen, so the camera goes up. Two drags of 900 pixels each are
    // spent on the way from the lower bound to the upper one.
    Drag({960, 1000}, {960, 100}, 20);
    Drag({960, 1000}, {960, 100}, 20);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(camera().transform().position().y, controller().cameraYMax);
    EXPECT_FLOAT_EQ(camera().transform().position().x, 0);
}

// The coast after a drag loses speed frame by frame until it stops: each frame moves the camera
// less than the one before, and the last moves a small part of the first.
TEST_F(HouseFixture, TheCoastAfterADragSlowsDownUntilItStops) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    Drag({960, 300}, {960, 320}, 10);
    ASSERT_EQ(controller().state(), CameraState::DraggingKinetic);
    std::vector<float> steps;
    float last = camera().transform().position().y;
    for (int i = 0; i < 60 && controller().state() == CameraState::DraggingKinetic; ++i) {
        runtime->StepFrames(1);
        float y = camera().transform().position().y;
        if (controller().state() == CameraState::DraggingKinetic) steps.push_back(last - y);
        last = y;
    }
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut) << "the coast ends";
    ASSERT_GE(steps.size(), 10u);
    EXPECT_GT(steps.front(), 0.0f) << "it coasts the way it was dragged";
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]) << "frame " << i << " of the coast";
    EXPECT_LT(steps.back(), steps.front() * 0.2f) << "it has nearly stopped when it stops";
    EXPECT_GT(camera().transform().position().y, controller().cameraYMin) << "not stopped by a bound";
}

// Follows one finger through the drag states. A frame without movement is enough to start the
// coasting even though the finger is still down, and the next movement doesn't resume the old drag
// but passes through PossiblyDragging again.
TEST_F(HouseFixture, AFingerThatRestsForAFrameLetsTheCameraCoastAndMovingOnDragsAnew) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    engine::Vec2 p{100, 400};  // the sky beside the house: no room under the finger
    input->InjectTouchDown(1, p);
    runtime->StepFrames(1);
    EXPECT_EQ(controller().state(), CameraState::PossiblyDragging);
    // Ten pixels a frame for three frames, enough to turn a possible drag into a real one.
    for (int i = 1; i <= 3; ++i) {
        input->InjectTouchMove(1, p + engine::Vec2{0, 10.0f * i});
        runtime->StepFrames(1);
    }
    EXPECT_EQ(controller().state(), CameraState::Dragging);
    runtime->StepFrames(1);  // the finger rests
    EXPECT_EQ(controller().state(), CameraState::DraggingKinetic);
    input->InjectTouchMove(1, p + engine::Vec2{0, 40});
    runtime->StepFrames(1);
    EXPECT_EQ(controller().state(), CameraState::PossiblyDragging);
    input->InjectTouchMove(1, p + engine::Vec2{0, 50});
    runtime->StepFrames(1);
    EXPECT_EQ(controller().state(), CameraState::Dragging);
    input->InjectTouchUp(1, p + engine::Vec2{0, 50});
    runtime->StepFrames(1);
    EXPECT_EQ(controller().state(), CameraState::DraggingKinetic);
}

// The press, three moves and the lift take 5 frames, one less than the 6 that make up 0.1 s. The
// finger is therefore up before the delayed zoom-in is due, and the flick must still cancel it.
TEST_F(HouseFixture, AQuickFlickOnARoomCoastsInsteadOfEnteringIt) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    engine::Object* touch = engine::Object::Find("RoomTouch_op");
    engine::Vec2 p = ScreenOf(touch->GetComponent<engine::Collider2D>()->bounds().center());
    float startY = camera().transform().position().y;
    Drag(p, p + engine::Vec2{0, -60}, 3);  // lifted within the tenth of a second
    // Long enough for a zoom-in that was not cancelled to show and for the coasting to end. The
    // finger went down the screen, so the camera's y must have risen.
    Seconds(0.8);
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    EXPECT_EQ(CurrentRoom(), "");
    EXPECT_GT(camera().transform().position().y, startY) << "the house went up with the finger";
}

// The counterpart of the flick: with ten moves after the press, the 0.1 s run out at the sixth
// frame, while the finger is still moving.
TEST_F(HouseFixture, ADragStartedOnARoomScrollsInsteadOfEnteringIt) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    engine::Object* touch = engine::Object::Find("RoomTouch_ward");
    engine::Vec2 p = ScreenOf(touch->GetComponent<engine::Collider2D>()->bounds().center());
    Drag(p, p + engine::Vec2{0, 120}, 10);  // still dragging when the 0.1 s are up
    Seconds(0.8);
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    EXPECT_EQ(CurrentRoom(), "");
}

// The count runs as follows: two popups give 1, the direct lock makes it 2, closing one popup
// leaves 2, closing the other gives 1, and the first UnlockInput gives 0, where the second leaves
// it.
TEST_F(HouseFixture, AnOpenPopupLocksRoomMovesOnceAndClosingItUnlocks) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    uiState().AddActivePopup();
    uiState().AddActivePopup();
    EXPECT_EQ(controller().lockCount(), 1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::LockInput] Locking input lockCount(post)=1"));
    TapCollider("RoomTouch_lab");
    // Three times the delay of a tap, so a request that had been let through would have zoomed in
    // by now.
    Seconds(0.3);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::RequestToMoveToNode] Input is locked lockCount=1"));
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);

    // Another holder's lock stays when the popups close.
    controller().LockInput();
    uiState().RemoveActivePopup();
    EXPECT_EQ(controller().lockCount(), 2) << "a popup is still open";
    uiState().RemoveActivePopup();
    EXPECT_EQ(controller().lockCount(), 1);
    EXPECT_TRUE(log.Contains("[CameraControllerHouseView::Unlocking] Unlocking input lockCount(post)=1"));
    controller().UnlockInput();
    controller().UnlockInput();
    EXPECT_EQ(controller().lockCount(), 0) << "never below zero";
    TapCollider("RoomTouch_lab");
    // With the count back at 0 the same tap works again, and 0.2 s covers its 0.1 s delay.
    Seconds(0.2);
    EXPECT_EQ(CurrentRoom(), "lab");
}

}  // namespace
