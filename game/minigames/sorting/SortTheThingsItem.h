#pragma once
// SortTheThingsItem: one thing on the sorting table. It shows the art of its kind, grows a little
// while touched, settles a little smaller when let go, and once collected pops, shrinks and turns
// grey where it was dropped.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine
class DragAndDropObject;

class SortTheThingsItem : public engine::Component {
public:
    // Scale factor of a touched thing over its start scale; a released one settles at start / this.
    static constexpr float TOUCH_SCALE = 1.2f;
    // Seconds of the touch and release scalings and of each half of the collect animation.
    static constexpr float SCALE_TIME = 0.2f;
    // The collect animation's pop and shrink, as factors of the start scale.
    static constexpr float COLLECT_POP_SCALE = 2.0f;
    static constexpr float COLLECT_SHRINK_SCALE = 0.5f;

    // The game's area test, set by SortTheThings.
    std::function<bool(engine::Vec3)> shouldDrag = [](engine::Vec3) { return true; };
    // Raised with the thing when it is touched while not collected.
    engine::Signal<SortTheThingsItem*> onTouched;
    // Raised with the thing when it is let go while not collected.
    engine::Signal<SortTheThingsItem*> onReleased;
    engine::Ref<DragAndDropObject> dragAndDrop;
    // One art object per kind; only the one of the thing's kind is shown.
    std::vector<engine::Ref<engine::Object>> typeArtItem;
    // The grey picture of each kind, given to the shown art once the thing is collected.
    std::vector<engine::Sprite> materialGreyScale;

    int typeId() const { return _typeId; }
    // False once collected.
    bool isDraggable() const { return _shouldDrag; }
    engine::Vec3 localScaleStart() const { return _localScaleStart; }
    // The sprite renderer of the shown art (null before SetTypeId).
    engine::SpriteRenderer* shownArt() const { return _shownArt.Get(); }
    // True once the collect animation has turned the art grey.
    bool isGrey() const { return _isGrey; }

    void Awake() override;
    // Bound in the scene to the thing's touch and release.
    void OnTouched();
    void OnEndTouch();
    // Shows the art object of `kind` and hides the others.
    void SetTypeId(int kind);
    // The thing's own drag test: false once collected, else the game's area test.
    bool ShouldDrag(engine::Vec3 position) const;
    // Starts the collect animation.
    void AnimateCollect();
    const char* TypeName() const override { return "SortTheThingsItem"; }
    std::string DebugText() const override;

private:
    engine::Routine RunAnimateCollect();

    int _typeId = 0;
    engine::Vec3 _localScaleStart{1, 1, 1};
    bool _shouldDrag = true;
    bool _isGrey = false;
    engine::Ref<engine::SpriteRenderer> _shownArt;
};
