// Views and mediators: a mediator lives and dies with its view, in any scene, and shares the
// context's instances.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "mvc/Context.h"
#include "mvc/View.h"

namespace {

struct Model {
    std::vector<std::string> calls;
};

class PanelView : public mvc::View {
public:
    // The mediator reads this in its constructor, which shows whether the view's own setup ran
    // before the mediator was made.
    bool setUp = false;

protected:
    void OnViewAwake() override { setUp = true; }
};

class PlainView : public mvc::View {};

class BrokenView : public mvc::View {};
// Construction succeeds and only registration fails, so the test covers an exception from
// OnRegister alone.
class BrokenMediator : public mvc::Mediator {
public:
    BrokenMediator(mvc::Injector&, BrokenView&) {}
    void OnRegister() override { throw std::runtime_error("no panel"); }
};

// The mediator refers to its view without owning it. OnRemove still reads the object's name, so it
// must be called while the view and its object exist; the destructor touches only the model.
class PanelMediator : public mvc::Mediator {
public:
    PanelMediator(mvc::Injector& injector, PanelView& view)
        : model(injector.Get<Model>()), dispatcher(injector.Get<mvc::Dispatcher>()), _view(view) {
        model.calls.push_back(std::string("make:") + (view.setUp ? "set-up" : "raw"));
    }
    ~PanelMediator() override { model.calls.push_back("drop"); }
    void OnRegister() override {
        model.calls.push_back("register:" + _view.object()->name);
        // The lambda captures this, so the connection is stored in a member: it ends with the
        // mediator, and a later ping cannot reach a destroyed object.
        _onPing = dispatcher.AddListener("ping", [this] { model.calls.push_back("ping:" + _view.object()->name); });
    }
    void OnRemove() override { model.calls.push_back("remove:" + _view.object()->name); }
    Model& model;
    mvc::Dispatcher& dispatcher;

private:
    PanelView& _view;
    engine::Connection _onPing;  // the mediator is discarded after OnRemove: so is its listener
};

// Members are destroyed in reverse order: the context first, then the runtime, the model last.
// Mediators still write "remove" and "drop" while the context goes, so moving the model below it
// would leave them a dead reference.
struct ViewMediatorTest : ::testing::Test {
    ViewMediatorTest() {
        context->injector().BindReference(_model);
        context->mediationBinder().Bind<PanelView, PanelMediator>();
    }
    Model& model() { return _model; }

    Model _model;  // outlives the context
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Main");
    // A pointer is used so that a test can end the context early, while the runtime and its views
    // go on.
    std::unique_ptr<mvc::Context> context = std::make_unique<mvc::Context>();
};

TEST_F(ViewMediatorTest, MediatorIsMadeWhenTheViewIsFirstActiveAndRemovedWhenItIsDestroyed) {
    engine::Object* panel = scene->CreateRoot("Panel");
    // The object is made inactive before the component is added, which holds back the view's
    // awakening and with it the mediator.
    panel->SetActive(false);
    auto* view = panel->AddComponent<PanelView>();
    EXPECT_TRUE(model().calls.empty());
    panel->SetActive(true);
    EXPECT_EQ(model().calls, (std::vector<std::string>{"make:set-up", "register:Panel"}));
    EXPECT_NE(context->GetMediator(*view), nullptr);
    context->dispatcher().Dispatch("ping");
    panel->SetActive(false);  // deactivation keeps the mediator
    panel->SetActive(true);   // and does not register again
    engine::Destroy(panel);
    runtime.StepFrames(1);
    // Switching the object off and on adds nothing between "ping" and "remove". The removal is
    // checked after a frame step, by which time the destruction has been carried out.
    EXPECT_EQ(model().calls, (std::vector<std::string>{"make:set-up", "register:Panel", "ping:Panel", "remove:Panel", "drop"}));
    EXPECT_EQ(context->ViewCount(), 0u);
    EXPECT_EQ(context->dispatcher().ListenerCount("ping"), 0u);
}

TEST_F(ViewMediatorTest, AMediatorFailingToRegisterIsLoggedAndOthersStillRegister) {
    engine::LogCapture log;
    context->mediationBinder().Bind<BrokenView, BrokenMediator>();
    // The failing view comes first, so the entries of the second one show that the failure did not
    // stop later registrations.
    scene->CreateRoot("Broken")->AddComponent<BrokenView>();
    scene->CreateRoot("Panel")->AddComponent<PanelView>();
    EXPECT_EQ(log.Count("[BrokenMediator::OnRegister] Unhandled exception: no panel"), 1);
    EXPECT_EQ(model().calls, (std::vector<std::string>{"make:set-up", "register:Panel"}));
    context->dispatcher().Dispatch("ping");
    EXPECT_EQ(model().calls.back(), "ping:Panel");
}

TEST_F(ViewMediatorTest, ViewWithoutBindingGetsNoMediator) {
    engine::Object* other = scene->CreateRoot("Other");
    auto* view = other->AddComponent<PlainView>();
    // The view is still registered with the context; only the mediator is left out.
    EXPECT_EQ(view->context(), context.get());
    EXPECT_EQ(context->GetMediator(*view), nullptr);
    EXPECT_TRUE(model().calls.empty());
}

TEST_F(ViewMediatorTest, ViewOfALaterSceneRegistersWithTheSameContextAndInstances) {
    engine::Object* first = scene->CreateRoot("First");
    auto* firstView = first->AddComponent<PanelView>();
    // The builder runs when the scene is loaded, long after the context was made, so this view has
    // to find the existing context by itself.
    engine::SceneRegistry::Register("mvc_test_later", [](engine::Scene& s) { s.CreateRoot("Second")->AddComponent<PanelView>(); });
    runtime.scenes().LoadSceneAsync("mvc_test_later");
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
    engine::Scene* later = runtime.scenes().GetScene("mvc_test_later");
    // The pointers are used further down, so the test stops here if loading failed.
    ASSERT_NE(later, nullptr);
    auto* secondView = later->Find("Second")->GetComponent<PanelView>();
    auto* a = static_cast<PanelMediator*>(context->GetMediator(*firstView));
    auto* b = static_cast<PanelMediator*>(context->GetMediator(*secondView));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each view has its own mediator, while the model and dispatcher they received are the same
    // objects.
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->model, &b->model);
    EXPECT_EQ(&a->dispatcher, &b->dispatcher);
    runtime.scenes().UnloadSceneAsync("mvc_test_later");
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
    EXPECT_EQ(model().calls.back(), "drop");
    // OnRemove comes before the destructor, so the last two entries are "remove:Second" and
    // "drop". The view in the first scene stays, which leaves a count of 1.
    EXPECT_EQ(model().calls[model().calls.size() - 2], "remove:Second");
    EXPECT_EQ(context->ViewCount(), 1u);
}

TEST_F(ViewMediatorTest, ContextGoingFirstRemovesTheMediatorsAndViewsOutliveIt) {
    engine::Object* panel = scene->CreateRoot("Panel");
    auto* view = panel->AddComponent<PanelView>();
    context.reset();
    EXPECT_EQ(model().calls, (std::vector<std::string>{"make:set-up", "register:Panel", "remove:Panel", "drop"}));
    // The view survives the context, so its pointer has to be cleared or it would dangle.
    EXPECT_EQ(view->context(), nullptr);
    EXPECT_EQ(engine::Runtime::CurrentService<mvc::Context>(), nullptr);
    engine::Destroy(panel);
    runtime.StepFrames(1);  // no context left: destroying the view is harmless
    // The four entries are those from before the view was destroyed: its mediator is neither
    // removed nor dropped a second time.
    EXPECT_EQ(model().calls.size(), 4u);
}

TEST_F(ViewMediatorTest, ViewWithoutAnyContextWarns) {
    // The context goes before the capture starts, so messages from its teardown are not counted.
    context.reset();
    engine::LogCapture log;
    scene->CreateRoot("Lonely")->AddComponent<PlainView>();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("[mvc::View::Awake] No context to register view"));
}

}  // namespace
