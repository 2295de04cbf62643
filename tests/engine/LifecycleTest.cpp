// Lifecycle order of components: creation, activation down the hierarchy, enabling,
// deferred destruction, and changes made while the frame walks the objects.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using engine::Object;

namespace {

// Checks the order of component callbacks by having probes write entries such as "A.Awake" to one
// shared journal, which the tests compare as a single string. Objects are built in the scene or
// detached from it, then changed, and StepFrames runs the frames in which starts, updates and
// deferred destruction happen. Tests clear the journal between phases, so each expected string
// covers just the calls since the last Clear().
struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the runtime, whose teardown still records
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
};

TEST_F(LifecycleTest, AddedToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    Object* a = scene->CreateRoot("A");
    // The last argument makes the probe record its per-frame calls too; without it Update is
    // counted in `updates` but not written to the journal.
    a->AddComponent<Probe>(journal, "", true);
    EXPECT_EQ(journal.Joined(), "A.Awake A.OnEnable");
    journal.Clear();
    runtime.StepFrames(1);
    // 1/60 s is less than one 50 Hz physics step: no FixedUpdate yet.
    EXPECT_EQ(journal.Joined(), "A.Start A.Update A.LateUpdate");
    journal.Clear();
    runtime.StepFrames(1);
    // Two frames add up to 33 ms, enough for one 20 ms physics step, which runs ahead of Update.
    EXPECT_EQ(journal.Joined(), "A.FixedUpdate A.Update A.LateUpdate");
}

// Components that leave some per-frame callbacks empty: the others still run every frame, also
// after the component was disabled and enabled again, and one with none at all still counts.
struct LateOnly : engine::Component {
    int lates = 0;
    void LateUpdate(float) override { ++lates; }
};
struct Quiet : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(LifecycleTest, CallbacksLeftEmptyAreSkippedAndTheOthersRunOnThroughDisabling) {
    Object* a = scene->CreateRoot("A");
    auto* late = a->AddComponent<LateOnly>();
    auto* quiet = a->AddComponent<Quiet>();
    const size_t active = runtime.ActiveComponentCount();
    runtime.StepFrames(3);
    EXPECT_EQ(late->lates, 3);
    EXPECT_EQ(runtime.ActiveComponentCount(), active);
    // Each component is off for two frames in turn. The late one misses its own two but runs
    // during the quiet one's two: 3 + 0 + 2 = 5.
    for (engine::Component* c : {static_cast<engine::Component*>(late), static_cast<engine::Component*>(quiet)}) {
        c->SetEnabled(false);
        runtime.StepFrames(2);
        c->SetEnabled(true);
    }
    EXPECT_EQ(late->lates, 5);  // not while disabled
    runtime.StepFrames(4);
    EXPECT_EQ(late->lates, 9);
    // Once when it was added to the active object, once when it was switched on again.
    EXPECT_EQ(quiet->enables, 2);
    EXPECT_EQ(runtime.ActiveComponentCount(), active);
    quiet->SetEnabled(false);
    EXPECT_EQ(runtime.ActiveComponentCount(), active - 1);
}

TEST_F(LifecycleTest, ActivationTable) {
    struct Case {
        const char* name;
        bool parentActive, childActive;
        const char* afterBuild;
        const char* afterActivateParent;
    };
    // In the second row the child's own flag is set but its parent is off, so nothing runs on
    // joining the scene. Activating P then finishes P's Awake and OnEnable before C gets its own.
    const Case cases[] = {
        {"both active", true, true, "P.Awake P.OnEnable C.Awake C.OnEnable", ""},
        {"parent inactive", false, true, "", "P.Awake P.OnEnable C.Awake C.OnEnable"},
        {"child inactive", true, false, "P.Awake P.OnEnable", ""},
        {"both inactive", false, false, "", "P.Awake P.OnEnable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.Clear();
        // Built detached so the flags can be set before any callback; a probe added to an active
        // scene object would awake at once.
        auto root = Object::CreateDetached("P");
        root->SetActive(c.parentActive);
        root->AddComponent<Probe>(journal);
        Object* child = root->CreateChild("C");
        child->SetActive(c.childActive);
        child->AddComponent<Probe>(journal);
        EXPECT_EQ(journal.Joined(), "");  // detached: nothing runs yet
        Object* p = scene->AddRoot(std::move(root));
        EXPECT_EQ(journal.Joined(), c.afterBuild);
        journal.Clear();
        // Changes nothing where the parent was already active, hence the empty strings in those
        // rows.
        p->SetActive(true);
        EXPECT_EQ(journal.Joined(), c.afterActivateParent);
        // With the parent now active, the child's own flag alone decides.
        EXPECT_EQ(child->activeInHierarchy(), c.childActive);
        engine::Destroy(p);
        runtime.StepFrames(1);
    }
}

TEST_F(LifecycleTest, DeactivationRunsChildrenFirstAndReactivationDoesNotAwakeAgain) {
    Object* p = scene->CreateRoot("P");
    p->AddComponent<Probe>(journal);
    Object* c = p->CreateChild("C");
    c->AddComponent<Probe>(journal);
    Object* g = c->CreateChild("G");
    g->AddComponent<Probe>(journal);
    journal.Clear();
    // Only P's own flag changes: G stays active in itself and is off merely through its ancestor,
    // which is why reactivating P brings it back.
    p->SetActive(false);
    EXPECT_EQ(journal.Joined(), "G.OnDisable C.OnDisable P.OnDisable");
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    journal.Clear();
    p->SetActive(true);
    EXPECT_EQ(journal.Joined(), "P.OnEnable C.OnEnable G.OnEnable");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    auto root = Object::CreateDetached("A");
    auto* probe = root->AddComponent<Probe>(journal);
    // Disabled before the object joins the scene; later, OnEnable would already have run.
    probe->SetEnabled(false);
    scene->AddRoot(std::move(root));
    EXPECT_EQ(journal.Joined(), "A.Awake");
    runtime.StepFrames(3);
    EXPECT_EQ(probe->updates, 0);
    journal.Clear();
    probe->SetEnabled(true);
    EXPECT_EQ(journal.Joined(), "A.OnEnable");
    runtime.StepFrames(1);
    EXPECT_EQ(probe->updates, 1);
    // Start was held back through the three disabled frames and comes with the first enabled one.
    // It is the last entry because this probe does not record updates.
    EXPECT_EQ(journal.calls.back(), "A.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndTakesChildren) {
    Object* p = scene->CreateRoot("P");
    p->AddComponent<Probe>(journal);
    Object* c = p->CreateChild("C");
    c->AddComponent<Probe>(journal);
    // Refs read as null once their target is gone, whereas the raw pointers p and c would dangle
    // after the next frame.
    engine::Ref<Object> pref(p), cref(c);
    runtime.StepFrames(1);
    journal.Clear();
    engine::Destroy(p);
    EXPECT_TRUE(pref);  // still there until the end of the frame
    EXPECT_EQ(journal.Joined(), "");
    runtime.StepFrames(1);
    EXPECT_FALSE(pref);
    EXPECT_FALSE(cref);
    // Within one destroyed tree all OnDisable calls come first, then all OnDestroy calls, children
    // before parents in both.
    EXPECT_EQ(journal.Joined(), "C.OnDisable P.OnDisable C.OnDestroy P.OnDestroy");
    EXPECT_EQ(scene->RootCount(), 0u);
}

// Siblings, a parent with a child destroyed in the same frame, and every other sibling
// deactivated: each is torn down once, in the order destroyed, and what stays keeps running.
TEST_F(LifecycleTest, ManySiblingsDestroyedOrDeactivatedInOneFrameAreEachHandledOnce) {
    Object* root = scene->CreateRoot("Root");
    std::vector<engine::Ref<Object>> kids;
    std::vector<Probe*> probes;
    for (int i = 0; i < 6; ++i) {
        Object* o = root->CreateChild("K" + std::to_string(i));
        probes.push_back(o->AddComponent<Probe>(journal));
        kids.emplace_back(o);
    }
    Object* grandchild = kids[2]->CreateChild("G");
    grandchild->AddComponent<Probe>(journal);
    runtime.StepFrames(1);
    journal.Clear();
    engine::Destroy(kids[4].Get());
    // Destroyed ahead of its parent K2, so G is torn down on its own and must not show up again
    // with K2.
    engine::Destroy(grandchild);
    engine::Destroy(kids[2].Get());
    engine::Destroy(kids[0].Get());
    kids[1]->SetActive(false);
    kids[3]->SetActive(false);
    runtime.StepFrames(1);
    // SetActive acts at once, so K1 and K3 come first although they were switched off last. The
    // destroyed ones wait for the end of the frame and follow in the order of the Destroy calls.
    EXPECT_EQ(journal.Joined(), "K1.OnDisable K3.OnDisable K4.OnDisable K4.OnDestroy G.OnDisable G.OnDestroy K2.OnDisable K2.OnDestroy K0.OnDisable K0.OnDestroy");
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->GetChild(0)->name, "K1");
    EXPECT_EQ(root->GetChild(1)->name, "K3");
    EXPECT_EQ(root->GetChild(2)->name, "K5");
    for (int i : {0, 2, 4}) EXPECT_FALSE(kids[i]);
    const int before = probes[5]->updates;
    runtime.StepFrames(2);
    EXPECT_EQ(probes[5]->updates, before + 2);
    EXPECT_EQ(probes[1]->updates, 1);  // only the first frame, before it went out
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy) {
    Object* p = scene->CreateRoot("P");
    // Switched off before the probe is added, so Awake never runs, and without Awake there is no
    // OnDestroy.
    p->SetActive(false);
    p->AddComponent<Probe>(journal);
    engine::Destroy(p);
    runtime.StepFrames(1);
    EXPECT_EQ(journal.Joined(), "");
}

TEST_F(LifecycleTest, DestroyComponentOnly) {
    Object* p = scene->CreateRoot("P");
    auto* probe = p->AddComponent<Probe>(journal);
    engine::Ref<engine::Component> ref(probe);
    journal.Clear();
    engine::Destroy(probe);
    runtime.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(p->ComponentCount(), 0u);
    // The destruction waits for the end of the frame, so the probe still gets its Start in that
    // frame. The object itself remains, with no components left.
    EXPECT_EQ(journal.Joined(), "P.Start P.OnDisable P.OnDestroy");
}

// Adds, destroys and reparents from inside Update; the walk of this frame is not disturbed and
// the changes show in the next frame.
class Mutator : public engine::Component {
public:
    // The test must set these three before arming, as Update uses them unchecked.
    Journal* journal = nullptr;
    Object* victim = nullptr;
    Object* newParent = nullptr;
    void Update(float) override {
        // Waits for `armed` so that an ordinary frame can pass first, and acts once only: a second
        // run would use a victim that is already gone.
        if (done || !armed) return;
        done = true;
        engine::Destroy(victim);
        Object* spawned = object()->scene()->CreateRoot("Spawned");
        spawned->AddComponent<Probe>(*journal, "", true);
        // Moves the very object whose component is being updated, from the scene's roots to under
        // another parent.
        object()->SetParent(newParent);
    }
    bool done = false;
    bool armed = false;
};

TEST_F(LifecycleTest, StructureChangesDuringUpdateTakeEffectForTheNextWalk) {
    Object* a = scene->CreateRoot("A");
    auto* m = a->AddComponent<Mutator>();
    Object* b = scene->CreateRoot("B");
    b->AddComponent<Probe>(journal, "", true);
    Object* holder = scene->CreateRoot("Holder");
    m->journal = &journal;
    m->victim = b;
    m->newParent = holder;
    // Takes B's Start out of the way, so the next frame's journal holds only what the changes
    // cause.
    runtime.StepFrames(1);
    m->armed = true;
    journal.Clear();
    // The mutator comes before B in the update order: B still updates and late-updates in this
    // frame and is destroyed at its end; the new object is created at once but first updates
    // in the next frame.
    runtime.StepFrames(1);
    // The second frame crosses the 20 ms physics step, and FixedUpdate precedes the Update in
    // which the mutator acts, so B.FixedUpdate comes before Spawned.Awake.
    EXPECT_EQ(journal.Joined(), "B.FixedUpdate Spawned.Awake Spawned.OnEnable B.Update B.LateUpdate B.OnDisable B.OnDestroy");
    EXPECT_EQ(a->parent(), holder);
    journal.Clear();
    runtime.StepFrames(1);
    EXPECT_EQ(journal.Joined(), "Spawned.Start Spawned.FixedUpdate Spawned.Update Spawned.LateUpdate");
}

TEST_F(LifecycleTest, RefReadsNullAfterDestructionAndLookupsWork) {
    Object* root = scene->CreateRoot("House");
    Object* room = root->CreateChild("Rooms")->CreateChild("reception");
    room->tag = "Room";
    Object* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->CreateChild("Secret");
    EXPECT_EQ(Object::Find("reception"), room);
    EXPECT_EQ(Object::Find("House/Rooms/reception"), room);
    // A path need not begin at a root: Rooms is itself a child of House.
    EXPECT_EQ(Object::Find("Rooms/reception"), room);
    EXPECT_EQ(Object::Find("Secret"), nullptr);  // inactive objects are not found globally
    // Searching from a known parent does reach inactive objects, unlike the global Find.
    EXPECT_NE(root->FindChild("Hidden/Secret"), nullptr);
    EXPECT_EQ(Object::FindWithTag("Room"), room);
    EXPECT_EQ(room->Path(), "House/Rooms/reception");
    engine::Ref<Object> ref(room);
    engine::Destroy(room);
    runtime.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Object::Find("reception"), nullptr);
}

TEST_F(LifecycleTest, TransformComposesWithParent) {
    Object* p = scene->CreateRoot("P");
    p->transform.SetLocalPosition({10, 0, 1});
    p->transform.SetLocalEulerAngles({0, 0, 90});
    p->transform.SetLocalScale({2, 2, 1});
    Object* c = p->CreateChild("C");
    c->transform.SetLocalPosition({1, 0, 0.5f});
    // Scale, then rotation, then offset: (1, 0, 0.5) scales to (2, 0, 0.5), turns by 90 degrees to
    // (0, 2, 0.5) and moves by (10, 0, 1) to (10, 2, 1.5).
    engine::Vec3 w = c->transform.position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(w.z, 1.5f, 1e-5);
    // Takes a world position, so the parent's transform has to be undone: the local position
    // becomes (0, 5, -1).
    c->transform.SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform.position().x, 0, 1e-5);
    EXPECT_NEAR(c->transform.position().y, 0, 1e-5);
    Object* other = scene->CreateRoot("Other");
    // The flag keeps the world pose. Other is unscaled, so the factor 2 that came from P must pass
    // into the child's own scale.
    c->SetParent(other, true);
    EXPECT_NEAR(c->transform.position().x, 0, 1e-5);
    EXPECT_NEAR(c->transform.lossyScale().x, 2, 1e-5);
}

}  // namespace
