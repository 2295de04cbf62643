/*
 * Turns a named gesture of the "HintGestures" layout into the data of a HintHand component.
 * AddHintHand sets the objects and the gesture name first and reads the gesture afterwards, so an
 * unknown name still gives a usable component, just without steps. ReadStep and ReadEase convert
 * the single entries.
 */
#include "content/prefabs/HintHandPrefab.h"

#include <stdexcept>

#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ui/HintHand.h"

namespace content {

namespace {

constexpr const char* GESTURES = "HintGestures";

// An unknown ease name makes the parser throw. It is caught and logged here, so a typo costs the
// step its easing and not the whole hint.
engine::Ease ReadEase(const LayoutNode& node, const char* field) {
    std::string name = node.String(field, "Linear");
    try {
        return static_cast<engine::Ease>(engine::ParseEnumValue(name, EnumInfoOf(engine::Ease{})));
    } catch (const std::exception&) {
        engine::Log::Error("[AddHintHand] {0}: {1}.{2}: unknown ease '{3}'", node.file(), node.path(), field, name);
        return engine::Ease::Linear;
    }
}

HintHand::Step ReadStep(const LayoutNode& entry) {
    using Kind = HintHand::Step::Kind;
    HintHand::Step step;
    // A pause sets just its length; `kind` keeps the default of a new Step.
    if (entry.Has("wait")) {
        step.seconds = entry.Float("wait", 0);
        return step;
    }
    // "x" wins over "y", and either wins over "to". An entry with "x": 3 alone becomes MoveX with
    // the target {3, 0, 0}.
    step.kind = entry.Has("x") ? Kind::MoveX : entry.Has("y") ? Kind::MoveY : Kind::Move;
    step.to = step.kind == Kind::Move ? entry.Vec3("to", {}) : engine::Vec3{entry.Float("x", 0), entry.Float("y", 0), 0};
    step.seconds = entry.RequiredFloat("seconds", 0.5f);
    step.ease = ReadEase(entry, "ease");
    return step;
}

}  // namespace

HintHand* AddHintHand(engine::Object* hint, engine::Object* hand, engine::Object* ring, const std::string& gesture) {
    auto* hintHand = hint->AddComponent<HintHand>();
    hintHand->hand = hand;
    hintHand->ring = ring;
    hintHand->gestureName = gesture;
    const SceneLayout file = SceneLayout::Load(GESTURES);
    const LayoutNode look = file.Root().Child(gesture.c_str());
    if (!look.IsObject()) {
        engine::Log::Error("[AddHintHand] {0}: no gesture '{1}': the hand stays still", file.file(), gesture);
        return hintHand;
    }
    HintHand::Gesture& g = hintHand->gesture;
    g.from = look.Vec3("from", {});
    for (const LayoutNode& entry : look.List("steps")) g.steps.push_back(ReadStep(entry));
    // Exactly "Yoyo" plays back and forth; other text, or none, restarts.
    g.loop = look.String("loop", "Restart") == "Yoyo" ? engine::LoopType::Yoyo : engine::LoopType::Restart;
    // The pulse is optional: without a "ring" entry the gesture keeps its default ring values.
    if (const LayoutNode pulse = look.Child("ring"); pulse.IsObject()) {
        g.ringFrom = pulse.RequiredFloat("from", 1);
        g.ringTo = pulse.RequiredFloat("to", 1);
        g.ringSeconds = pulse.RequiredFloat("seconds", 0.5f);
        g.ringEase = ReadEase(pulse, "ease");
    }
    return hintHand;
}

}  // namespace content
