// Screens: the show/hide state machine, screen requests with their payload rules, popup
// counting and the back-button stack.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ui/UIScreenMediator.h"
#include "game/ui/UIScreenView.h"
#include "game/ui/UIState.h"
#include "mvc/Context.h"

using QuillmossUtils::UIScreenMediator;
using QuillmossUtils::UIScreenView;
using State = UIScreenMediator::State;

namespace {

// A view whose show and hide end when the test says so, like an animation.
class AnimatedView : public UIScreenView {
public:
    // Only records the call. The mediator stays in Showing or Hiding until Finish() raises the
    // report, which lets a test send requests in the middle of a transition.
    void Show() override { running = "show"; ++shows; }
    void Hide() override { running = "hide"; ++hides; }
    // Forgets the running transition, so a later Finish() cannot report the one that was
    // cancelled.
    void CancelCurrentTransition() override { ++cancels; running.clear(); }
    // Ends the running transition and reports it. The name is copied and cleared before the signal
    // is raised, so a transition started by a listener is not wiped out afterwards. With nothing
    // running it raises nothing.
    void Finish() {
        std::string r = running;
        running.clear();
        if (r == "show") onShown.Raise();
        if (r == "hide") onHidden.Raise();
    }
    // "show" or "hide" while a transition runs, empty otherwise.
    std::string running;
    // Calls received so far. They tell an ignored request from an accepted one where the state
    // alone would look the same.
    int shows = 0, hides = 0, cancels = 0;
};
// A type of its own, because the mediation binder pairs views with mediators by type.
class HomeView : public AnimatedView {};
class SettingsView : public UIScreenView {};  // the base view: no animation

// The id is a template argument, so one template gives each screen its own mediator type to bind.
// A request concerns a mediator when its list holds this id.
template <UIScreenId ID, class V>
class ScreenMediator : public UIScreenMediator {
public:
    ScreenMediator(mvc::Injector& injector, V& v) : UIScreenMediator(injector, v) {}
    UIScreenId screenId() const override { return ID; }
};

struct UIScreenTest : ::testing::Test {
    engine::Runtime runtime;
    mvc::Context context;
    engine::Scene* scene = runtime.scenes().CreateScene("UI");
    HomeView* home = nullptr;
    SettingsView* settings = nullptr;

    UIScreenTest() {
        // The bindings come before the views are added. The tests ask for the mediators without
        // stepping a frame, so each view must find its binding as soon as it is created.
        context.mediationBinder().Bind<HomeView, ScreenMediator<UIScreenId::Home, HomeView>>();
        context.mediationBinder().Bind<SettingsView, ScreenMediator<UIScreenId::Settings, SettingsView>>();
        home = scene->CreateRoot("Home")->AddComponent<HomeView>();
        settings = scene->CreateRoot("Settings")->AddComponent<SettingsView>();
    }
    // The view must have a mediator of this kind; the cast result is dereferenced without a check.
    UIScreenMediator& mediator(const mvc::View& v) { return *dynamic_cast<UIScreenMediator*>(context.GetMediator(v)); }
    // The parameter type turns even a single id in braces into a list, the payload the mediators
    // accept.
    void Request(const char* key, UIScreenIdList ids) { context.dispatcher().Dispatch(key, ids); }
};

TEST_F(UIScreenTest, StateMachineFollowsRequestsAndReports) {
    UIScreenMediator& m = mediator(*home);
    EXPECT_EQ(m.state(), State::None);
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Home});
    EXPECT_EQ(m.state(), State::Showing);
    // Input is refused while the show animation runs and accepted once its end has been reported.
    EXPECT_FALSE(m.acceptingInput());
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Home});  // already showing: not in the can-show set
    EXPECT_EQ(home->shows, 1);
    home->Finish();
    EXPECT_EQ(m.state(), State::Shown);
    EXPECT_TRUE(m.acceptingInput());
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Home});
    EXPECT_EQ(home->shows, 1);

    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::Home});
    EXPECT_EQ(m.state(), State::Hiding);
    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::Home});  // second hide while hiding: ignored
    EXPECT_EQ(home->hides, 1);
    // A show while hiding cancels the hide animation and shows again.
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Home});
    // The hide never reported its end; it was cancelled once and the show started from there.
    EXPECT_EQ(home->cancels, 1);
    EXPECT_EQ(m.state(), State::Showing);
    // Raised directly on the signal, because Finish() would now report the running show instead.
    home->onHidden.Raise();  // a late report of the cancelled hide is ignored
    EXPECT_EQ(m.state(), State::Showing);
    home->Finish();
    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::Home});
    home->Finish();
    EXPECT_EQ(m.state(), State::Hidden);
    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::Home});  // after hidden: ignored
    // Two hides reached the view: the cancelled one and the completed one. The requests sent while
    // hiding and after hidden did not.
    EXPECT_EQ(home->hides, 2);
}

TEST_F(UIScreenTest, RequestsReachEveryNamedScreenAndBaseViewPassesThroughAtOnce) {
    engine::LogCapture log;
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Home, UIScreenId::Settings});
    // Home waits in Showing for a Finish() that this test never calls, while Settings has already
    // arrived.
    EXPECT_EQ(mediator(*home).state(), State::Showing);
    EXPECT_EQ(mediator(*settings).state(), State::Shown);  // no animation: Showing -> Shown in the call
    EXPECT_TRUE(log.Contains("[UIScreenMediator::OnUIScreensShow] Showing screen with id=Home"));
    EXPECT_TRUE(log.Contains("[UIScreenMediator::OnUIScreensShow] Showing screen with id=Settings"));
    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::ParentArea});  // no receiver
    EXPECT_EQ(mediator(*settings).state(), State::Shown);
    Request(UIEventId::UI_SCREENS_HIDE, {UIScreenId::Settings});
    EXPECT_EQ(mediator(*settings).state(), State::Hidden);
    EXPECT_TRUE(log.Contains("[UIScreenMediator::OnUIScreensShow] Hiding screen with id=Settings"));
}

TEST_F(UIScreenTest, WrongPayloadsAreLoggedAndChangeNothing) {
    // Both mediators hear the event and parse the payload before looking for their own id, so
    // Settings logs the failure too, although only Home was named.
    engine::LogCapture log;
    context.dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenId::Home);  // a single id, not a list
    EXPECT_EQ(log.Count("[UIScreenMediator::WithIdsDo] Failed to parse ids"), 2);  // each screen logs it
    EXPECT_EQ(mediator(*home).state(), State::None);
    log.Clear();
    context.dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW);  // no payload: nothing, silently
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIScreenTest, DestroyedScreenStopsListening) {
    // The frame lets the destruction take effect. From here on the settings pointer must not be
    // used. The log capture is created afterwards, so it holds only what the request causes.
    engine::Destroy(settings->object());
    runtime.StepFrames(1);
    engine::LogCapture log;
    Request(UIEventId::UI_SCREENS_SHOW, {UIScreenId::Settings});
    EXPECT_FALSE(log.Contains("Showing screen"));
}

TEST(UIStateTest, PopupCountNeverGoesBelowZeroAndAlwaysNotifies) {
    UIState s;
    int notified = 0;
    s.onPopupStatusChanged.Connect([&] { ++notified; }).Release();
    s.AddActivePopup();
    s.AddActivePopup();
    s.RemoveActivePopup();
    EXPECT_TRUE(s.popupActive());
    s.RemoveActivePopup();
    s.RemoveActivePopup();
    EXPECT_FALSE(s.popupActive());
    EXPECT_EQ(s.amountActivePopups(), 0);
    // Two adds and three removes: the count runs 1, 2, 1, 0, 0, and the last remove notifies
    // although it changes nothing.
    EXPECT_EQ(notified, 5);
}

TEST(UIStateTest, BackButtonStack) {
    UIState s;
    std::vector<std::string> ran;
    // The id is captured by value because the action runs long after this call has returned.
    auto push = [&](const std::string& id) { s.AddBackButtonAction(id, [&ran, id] { ran.push_back(id); }); };
    push("home");
    push("house");
    push("collections");
    push("house");
    // The stack was home, house, collections, house. Both house entries go, and the rest keep
    // their order, oldest first.
    s.RemoveBackButtonAction("house");  // every entry, also below newer ones
    EXPECT_EQ(s.BackButtonActionIds(), (std::vector<std::string>{"home", "collections"}));
    // The first call takes the newest action off the stack and the second pair of brackets runs
    // it.
    s.PopBackButtonAction()();
    s.PopBackButtonAction()();
    EXPECT_EQ(ran, (std::vector<std::string>{"collections", "home"}));
    auto nothing = s.PopBackButtonAction();
    // The result must be callable even here, so that a caller can run it without checking.
    ASSERT_TRUE(nothing);
    nothing();  // an empty stack gives an action that does nothing
    EXPECT_EQ(ran.size(), 2u);
    // The continue action is a single slot apart from the stack; setting it adds no back-button
    // entry.
    s.continueAction = [&] { ran.push_back("continue"); };
    s.continueAction();
    EXPECT_EQ(ran.back(), "continue");
}

}  // namespace
