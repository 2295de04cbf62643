/*
 * Builds the end screen as a prefab: Fill reads the "FinishedMission" layout and hangs two
 * inactive children under the root, "Content" with the panel's pieces and "Confetti". The
 * FinishedMissionView on the root gets pointers to both at the end and takes the press of the
 * continue button. Pieces are added from back to front, so the order of the calls in Fill is the
 * stacking order on screen. BuildFinishedMission loads the template by its path, so
 * RegisterFinishedMission has to run before it.
 */
#include "content/prefabs/FinishedMissionPrefab.h"

#include <string>
#include <vector>

#include "content/layout/ParticlePresets.h"
#include "content/layout/SceneLayout.h"
#include "content/ui/Confetti.h"
#include "content/ui/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/missions/end/CelebrationMotion.h"
#include "game/missions/end/FinishedMissionView.h"

namespace content {

namespace {

// Fills `motion` from the layout's "delay", "popDuration", "pulseAmount", "pulsePeriod" and
// "spinSpeed" of `look`.
void Animate(engine::Object* piece, const LayoutNode& look) {
    // Each value falls back to the one the new component already holds, so a key left out of the
    // layout keeps CelebrationMotion's own default.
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

// The object is scaled up by CANVAS_UNITS_PER_PARTICLE_UNIT and the preset's lengths are scaled
// down by K, its inverse, so the two cancel: a preset length of 300 still spans 300 canvas units.
// Changing one factor without the other changes the size of the whole effect.
void BuildSparkles(engine::Object* parent, const LayoutNode& look) {
    constexpr float K = 1 / CANVAS_UNITS_PER_PARTICLE_UNIT;
    engine::Object* o = UiRect(parent, "Sparkles", {0.5f, 0.5f}, {0.5f, 0.5f}, look.Vec2("at", {0, 0}), {0, 0});
    o->transform.SetLocalScale({CANVAS_UNITS_PER_PARTICLE_UNIT, CANVAS_UNITS_PER_PARTICLE_UNIT, 1});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    // The preset's lengths are canvas units.
    ApplyParticlePreset(*ps, "endScreenSparkles", {K, 1});
    ps->sprite = engine::Sprite::FromPath(look.RequiredString("picture", ""));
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
    // One piece per entry of the list, placed over the trophy and under the ribbon.
    for (const LayoutNode& star : top.List("stars")) Piece(content, star.RequiredString("name", "Star"), star);
    Piece(content, "Ribbon", top.Child("ribbon"));
    // The continue button answers from the moment the panel shows: its touch area keeps its size
    // while the picture in it pops up late and breathes.
    const LayoutNode continueLook = top.Child("continueButton");
    engine::Object* button = UiRect(content, "ContinueButton", continueLook);
    // The clear image draws nothing, but gives the button's rectangle a surface for touches to
    // hit.
    button->AddComponent<engine::Image>()->color = engine::Color::Clear();
    // The handler holds a Ref and tests it, so a press after the view has gone does nothing.
    UiButton(button, [v = engine::Ref<FinishedMissionView>(view)] {
        if (v) v->OnContinue();
    });
    engine::Object* picture = UiStretch(button, "Picture");
    // The picture must not catch touches itself: its size changes with the animation, while the
    // area of its parent stays fixed.
    UiPicture(picture, continueLook)->raycastTarget = false;
    Animate(picture, continueLook);
    const LayoutNode jingle = top.Child("jingle");
    auto* player = content->AddComponent<AudioClipPlayer>();
    player->clip = engine::AudioClip::Load(jingle.RequiredString("clip", ""));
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
