#pragma once
// UITransitionView: the curtain of the persistent interface scene. Show() fades the curtain in
// with the badge popping up and raises onShown when the screen is covered; Hide() pops the badge
// out, fades the curtain away and raises onHidden when the screen is clear. A new request stops
// the running one and starts from the look it implies (hidden for Show, shown for Hide).
//
// Timing at 1/60 s frames: covered 0.5 s plus one frame after Show, clear 1 s plus one frame
// after Hide (both start a frame late, and a routine resumes the frame after a fade completes).

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace engine {
class CanvasGroup;
class Object;
class SkeletonGraphic;
}  // namespace engine
class FadeableCanvasGroup;

class UITransitionView : public mvc::View {
public:
    // Seconds of each fade and badge tween.
    static constexpr float TRANSITION_DURATION = 0.5f;

    // Raised when the curtain is fully shown.
    engine::Signal<> onShown;
    // Raised when the curtain is fully hidden.
    engine::Signal<> onHidden;

    // The curtain's visible content; active only while showing or shown (scene data).
    engine::Ref<engine::Object> content;
    // Opacity of the whole curtain; a FadeableCanvasGroup on its object runs the fades.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The badge in the middle of the curtain, with its own CanvasGroup.
    engine::Ref<engine::Object> badge;
    // The badge's animation with "in", "hold" and "out" on track 0.
    engine::Ref<engine::SkeletonGraphic> spineAnimation;

    // Stops a running show or hide, applies the hidden look and starts showing.
    void Show();
    // Stops a running show or hide, applies the shown look and starts hiding.
    void Hide();
    // Curtain opacity 0, content inactive, badge scale 0.1 and opacity 0 (at once).
    void SetHidden();
    // Curtain opacity 1, content active, badge scale 1 and opacity 1 (at once).
    void SetShown();

    const char* TypeName() const override { return "UITransitionView"; }

private:
    engine::Routine RunShow();
    engine::Routine RunHide();
    // Runs the curtain fade to `target` and waits until it completes.
    engine::Routine FadeCurtain(float target);
    void StopTransition();
    void KillBadgeTweens();
    void PlayAnimation(const char* name, bool queueHold);
    FadeableCanvasGroup* Fader();
    engine::CanvasGroup* BadgeGroup() const;
    void SetBadge(float scale, float alpha);

    engine::RoutineHandle _transition;
    bool _fadeCompleted = false;
};
