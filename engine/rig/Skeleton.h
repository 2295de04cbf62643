#pragma once
// Skeleton: one posed instance of a SkeletonData — bone poses, the attachment and colour of each
// slot, the skin in use and the horizontal mirror. UpdateWorldTransform composes the bones;
// CollectDrawItems lists what to draw, slot by slot in draw order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/rig/RigTypes.h"
#include "engine/rig/Skin.h"

namespace engine {

class SkeletonData;

// A bone's current local pose and its matrix to skeleton space.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;  // bone space -> skeleton space, after UpdateWorldTransform
};

// A slot's current attachment (by name, resolved through the skin) and colour.
struct Slot {
    const SlotData* data = nullptr;
    std::string attachmentName;  // empty: none
    const Attachment* attachment = nullptr;
    RigColor color;
};

// One picture to draw: the attachment's picture, its matrix from the picture's centred space
// (the picture spans -size/2 .. size/2) to world space (or screen pixels), its size and colour.
struct SkeletonDrawItem {
    std::string_view picture;
    Affine2 transform;
    Vec2 size;
    RigColor color;
    int slot = 0;

    // The transform as position, rotation in degrees and scale; a mirrored item has scale x < 0.
    void Decompose(Vec2& position, float& rotationDegrees, Vec2& scale) const;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *_data; }
    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Resets bones and slots to the set-up pose (the skin stays).
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Uses the skin of this name; false (and nothing changes) when the rig has none by that name.
    bool SetSkin(std::string_view skinName);
    // Uses the named skins laid over each other in list order (later ones replace earlier ones);
    // false when one is missing (the missing ones are named in an error line, the rest apply).
    bool SetSkin(const std::vector<std::string>& skinNames);
    // Uses a skin made by the caller (for example A with B added).
    void SetSkin(const Skin& skin);
    // Goes back to the rig's default attachments only.
    void ClearSkin();
    // The skin in use (null when none).
    const Skin* skin() const { return _hasSkin ? &_skin : nullptr; }

    // The attachment the skin (then the default skin) gives for (slot, name), or null.
    const Attachment* GetAttachment(int slot, std::string_view attachmentName) const;
    // Shows `attachmentName` in the slot (empty: nothing).
    void SetAttachment(int slot, std::string_view attachmentName);

    // Horizontal mirror: scale x = -1 at the skeleton's root.
    void SetFlipX(bool flip) { scaleX = flip ? -std::abs(scaleX) : std::abs(scaleX); }
    bool flipX() const { return scaleX < 0; }
    float scaleX = 1, scaleY = 1;

    // Composes the bones' matrices from their local poses and the skeleton's scale.
    void UpdateWorldTransform();
    // Appends one item per slot with an attachment, in draw order, with `toWorld` applied.
    void CollectDrawItems(const Affine2& toWorld, std::vector<SkeletonDrawItem>& out) const;

private:
    void RefreshAttachments();
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _skin;
    bool _hasSkin = false;
};

}  // namespace engine
