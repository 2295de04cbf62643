/*
 * Finds the picture drawn for the slot and moves the object to the tip carried through that
 * picture's transform; when the skeleton, slot or picture is not there, the object keeps its
 * place.
 */
#include "game/missions/firefighting/HoseNozzle.h"

#include "engine/core/Object.h"
#include "engine/rig/SkeletonAnimation.h"

bool HoseNozzle::Follow() {
    engine::SkeletonAnimation* person = skeleton.Get();
    if (!person || !person->valid() || !person->object()->activeInHierarchy()) return false;
    engine::Skeleton& s = person->skeleton();
    engine::Slot* held = s.FindSlot(slot);
    if (!held) return false;
    // Draw items name their slot by index, so the found slot's place in the array is needed.
    int index = static_cast<int>(held - s.slots().data());
    for (const engine::SkeletonDrawItem& item : person->DrawItems()) {
        if (item.slot != index) continue;
        // The picture's centred space is scaled by its size: its corners are at -size/2 .. size/2.
        engine::Vec2 at = item.transform.Apply(tip);
        engine::Vec3 now = transform().position();
        transform().SetPosition({at.x, at.y, now.z});
        return true;
    }
    return false;
}

void HoseNozzle::LateUpdate(float) { Follow(); }
