/*
 * Moves the paramedics' container between two markers with one tween at a time, while the skeleton
 * plays a looping run or stand animation. MoveOut and MoveIn set visibility and facing, then pass
 * MoveTo a callback for what happens on arrival.
 */
#include "game/missions/locations/ParamedicAnimationView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/tween/Tweens.h"

void ParamedicAnimationView::SetSkin(const std::string& skinId) {
    engine::SkeletonAnimation* animation = paramedicAnimation.Get();
    if (skinId.empty() || !animation || !animation->valid() || !animation->data() || !animation->data()->FindSkin(skinId)) return;
    animation->skeleton().SetSkin(skinId);
}

void ParamedicAnimationView::MoveOut() {
    // Shown before the run starts, since MoveIn leaves the container inactive on arrival.
    if (engine::Object* container = characterContainer.Get()) container->SetActive(true);
    if (engine::SkeletonAnimation* animation = paramedicAnimation.Get()) animation->SetFlipX(true);
    engine::Object* end = endPostion.Get();
    if (!end) return;
    MoveTo(end->transform.position(), [this] { Play(STAND_ANIMATION); });
}

void ParamedicAnimationView::MoveIn() {
    if (engine::SkeletonAnimation* animation = paramedicAnimation.Get()) animation->SetFlipX(false);
    engine::Object* start = startPosition.Get();
    if (!start) return;
    MoveTo(start->transform.position(), [this] {
        if (engine::Object* container = characterContainer.Get()) container->SetActive(false);
    });
}

void ParamedicAnimationView::MoveTo(engine::Vec3 target, std::function<void()> onArrived) {
    // The earlier run is dropped first, so two tweens never pull the container towards different
    // markers.
    _currentTween.Kill();
    engine::Object* container = characterContainer.Get();
    if (!container) return;
    float distance = std::fabs(target.x - container->transform.position().x);
    // Only x sets the time, though the tween also covers y and z. Five units take 5 / 10 = 0.5
    // seconds, scaled to somewhere between 0.4 and 0.6.
    _lastMoveDuration = distance / MOVEMENT_SPEED * engine::Random::Shared().Range(0.8f, 1.2f);
    _currentTween = engine::Tweens::Move(container, target, _lastMoveDuration).SetEase(engine::Ease::Linear).OnComplete([this, onArrived = std::move(onArrived)] {
        // Cleared before the callback, so moving() no longer reports this run there, and a run
        // started by the callback would keep its handle.
        _currentTween = {};
        onArrived();
    });
    Play(RUN_ANIMATION);
}

void ParamedicAnimationView::Play(const char* animation) {
    engine::SkeletonAnimation* skeleton = paramedicAnimation.Get();
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, animation, true);
}
