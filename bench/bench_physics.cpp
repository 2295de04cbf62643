// Physics step of a mission-sized world: a truck on two motor-driven wheel joints driving along
// a ground edge past 40 static colliders and through 10 triggers. Prints the cost of one fixed
// step (transform sync, Box2D step, contact reports), and of a point query over that world.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace {

using namespace engine;

// Counts trigger entries so the reports are delivered to someone.
class Counter : public Component, public IContactListener2D {
public:
    void OnTriggerEnter2D(const Collision2D&) override { ++entered; }
    int entered = 0;
};

constexpr float ROAD = 60;  // the truck drives over this stretch and starts again

struct Mission {
    Runtime runtime;
    Scene* scene = runtime.scenes().CreateScene("Mission");
    Object* truck = nullptr;
    std::vector<Object*> wheels;

    Mission() {
        Object* ground = scene->CreateRoot("Ground");
        ground->AddComponent<EdgeCollider2D>()->SetPoints({{-10, 0}, {ROAD + 20, 0}});
        for (int i = 0; i < 40; ++i) {  // scenery: boxes and circles beside and above the road
            Object* o = scene->CreateRoot("Static" + std::to_string(i));
            o->transform.SetLocalPosition({static_cast<float>(i) * 1.7f, 3.0f + static_cast<float>(i % 3), 0});
            if (i % 2) o->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
            else o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        }
        for (int i = 0; i < 10; ++i) {  // puddles and the location trigger across the road
            Object* o = scene->CreateRoot("Trigger" + std::to_string(i));
            o->transform.SetLocalPosition({5.0f + static_cast<float>(i) * 5.5f, 0.3f, 0});
            auto* box = o->AddComponent<BoxCollider2D>();
            box->SetSize({1, 0.6f});
            box->SetTrigger(true);
            o->AddComponent<Counter>();
        }
        truck = scene->CreateRoot("Truck");
        truck->AddComponent<Rigidbody2D>();
        truck->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
        for (float x : {-0.7f, 0.7f}) {
            Object* w = scene->CreateRoot("Wheel");
            w->AddComponent<Rigidbody2D>();
            w->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
            auto* joint = truck->AddComponent<WheelJoint2D>();
            joint->SetConnectedBody(w->GetComponent<Rigidbody2D>());
            joint->SetAnchor({x, -0.55f});
            joint->SetMaxMotorTorque(1000);
            joint->SetMotorSpeed(500);
            wheels.push_back(w);
        }
        Restart();
        runtime.StepFrames(2);
    }
    void Restart() {
        truck->transform.SetLocalPosition({0, 1, 0});
        truck->transform.SetLocalEulerAngles({});
        wheels[0]->transform.SetLocalPosition({-0.7f, 0.45f, 0});
        wheels[1]->transform.SetLocalPosition({0.7f, 0.45f, 0});
    }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    Log::SetStderr(false);
    Mission m;
    PhysicsWorld& world = PhysicsWorld::Of(*m.scene);
    const float dt = Runtime::FIXED_STEP_MICROS / 1e6f;
    int steps = 0;
    for (auto _ : state) {
        world.Step(dt);
        if (m.truck->transform.position().x > ROAD) m.Restart();
        ++steps;
    }
    int entered = 0;
    for (Object* o : m.scene->Roots())
        if (auto* c = o->GetComponent<Counter>()) entered += c->entered;
    state.counters["bodies"] = world.BodyCount();
    state.counters["triggerEntries"] = entered;
    state.counters["steps"] = steps;
}

void BM_PointQueryAll(benchmark::State& state) {
    Log::SetStderr(false);
    Mission m;
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::OverlapPointAll({x, 3.0f}));
        x = x > ROAD ? 0 : x + 0.37f;
    }
}

}  // namespace

BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointQueryAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
