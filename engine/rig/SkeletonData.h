#pragma once
// SkeletonData: the shared, read-only description of a rig loaded from data/rigs/*.json — bones
// with parents and setup transforms, slots in draw order, skins of picture attachments and named
// animations. Many Skeleton instances share one SkeletonData.
//
// File format (lengths in world units, angles in degrees counter-clockwise, y up):
//   { "skeleton": { "name": "nurse" },
//     "bones": [ { "name": "root" },
//                { "name": "body", "parent": "root", "x": 0, "y": 0.9, "rotation": 0, "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "body", "bone": "body", "attachment": "body", "color": "ffffffff" } ],   // draw order
//     "skins": { "default": { "body": { "body": { "picture": "characters/nurse/body.svg",
//                                                  "x": 0, "y": 0.3, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                                                  "width": 0.8, "height": 1.0 } } } },
//     "animations": { "wave": { "duration": 1.0,                       // optional: the last key's time
//         "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 40, "curve": "stepped" } ],
//                             "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                             "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "eyes": { "attachment": [ { "time": 0, "name": "eyes_closed" }, { "time": 0.1, "name": null } ],
//                              "color": [ { "time": 0, "color": "ffffffff" } ] } } } } }
// Bones come before their children. Key values: rotate adds to the setup rotation, translate
// adds to the setup position, scale multiplies the setup scale, colour replaces the slot colour.
// A key's "curve" ("linear" by default, or "stepped") is the interpolation towards the next key.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/rig/Animation.h"
#include "engine/rig/RigTypes.h"
#include "engine/rig/Skin.h"

namespace engine {

class SceneManager;

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    std::vector<Skin> skins;      // "default" (when present) first
    std::vector<Animation> animations;

    // The largest rig file read, and the deepest nesting in it (the format nests 7 deep).
    static constexpr size_t MAX_FILE_BYTES = 8 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 16;

    // Loads "rigs/nurse" (data/rigs/nurse.json) through Resources, cached by path. A missing or
    // malformed file logs an error naming the file and the problem and answers null.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // Loads a rig from a full file path, uncached (tests, tools).
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& filePath, std::string* error = nullptr);
    // Parses rig text; `source` names it in errors. On failure (also beyond MAX_FILE_BYTES or
    // MAX_DEPTH) answers null and sets `error`.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view source, std::string* error = nullptr);
    // Forgets the cached rigs.
    static void ClearCache();
    // Drops the cached rigs nothing else holds (a releaser of SceneManager::UnloadUnusedAssets),
    // except those loaded or held while only resident scenes were loaded: the scenes that stay.
    static void ReleaseUnused(const SceneManager& scenes);
    static size_t CacheCount();

    // Look-ups by name; -1 or null when missing.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // The skin named "default", or null.
    const Skin* defaultSkin() const;
};

}  // namespace engine
