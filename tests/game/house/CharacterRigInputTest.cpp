// A character rig with a missing animation or picture: one clear line naming the file and the
// name, the character keeps its set-up pose, nothing breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../../engine/SourceDir.h"
#include "StaffFixture.h"
#include "engine/core/Prefab.h"
#include "engine/rig/SkeletonData.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"

namespace {

using State = CharacterSpineController::State;

// Breaks a copy of a good rig in one place and checks how a character copes with it. The helper
// edits the parsed JSON, saves it, registers a skeleton set built from that file and returns a
// character pointed at that set. The tests then drive it through SetSkin and SetState and look at
// both the log and the skeleton. `file` is shared state: the set's builder loads from it and the
// tests search the log for it.
struct CharacterRigInputTest : StaffFixture {
    std::string file;

    // The Male rig with `edit` applied, written to the temporary folder and used as the only
    // skeleton of a set template.
    CharacterSpineController* CharacterWithRig(const std::function<void(nlohmann::json&)>& edit, const std::string& name) {
        std::ifstream in(SourceDir() + "/data/rigs/character_male.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json rig = nlohmann::json::parse(text.str());
        edit(rig);
        folder.Write(name, rig.dump());
        file = (folder.path / name).string();
        // The builder captures `this` and reads `file` when it runs, not when it is registered. A
        // second call of this helper before the first character's set is built would therefore
        // hand that character the wrong rig.
        engine::Prefab::Register("Tests/BrokenSkeletons/" + name, [this](engine::Object& set) {
            auto* controller = set.AddComponent<CharacterSpineSkeletonController>();
            engine::Object* male = set.CreateChild("Male");
            male->SetActive(false);
            auto* anim = male->AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::LoadFile(file));
            anim->skeletonPath = file;
            // Male is the only entry, so the tests need looks whose body is of that type.
            controller->skeletons.push_back({CharacterTypeId::Male, anim, {}});
        });
        engine::Object* o = root->CreateChild("Character");
        auto* spine = o->AddComponent<CharacterSpineController>();
        spine->skeletonSetTemplate = "Tests/BrokenSkeletons/" + name;
        return spine;
    }
    // Compares each bone's local rotation and position with its set-up data; scale is not checked.
    void ExpectSetupPose(CharacterSpineController* spine) {
        const engine::Skeleton& skeleton = spine->skeletonAnimation()->skeleton();
        for (const engine::Bone& bone : skeleton.bones()) {
            EXPECT_FLOAT_EQ(bone.rotation, bone.data->rotation) << bone.data->name;
            EXPECT_FLOAT_EQ(bone.x, bone.data->x) << bone.data->name;
            EXPECT_FLOAT_EQ(bone.y, bone.data->y) << bone.data->name;
        }
    }
};

TEST_F(CharacterRigInputTest, AMissingAnimationIsNamedOnceAndTheCharacterKeepsItsSetUpPose) {
    CharacterSpineController* spine = CharacterWithRig([](nlohmann::json& rig) { rig["animations"].erase("tickle"); }, "no_tickle.json");
    CharacterSkinData look;
    look.id = CharacterId::Amir;
    spine->SetSkin(look);
    // Running first moves the bones, so the later pose check shows that they were put back and not
    // merely left untouched.
    spine->SetState(State::Run, CharacterDirection::Left);
    Seconds(0.1);
    spine->SetState(State::Tickle, CharacterDirection::Left);
    Seconds(0.5);
    // Asking again for the same missing animation must not log a second line.
    spine->SetState(State::Tickle, CharacterDirection::Left);
    Seconds(0.1);
    // The file name holds "tickle" too, so any further line naming this rig would also raise this
    // count.
    EXPECT_EQ(log.Count("tickle"), 1);
    EXPECT_EQ(log.Count(file), 1);
    EXPECT_TRUE(log.Contains("[CharacterRigCheck] Rig '" + file + "' has no animation 'tickle'"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    ExpectSetupPose(spine);
    // The state records what was asked for, even though no animation could be played.
    EXPECT_EQ(spine->state, State::Tickle);
    // The rest of the rig goes on working.
    spine->SetState(State::Cheer, CharacterDirection::Left);
    Seconds(0.1);
    EXPECT_EQ(spine->skeletonAnimation()->state().GetCurrent(0)->animation().name, "cheer");
}

TEST_F(CharacterRigInputTest, AMissingPictureIsNamedOnceAndTheSlotStaysEmpty) {
    // Attachments sit under skin, then slot, then name; only this one picture goes, and the
    // animations that refer to it stay.
    CharacterSpineController* spine = CharacterWithRig(
        [](nlohmann::json& rig) { rig["skins"]["default"]["eyes"].erase("eyes_closed"); }, "no_closed_eyes.json");
    CharacterSkinData look;
    look.id = CharacterId::Anton;
    spine->SetSkin(look);
    spine->SetState(State::Tickle, CharacterDirection::Left);  // tickling keeps the eyes shut
    Seconds(0.3);
    EXPECT_EQ(log.Count(file), 1);
    EXPECT_TRUE(log.Contains("[CharacterRigCheck] Rig '" + file + "' has no attachment 'eyes_closed' in slot 'eyes'"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    const engine::Slot* eyes = spine->skeletonAnimation()->skeleton().FindSlot("eyes");
    ASSERT_NE(eyes, nullptr);
    // The slot keeps the requested name while its pointer is null, which tells a missing picture
    // from a slot that was never switched.
    EXPECT_EQ(eyes->attachmentName, "eyes_closed");
    EXPECT_EQ(eyes->attachment, nullptr);
    EXPECT_FALSE(spine->skeletonAnimation()->DrawItems().empty());  // the rest is drawn
}

}  // namespace
