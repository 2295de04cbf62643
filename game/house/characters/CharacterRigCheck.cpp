/*
 * Compares a loaded rig with what the game will ask of it: first the animations of the state
 * table, then the pictures named by the rig's own animation keys. Problems are gathered as text,
 * logged once per file name and returned to the caller. The overload for a skeleton only finds the
 * data and the name, then uses the same check.
 */
#include "game/house/characters/CharacterRigCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/house/characters/CharacterSpineController.h"

namespace {

// The picture must be in the same slot, but any skin will do, whichever one the character wears.
bool InAnySkin(const engine::SkeletonData& data, int slot, const std::string& name) {
    for (const engine::Skin& skin : data.skins)
        if (skin.GetAttachment(slot, name)) return true;
    return false;
}

}  // namespace

std::vector<std::string> CharacterRigCheck::Check(const engine::SkeletonData& data, std::string_view file) {
    std::vector<std::string> problems;
    auto add = [&problems](std::string problem) {
        // Several states can share an animation: None and Idle both play "blink", which is
        // reported once.
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
    };
    for (const CharacterSpineController::StateAnimation& row : CharacterSpineController::StateTable())
        if (!data.FindAnimation(row.animation)) add(fmt::format("no animation '{}'", row.animation));
    // A missing picture is named once, with every animation that shows it.
    std::map<std::pair<int, std::string>, std::string> missing;
    for (const engine::Animation& animation : data.animations)
        for (const engine::SlotTimeline& timeline : animation.slots)
            for (const engine::AttachmentKey& key : timeline.attachment)
                if (!key.name.empty() && !InAnySkin(data, timeline.slot, key.name)) {
                    std::string& shownBy = missing[{timeline.slot, key.name}];
                    // The quotes belong to the search: 'run' isn't found inside 'run-mask', so
                    // both get listed. An animation with several keys for the picture is listed
                    // once.
                    if (shownBy.find("'" + animation.name + "'") == std::string::npos)
                        shownBy += (shownBy.empty() ? "'" : ", '") + animation.name + "'";
                }
    for (const auto& [where, shownBy] : missing)
        add(fmt::format("no attachment '{}' in slot '{}' (shown by {})", where.second, data.slots[where.first].name, shownBy));
    // Logged once per rig file and run.
    static std::set<std::string, std::less<>> logged;
    // Only the logging is limited; the list is built and returned on each call.
    if (logged.insert(std::string(file)).second)
        for (const std::string& problem : problems) engine::Log::Error("[CharacterRigCheck] Rig '{0}' has {1}", file, problem);
    return problems;
}

void CharacterRigCheck::Check(const engine::SkeletonAnimation& skeleton) {
    // A skeleton without data is passed over silently.
    if (skeleton.data()) Check(*skeleton.data(), RigFile(skeleton));
}

std::string CharacterRigCheck::RigFile(const engine::SkeletonAnimation& skeleton) {
    if (!skeleton.skeletonPath.empty()) return skeleton.skeletonPath;
    return skeleton.data() ? skeleton.data()->name : std::string("?");
}
