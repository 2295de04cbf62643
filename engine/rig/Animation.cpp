/*
 * Samples keyed timelines at one time and writes the results into a skeleton's bones and slots.
 * For each timeline, KeyAt picks the key in force and Progress says how far to blend towards the
 * next one. Bone values are relative to the set-up pose, while slot colours and attachments
 * replace what is there. Keys must be in ascending time order, both for the search and for
 * LastKeyTime.
 */
#include "engine/rig/Animation.h"

#include <algorithm>

#include "engine/rig/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before `time`, or -1 before the first key.
template <class K>
int KeyAt(const std::vector<K>& keys, float time) {
    // Keys at 0, 0.5 and 1 with time 0.5 give index 1: upper_bound stops at the first key strictly
    // later, so a key takes effect exactly at its own time.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Progress 0..1 from key i towards key i + 1 (0 when stepped or at the last key).
template <class K>
float Progress(const std::vector<K>& keys, int i, float time) {
    if (i + 1 >= static_cast<int>(keys.size()) || keys[i].curve == RigCurve::Stepped) return 0;
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? Clamp01((time - keys[i].time) / span) : 1.0f;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& pose = skeleton.bones();
    for (const BoneTimeline& tl : bones) {
        Bone& bone = pose[tl.bone];
        const BoneData& setup = *bone.data;
        if (int i = KeyAt(tl.rotate, time); i >= 0) {
            const float p = Progress(tl.rotate, i, time);
            // Progress is 0 at the last key, so testing p first keeps i + 1 from being read past
            // the end.
            const float v = p > 0 ? Lerp(tl.rotate[i].value, tl.rotate[i + 1].value, p) : tl.rotate[i].value;
            bone.rotation = setup.rotation + v;
        }
        if (int i = KeyAt(tl.translate, time); i >= 0) {
            const float p = Progress(tl.translate, i, time);
            const Vec2 v = p > 0 ? Vec2::Lerp(tl.translate[i].value, tl.translate[i + 1].value, p) : tl.translate[i].value;
            bone.x = setup.x + v.x;
            bone.y = setup.y + v.y;
        }
        if (int i = KeyAt(tl.scale, time); i >= 0) {
            const float p = Progress(tl.scale, i, time);
            const Vec2 v = p > 0 ? Vec2::Lerp(tl.scale[i].value, tl.scale[i + 1].value, p) : tl.scale[i].value;
            // Scale multiplies the set-up value where rotation and translation add to it, so a key
            // of 1 leaves the bone at its set-up size.
            bone.scaleX = setup.scaleX * v.x;
            bone.scaleY = setup.scaleY * v.y;
        }
    }
    for (const SlotTimeline& tl : slots) {
        if (int i = KeyAt(tl.attachment, time); i >= 0) skeleton.SetAttachment(tl.slot, tl.attachment[i].name);
        if (int i = KeyAt(tl.color, time); i >= 0) {
            const float p = Progress(tl.color, i, time);
            skeleton.slots()[tl.slot].color = p > 0 ? RigColor::Lerp(tl.color[i].color, tl.color[i + 1].color, p) : tl.color[i].color;
        }
    }
}

// Looks only at each timeline's final key; without any keys the result is 0.
float Animation::LastKeyTime() const {
    float last = 0;
    for (auto& tl : bones) {
        if (!tl.rotate.empty()) last = std::max(last, tl.rotate.back().time);
        if (!tl.translate.empty()) last = std::max(last, tl.translate.back().time);
        if (!tl.scale.empty()) last = std::max(last, tl.scale.back().time);
    }
    for (auto& tl : slots) {
        if (!tl.attachment.empty()) last = std::max(last, tl.attachment.back().time);
        if (!tl.color.empty()) last = std::max(last, tl.color.back().time);
    }
    return last;
}

}  // namespace engine
