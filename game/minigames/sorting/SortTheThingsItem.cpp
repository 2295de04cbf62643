/*
 * Holds the state and animations of one sortable thing. Touch and release scale it and raise
 * signals until _shouldDrag is cleared, which the collect routine does first. The drag component
 * asks ShouldDrag here, which in turn asks the game's test.
 */
#include "game/minigames/sorting/SortTheThingsItem.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/sorting/DragAndDropObject.h"

void SortTheThingsItem::Awake() {
    // The scalings are computed from this stored size, not from the current one, so repeated
    // touches do not add up.
    _localScaleStart = transform().localScale();
    if (auto* drag = GetComponent<DragAndDropObject>()) {
        dragAndDrop = engine::Ref<DragAndDropObject>(drag);
        drag->shouldDrag = [this](engine::Vec3 p) { return ShouldDrag(p); };
    }
}

void SortTheThingsItem::OnTouched() {
    if (!_shouldDrag) return;
    engine::Tweens::Scale(object(), _localScaleStart * TOUCH_SCALE, SCALE_TIME).SetEase(engine::Ease::Linear);
    onTouched.Raise(this);
}

void SortTheThingsItem::OnEndTouch() {
    if (!_shouldDrag) return;
    // Settles at 1 / 1.2, about 0.83 of the start size.
    engine::Tweens::Scale(object(), _localScaleStart * (1 / TOUCH_SCALE), SCALE_TIME).SetEase(engine::Ease::Linear);
    onReleased.Raise(this);
}

void SortTheThingsItem::SetTypeId(int kind) {
    _typeId = kind;
    // Cleared first, so a kind without an art object leaves no renderer of the previous kind
    // behind.
    _shownArt = {};
    for (size_t i = 0; i < typeArtItem.size(); ++i) {
        engine::Object* art = typeArtItem[i].Get();
        if (!art) continue;
        bool shown = static_cast<int>(i) == kind;
        art->SetActive(shown);
        if (shown) _shownArt = engine::Ref<engine::SpriteRenderer>(art->GetComponent<engine::SpriteRenderer>());
    }
}

// The middle check matters because calling an empty std::function throws.
bool SortTheThingsItem::ShouldDrag(engine::Vec3 position) const { return _shouldDrag && shouldDrag && shouldDrag(position); }

void SortTheThingsItem::AnimateCollect() { StartRoutine(RunAnimateCollect()); }

engine::Routine SortTheThingsItem::RunAnimateCollect() {
    _shouldDrag = false;
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    // Ends a touch or release scaling still in progress, which would compete for the same scale.
    // It has to precede the new tweens, or it would stop them as well.
    engine::Tweens::Kill(object());
    co_await engine::WaitFor(
        engine::Tweens::Scale(object(), _localScaleStart * COLLECT_POP_SCALE, SCALE_TIME).SetEase(engine::Ease::Linear));
    // Starts after the pop has finished, so the whole animation lasts about 0.4 s before the
    // picture changes.
    co_await engine::WaitFor(
        engine::Tweens::Scale(object(), _localScaleStart * COLLECT_SHRINK_SCALE, SCALE_TIME).SetEase(engine::Ease::Linear));
    if (engine::SpriteRenderer* art = _shownArt.Get()) {
        if (_typeId >= 0 && _typeId < static_cast<int>(materialGreyScale.size())) art->sprite = materialGreyScale[_typeId];
    }
    // Set even when no grey picture exists for the kind, so it marks the end of the animation
    // rather than a changed sprite.
    _isGrey = true;
}

std::string SortTheThingsItem::DebugText() const {
    return "kind=" + std::to_string(_typeId) + (_shouldDrag ? "" : " collected") + (_isGrey ? " grey" : "");
}
