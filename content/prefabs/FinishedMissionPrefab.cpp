#include "content/prefabs/FinishedMissionPrefab.h"

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/missions/end/CelebrationMotion.h"
#include "game/missions/end/FinishedMissionView.h"

namespace content {

namespace {

// Particles live in units of 100 canvas units under a canvas; the layout speaks canvas units.
constexpr float CANVAS_UNITS_PER_PARTICLE_UNIT = 100;

// Fills `motion` from the layout's "delay", "popDuration", "pulseAmount", "pulsePeriod" and
// "spinSpeed" of `look`.
void Animate(engine::Object* piece, const LayoutNode& look) {
    auto* motion = piece->AddComponent<CelebrationMotion>();
    motion->delay = look.Float("delay", motion->delay);
    motion->popDuration = look.Float("popDuration", motion->popDuration);
    motion->pulseAmount = look.Float("pulseAmount", motion->pulseAmount);
    motion->pulsePeriod = look.Float("pulsePeriod", motion->pulsePeriod);
    motion->spinSpeed = look.Float("spinSpeed", motion->spinSpeed);
}

// A picture of the panel placed, turned ("rotation", degrees) and animated by its layout.
engine::Object* Piece(engine::Object* parent, const std::string& name, const LayoutNode& look) {
    engine::Object* piece = UiPictureRect(parent, name, look);
    piece->transform.SetLocalEulerAngles({0, 0, look.Float("rotation", 0)});
    Animate(piece, look);
    return piece;
}

std::vector<engine::Color> Colours(const LayoutNode& node) {
    std::vector<engine::Color> colours;
    const std::vector<std::string> texts = node.Strings("colours");
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::Color c = engine::Color::White();
        if (engine::Color::TryParseHtml(texts[i], c)) colours.push_back(c);
        else engine::Log::Error("[SceneLayout] {0}: {1}.colours[{2}]: expected a colour", node.file(), node.path(), static_cast<int>(i));
    }
    return colours;
}

// A confetti emitter of `kind` ("rain" or "cannon" settings) at the place of `emitter`, with the
// emitter's own picture; every length of the layout is in canvas units.
void Emitter(engine::Object* parent, const LayoutNode& emitter, const LayoutNode& kind, const std::vector<engine::Color>& colours) {
    constexpr float K = 1 / CANVAS_UNITS_PER_PARTICLE_UNIT;
    engine::Object* o = UiRect(parent, emitter.RequiredString("name", "Confetti"), emitter.Vec2("anchor", {0.5f, 0.5f}), {0.5f, 0.5f},
                               emitter.Vec2("at", {0, 0}), {0, 0});
    o->transform.SetLocalScale({CANVAS_UNITS_PER_PARTICLE_UNIT, CANVAS_UNITS_PER_PARTICLE_UNIT, 1});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->simulationSpace = engine::SimulationSpace::Local;
    ps->sprite = engine::Sprite::FromPath(emitter.RequiredString("picture", ""));
    ps->startColors = colours;
    ps->loop = kind.Bool("loop", true);
    ps->duration = kind.Float("duration", ps->duration);
    ps->rateOverTime = emitter.Float("rate", kind.Float("rate", 0));
    for (const LayoutNode& burst : kind.List("bursts")) ps->bursts.push_back({burst.Float("time", 0), burst.Int("count", 10)});
    ps->shapeRadius = kind.Float("radius", 0) * K;
    ps->direction = emitter.Float("direction", kind.Float("direction", -90));
    ps->spread = kind.Float("spread", 30);
    engine::Vec2 speed = kind.Vec2("speed", {100, 200}) * K;
    ps->startSpeedMin = speed.x;
    ps->startSpeedMax = speed.y;
    engine::Vec2 lifetime = kind.Vec2("lifetime", {3, 4});
    ps->startLifetimeMin = lifetime.x;
    ps->startLifetimeMax = lifetime.y;
    engine::Vec2 size = kind.Vec2("size", {24, 36}) * K;
    ps->startSizeMin = size.x;
    ps->startSizeMax = size.y;
    ps->startRotationMax = 360;
    float spin = kind.Float("spin", 360);
    ps->angularVelocityMin = -spin;
    ps->angularVelocityMax = spin;
    ps->gravity = {0, -kind.Float("gravity", 0) * K};
    ps->drag = kind.Float("drag", 0);
    ps->endTint = engine::Color::White().WithAlpha(kind.Float("endAlpha", 1));
    ps->maxParticles = kind.Int("maxParticles", ps->maxParticles);
}

void BuildConfetti(engine::Object* confetti, const LayoutNode& look) {
    std::vector<engine::Color> colours = Colours(look);
    const LayoutNode rain = look.Child("rain");
    for (const LayoutNode& emitter : rain.List("emitters")) Emitter(confetti, emitter, rain, colours);
    const LayoutNode cannon = look.Child("cannon");
    for (const LayoutNode& emitter : cannon.List("emitters")) Emitter(confetti, emitter, cannon, colours);
}

void BuildSparkles(engine::Object* parent, const LayoutNode& look) {
    constexpr float K = 1 / CANVAS_UNITS_PER_PARTICLE_UNIT;
    engine::Object* o = UiRect(parent, "Sparkles", {0.5f, 0.5f}, {0.5f, 0.5f}, look.Vec2("at", {0, 0}), {0, 0});
    o->transform.SetLocalScale({CANVAS_UNITS_PER_PARTICLE_UNIT, CANVAS_UNITS_PER_PARTICLE_UNIT, 1});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->simulationSpace = engine::SimulationSpace::Local;
    ps->sprite = engine::Sprite::FromPath(look.RequiredString("picture", ""));
    ps->rateOverTime = look.Float("rate", 6);
    ps->bursts = {{0, look.Int("burst", 8)}};
    ps->shapeRadius = look.Float("radius", 300) * K;
    ps->spread = 360;
    ps->startSpeedMin = 5 * K;
    ps->startSpeedMax = 30 * K;
    ps->startLifetimeMin = 1.0f;
    ps->startLifetimeMax = 1.8f;
    engine::Vec2 size = look.Vec2("size", {40, 60}) * K;
    ps->startSizeMin = size.x;
    ps->startSizeMax = size.y;
    ps->angularVelocityMin = -120;
    ps->angularVelocityMax = 120;
    ps->endSizeFactor = 0.2f;
}

void Fill(engine::Object& root) {
    const SceneLayout layout = SceneLayout::Load("FinishedMission");
    const LayoutNode top = layout.Root();
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* view = root.AddComponent<FinishedMissionView>();

    engine::Object* content = UiStretch(&root, "Content");
    content->SetActive(false);
    Piece(content, "Glow", top.Child("glow"));
    Piece(content, "Rays", top.Child("rays"));
    BuildSparkles(content, top.Child("sparkles"));
    Piece(content, "Trophy", top.Child("trophy"));
    for (const LayoutNode& star : top.List("stars")) Piece(content, star.RequiredString("name", "Star"), star);
    Piece(content, "Ribbon", top.Child("ribbon"));
    engine::Object* button = Piece(content, "ContinueButton", top.Child("continueButton"));
    UiButton(button, [v = engine::Ref<FinishedMissionView>(view)] {
        if (v) v->OnContinue();
    });
    const LayoutNode jingle = top.Child("jingle");
    auto* player = content->AddComponent<AudioClipPlayer>();
    player->clip = engine::AudioClip::Load(jingle.RequiredString("clip", ""));
    player->volume = jingle.Float("volume", 1);
    player->playOnStart = true;

    engine::Object* confetti = UiStretch(&root, "Confetti");
    confetti->SetActive(false);
    BuildConfetti(confetti, top.Child("confetti"));

    view->content = content;
    view->confetti = confetti;
}

}  // namespace

void RegisterFinishedMission() { engine::Prefab::Register(FINISHED_MISSION_TEMPLATE, Fill); }

engine::Object* BuildFinishedMission(engine::Object& canvas) {
    return engine::Instantiate(engine::Prefab::Load(FINISHED_MISSION_TEMPLATE), &canvas);
}

}  // namespace content
