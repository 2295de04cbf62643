// Fuzzes reading rig files: any bytes as a skeleton file. A rig that reads is posed through every
// animation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rig/Animation.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonData.h"

// Parses the input, puts every skin on one skeleton in turn and collects draw items for poses of
// each animation; no result is compared, so a failure shows as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    std::string error;
    auto rig = engine::SkeletonData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", &error);
    if (!rig) return 0;
    engine::Skeleton skeleton(rig);
    for (const engine::Skin& skin : rig->skins) skeleton.SetSkin(skin.name);
    std::vector<engine::SkeletonDrawItem> items;
    for (const engine::Animation& animation : rig->animations) {
        // Start, middle and end reach both limits of the timelines.
        for (float t : {0.0f, animation.duration * 0.5f, animation.duration}) {
            animation.Apply(skeleton, t);
            // Follows Apply so that the draw items come from the new pose.
            skeleton.UpdateWorldTransform();
            items.clear();
            skeleton.CollectDrawItems(engine::Affine2{}, items);
        }
    }
    return 0;
}
