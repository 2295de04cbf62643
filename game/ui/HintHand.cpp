/*
 * Turns the gesture data into endless tweens on enable and kills them on disable. The hand's steps
 * become a single looping tween or a looping sequence, while the ring gets a scale tween of its
 * own. Enabling first kills what still runs on the hand and puts it back at the gesture's start,
 * so a gesture never resumes halfway.
 */
#include "game/ui/HintHand.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace {

engine::Tween MakeMove(engine::Object* hand, const HintHand::Step& step) {
    using Kind = HintHand::Step::Kind;
    engine::Tween tween = step.kind == Kind::MoveX   ? engine::Tweens::LocalMoveX(hand, step.to.x, step.seconds)
                          : step.kind == Kind::MoveY ? engine::Tweens::LocalMoveY(hand, step.to.y, step.seconds)
                                                     : engine::Tweens::LocalMove(hand, step.to, step.seconds);
    tween.SetEase(step.ease);
    return tween;
}

}  // namespace

void HintHand::OnEnable() {
    if (engine::Object* h = hand.Get()) {
        engine::Tweens::Kill(h);
        h->transform.SetLocalPosition(gesture.from);
        const std::vector<Step>& steps = gesture.steps;
        // A lone Wait must take the sequence path: MakeMove knows no waits and would turn it into
        // a move to `to`.
        if (steps.size() == 1 && steps[0].kind != Step::Kind::Wait && gesture.loop == engine::LoopType::Yoyo) {
            MakeMove(h, steps[0]).SetLoops(-1, engine::LoopType::Yoyo);
        } else if (!steps.empty()) {
            engine::Sequence sequence = engine::Tweens::CreateSequence();
            for (const Step& step : steps) {
                if (step.kind == Step::Kind::Wait) sequence.AppendInterval(step.seconds);
                else sequence.Append(MakeMove(h, step));
            }
            // The target ties the sequence to the hand, so that Kill(h) reaches it.
            sequence.SetLoops(-1, gesture.loop).SetTarget(h);
        }
    }
    if (engine::Object* r = ring.Get(); r && gesture.ringSeconds > 0) {
        engine::Tweens::Kill(r);
        r->transform.SetLocalScale({gesture.ringFrom, gesture.ringFrom, 1});
        engine::Tweens::Scale(r, gesture.ringTo, gesture.ringSeconds).SetEase(gesture.ringEase).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void HintHand::OnDisable() {
    if (engine::Object* h = hand.Get()) engine::Tweens::Kill(h);
    // Same condition as in OnEnable, so tweens on a ring that does not pulse are left alone.
    if (engine::Object* r = ring.Get(); r && gesture.ringSeconds > 0) engine::Tweens::Kill(r);
}

std::string HintHand::DebugText() const { return "gesture=" + gestureName; }
