#pragma once
// SkeletonAnimation: a rig on a scene object. It advances its animation state on the game clock
// in Update, poses the skeleton and lists world-space draw data for the renderer.
// Update hands its time to the state only when that time reaches the state's next event (a loop
// or a play completing, a queued entry starting) and poses only when there are events to deliver;
// otherwise both wait until the state or skeleton is next asked for (drawn, read, re-skinned)
// or the tracks are about to change. A rig nobody reads costs almost nothing a frame, and every
// reader sees the state and pose of the frame's time, with listeners told in the same frames.
//
//   auto* anim = object->AddComponent<engine::SkeletonAnimation>("rigs/nurse");
//   anim->state().SetAnimation(0, "blink", true);
//   anim->skeleton().SetSkin({"charBERTAx", "jobNURSEx"});
//   for (auto& item : anim->DrawItems()) ...   // picture, transform, size, colour
//
// The rig's y axis points up and its unit is the world unit; the object's transform places it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"

namespace engine {

class SkeletonData;

class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    // Loads the rig at `path` ("rigs/nurse") when the component is created.
    explicit SkeletonAnimation(std::string path) : skeletonPath(std::move(path)) {}
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation() override;

    // The rig file the component loads (scene data).
    std::string skeletonPath;
    // Multiplies the game time the animations advance by.
    float timeScale = 1;

    // Makes the skeleton and animation state anew from the rig: set-up pose, no skin, empty
    // tracks, no listeners. False (with an error line) when the rig cannot be loaded.
    bool Initialize();
    // Uses another rig and initialises from it.
    bool Initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return _skeleton != nullptr; }

    // The posed skeleton and its animation state; valid() must hold.
    Skeleton& skeleton() {
        PoseIfDue();
        return *_skeleton;
    }
    AnimationState& state() {
        CatchUp();
        return *_state;
    }
    const SkeletonData* data() const { return _data.get(); }

    // Horizontal mirror of the drawing (scale x = -1).
    void SetFlipX(bool flip);
    bool flipX() const { return _skeleton && _skeleton->flipX(); }

    // Advances by `micros` of game time, poses the skeleton and delivers listener events.
    void Advance(int64_t micros);

    // What to draw this frame, slot by slot in draw order (recomputed on each call).
    const std::vector<SkeletonDrawItem>& DrawItems();

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    const char* TypeName() const override { return "SkeletonAnimation"; }
    std::string DebugText() const override;

protected:
    // The matrix from the rig's space to the space the draw data is given in.
    virtual Affine2 RootMatrix() const;

private:
    // Hands the state the time Update kept back.
    void CatchUp();
    // CatchUp, then poses the skeleton when Update left that undone.
    void PoseIfDue();

    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::vector<SkeletonDrawItem> _items;
    int64_t _lastMicros = 0;
    bool _poseDue = false;
    int64_t _owed = 0;        // game time not yet handed to the state
    int64_t _untilEvent = 0;  // time the state can take before its next event (0: look again)
};

}  // namespace engine
