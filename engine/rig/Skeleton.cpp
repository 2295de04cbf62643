/*
 * Poses one instance of a shared rig and turns it into a list of pictures to draw. Local bone
 * values and slot attachment names are the editable state; world matrices and attachment pointers
 * are derived from them. A frame changes the pose, calls UpdateWorldTransform, then
 * CollectDrawItems, which reads the matrices as they stand. Slots remember an attachment by name,
 * so a change of skin can look up the same names again and swap the pictures without touching the
 * pose.
 */
#include "engine/rig/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

// Reads the matrix's first axis (a, b) for rotation and x scale, and the determinant for y scale
// and mirroring; skew is lost. For a=-1, b=0, c=0, d=1 the determinant is -1, so the result is
// scale (-1, 1) with no turn, rather than a half turn with scale (1, -1).
void SkeletonDrawItem::Decompose(Vec2& position, float& rotationDegrees, Vec2& scale) const {
    position = {transform.tx, transform.ty};
    const float det = transform.a * transform.d - transform.b * transform.c;
    const float sx = std::sqrt(transform.a * transform.a + transform.b * transform.b);
    // A mirrored matrix is read as a turn with a negative x scale.
    rotationDegrees = std::atan2(transform.b, transform.a) * RAD2DEG;
    // A collapsed x axis would mean dividing by almost zero, so the y scale is then the plain
    // length of the second axis.
    float sy = sx > 1e-6f ? det / sx : std::sqrt(transform.c * transform.c + transform.d * transform.d);
    float signedSx = sx;
    if (det < 0) {
        signedSx = -sx;
        sy = -sy;
        rotationDegrees = std::atan2(-transform.b, -transform.a) * RAD2DEG;
    }
    scale = {signedSx, sy};
}

// Each bone and slot points into the shared data, which _data keeps alive. The pointers must be
// set before SetToSetupPose, which reads through them.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    _bones.resize(_data->bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i].data = &_data->bones[i];
    _slots.resize(_data->slots.size());
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i].data = &_data->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = _data->FindBone(name);
    return i >= 0 ? &_bones[i] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = _data->FindSlot(name);
    return i >= 0 ? &_slots[i] : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : _bones) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        s.color = s.data->color;
        SetAttachment(static_cast<int>(i), s.data->attachment);
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* found = _data->FindSkin(skinName);
    if (!found) {
        Log::Error("[Skeleton] Rig '{0}' has no skin '{1}'", _data->name, skinName);
        return false;
    }
    SetSkin(*found);
    return true;
}

bool Skeleton::SetSkin(const std::vector<std::string>& skinNames) {
    // The joined skin is named after the parts found: "a" and "b" give "a+b", and only "a" if "b"
    // is missing. An empty list gives an empty skin, so look-ups fall through to the default one.
    Skin combined;
    bool all = true;
    for (const std::string& n : skinNames) {
        if (const Skin* s = _data->FindSkin(n)) {
            combined.AddSkin(*s);
            combined.name += (combined.name.empty() ? "" : "+") + n;
        } else {
            Log::Error("[Skeleton] Rig '{0}' has no skin '{1}'", _data->name, n);
            all = false;
        }
    }
    SetSkin(combined);
    return all;
}

void Skeleton::SetSkin(const Skin& skin) {
    // Slots may point into the old _skin, so they must be resolved again as soon as it is
    // replaced.
    _skin = skin;
    _hasSkin = true;
    RefreshAttachments();
}

void Skeleton::ClearSkin() {
    _skin = Skin();
    _hasSkin = false;
    RefreshAttachments();
}

// A name that resolves to nothing is kept, so a later skin can still supply its picture.
void Skeleton::RefreshAttachments() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        s.attachment = s.attachmentName.empty() ? nullptr : GetAttachment(static_cast<int>(i), s.attachmentName);
    }
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (_hasSkin)
        if (const Attachment* a = _skin.GetAttachment(slot, attachmentName)) return a;
    if (const Skin* d = _data->defaultSkin()) return d->GetAttachment(slot, attachmentName);
    return nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view attachmentName) {
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return;
    Slot& s = _slots[slot];
    // An unchanged name is skipped only if it is already resolved or empty; an unresolved one is
    // looked up again.
    if (s.attachmentName == attachmentName && (s.attachment || attachmentName.empty())) return;
    s.attachmentName.assign(attachmentName);
    s.attachment = attachmentName.empty() ? nullptr : GetAttachment(slot, attachmentName);
}

void Skeleton::UpdateWorldTransform() {
    // The skeleton's scale enters through the parentless bone and reaches the others by way of
    // their parents, so a flip shows only after the next UpdateWorldTransform.
    const Affine2 root = MakeAffine(0, 0, 0, scaleX, scaleY);
    for (Bone& b : _bones) {
        const Affine2 local = MakeAffine(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // Bones come after their parents, so the parent's matrix is already up to date.
        b.world = (b.data->parent >= 0 ? _bones[b.data->parent].world : root) * local;
    }
}

void Skeleton::CollectDrawItems(const Affine2& toWorld, std::vector<SkeletonDrawItem>& out) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot& s = _slots[i];
        const Attachment* a = s.attachment;
        if (!a) continue;
        SkeletonDrawItem item;
        item.picture = a->picture;
        // The rightmost matrix applies first: picture to bone, bone to skeleton, skeleton to the
        // caller's space.
        item.transform = toWorld * _bones[s.data->bone].world * a->LocalMatrix();
        item.size = {a->width, a->height};
        item.color = s.color * a->color;
        item.slot = static_cast<int>(i);
        out.push_back(item);
    }
}

}  // namespace engine
