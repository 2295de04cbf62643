/*
 * Runs the curtain as one routine at a time, held in _transition. Show and Hide first stop the
 * running routine, then set the opposite look at once, then start their own routine. That routine
 * tweens the badge, waits for the curtain's fade, sets the exact final look and raises its signal
 * last. The curtain group, content, badge and rig are each checked before use, so a missing one is
 * skipped and the signal still comes.
 */
#include "game/ui/UITransitionView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "game/core/SceneFlow.h"
#include "mvc/Context.h"

namespace {
constexpr float BADGE_HIDDEN_SCALE = 0.1f;
constexpr float BADGE_POPPED_SCALE = 5.0f;
}  // namespace

void UITransitionView::Show() {
    StopTransition();
    SetHidden();
    _transition = StartRoutine(RunShow());
}

void UITransitionView::Hide() {
    StopTransition();
    SetShown();
    _transition = StartRoutine(RunHide());
}

void UITransitionView::SetHidden() {
    if (FadeableCanvasGroup* fader = Fader()) fader->SetAlpha(0);
    if (content) content->SetActive(false);
    SetBadge(BADGE_HIDDEN_SCALE, 0);
}

void UITransitionView::SetShown() {
    if (FadeableCanvasGroup* fader = Fader()) fader->SetAlpha(1);
    if (content) content->SetActive(true);
    SetBadge(1, 1);
}

engine::Routine UITransitionView::RunShow() {
    co_await engine::NextFrame();
    if (content) content->SetActive(true);
    // Comes after the content is activated, because the rig may load at this moment.
    PlayAnimation("in", true);
    if (badge) engine::Tweens::Scale(badge.Get(), 1.0f, TRANSITION_DURATION).SetEase(engine::Ease::OutBack);
    if (engine::CanvasGroup* group = BadgeGroup()) engine::Tweens::Fade(group, 1.0f, TRANSITION_DURATION).SetEase(engine::Ease::Linear);
    co_await FadeCurtain(1);
    // Forgets the routine before the signal: a listener may call Hide() right away, and
    // StopTransition would otherwise stop the routine that is still raising it.
    _transition = {};
    SetShown();
    onShown.Raise();
}

engine::Routine UITransitionView::RunHide() {
    co_await engine::NextFrame();
    PlayAnimation("out", false);
    if (badge) engine::Tweens::Scale(badge.Get(), BADGE_POPPED_SCALE, TRANSITION_DURATION).SetEase(engine::Ease::InBack);
    if (engine::CanvasGroup* group = BadgeGroup()) engine::Tweens::Fade(group, 0.0f, TRANSITION_DURATION).SetEase(engine::Ease::Linear);
    // The badge leaves before the curtain starts to fade, so hiding takes two durations, 0.5 s +
    // 0.5 s.
    co_await engine::WaitSeconds(TRANSITION_DURATION);
    co_await FadeCurtain(0);
    _transition = {};
    SetHidden();
    // The curtain covered the scene change: the pictures of the scene that left (drawn under
    // the curtain until it unloaded) and the curtain's own are no longer shown.
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) flow->FreeUnusedAssets();
    onHidden.Raise();
}

engine::Routine UITransitionView::FadeCurtain(float target) {
    // Reset before the fade is requested; resetting it afterwards could wipe out a completion
    // reported within the call, and the wait below would never end.
    _fadeCompleted = false;
    if (FadeableCanvasGroup* fader = Fader()) fader->FadeTo(target, TRANSITION_DURATION, [this] { _fadeCompleted = true; });
    else _fadeCompleted = true;
    co_await engine::WaitUntil([this] { return _fadeCompleted; });
}

void UITransitionView::StopTransition() {
    // A stopped routine does not reach its signal, so an interrupted Show raises no onShown.
    if (_transition) StopRoutine(_transition);
    _transition = {};
    // The curtain fade is cancelled by the look applied next (FadeableCanvasGroup::SetAlpha).
    KillBadgeTweens();
}

void UITransitionView::KillBadgeTweens() {
    if (badge) engine::Tweens::Kill(badge.Get());
    if (engine::CanvasGroup* group = BadgeGroup()) engine::Tweens::Kill(group);
}

void UITransitionView::SetBadge(float scale, float alpha) {
    // A tween left running would overwrite the values set here on its next step.
    KillBadgeTweens();
    if (badge) badge->transform.SetLocalScale({scale, scale, scale});
    if (engine::CanvasGroup* group = BadgeGroup()) group->SetAlpha(alpha);
}

void UITransitionView::PlayAnimation(const char* name, bool queueHold) {
    engine::SkeletonGraphic* graphic = spineAnimation.Get();
    if (!graphic) return;
    // The rig loads when its object is first active; content may have just become active.
    if (!graphic->valid() && !graphic->Initialize()) return;
    graphic->state().SetAnimation(0, name, false);
    // The looping "hold" is queued behind "in" on the same track and follows when that ends.
    if (queueHold) graphic->state().AddAnimation(0, "hold", true, 0);
}

FadeableCanvasGroup* UITransitionView::Fader() {
    if (!canvasGroup) return nullptr;
    engine::Object* holder = canvasGroup->object();
    FadeableCanvasGroup* fader = holder->GetComponent<FadeableCanvasGroup>();
    // The fader is added on first use, so the scene needs to supply just the CanvasGroup.
    if (!fader) fader = holder->AddComponent<FadeableCanvasGroup>();
    return fader;
}

engine::CanvasGroup* UITransitionView::BadgeGroup() const { return badge ? badge->GetComponent<engine::CanvasGroup>() : nullptr; }
