// The room look of the staff: each room's character in its job clothes on the skeleton of its
// body type, the look applied again on HOUSE_UPDATE_STAFF_SKIN, and a room without a record.
#include <gtest/gtest.h>

#include "StaffFixture.h"
#include "engine/core/TreeDump.h"
#include "game/core/EventId.h"
#include "game/house/characters/CharacterIdExtensions.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"
#include "game/house/characters/SpineSkineUtils.h"
#include "mvc/Dispatcher.h"

namespace {

struct RoomLook {
    const char* room;
    const char* character;
    CharacterTypeId type;
    const char* skin;
};

// The rooms of the house with their people (data/config/rooms.json) and the look that follows.
const RoomLook ROOMS[] = {
    {"reception", "Betty", CharacterTypeId::Female, "charBETTYx+jobNURSEx"},
    {"op", "Carlo", CharacterTypeId::Big, "charCARLOy+jobSURGEON"},
    {"xray", "Amir", CharacterTypeId::Male, "charAMIRy+jobDOCTORy"},
    {"lab", "Bibi", CharacterTypeId::Female, "charBIBIx+jobDOCTORx"},
    {"ward", "Berta", CharacterTypeId::Female, "charBERTAx+jobNURSEx"},
    {"nursery", "Britta", CharacterTypeId::Female, "charBRITTAx+jobNURSEx"},
    {"dentist", "Alex", CharacterTypeId::Male, "charALEXy+jobDOCTORy"},
    {"kitchen", "Christa", CharacterTypeId::Big, "charCHRISTAx+jobNURSE"},
    {"pharmacy", "Doris", CharacterTypeId::TallFemale, "charDORISx+jobDOCTORx"},
    {"garage", "Anton", CharacterTypeId::Male, "charANTONy+jobNURSEy"},
    {"helipad", "David", CharacterTypeId::TallMale, "charDAVIDy+jobDOCTORy"},
    {"dock", "Dietmar", CharacterTypeId::TallMale, "charDIETMARy+jobSURGEONy"},
};

using StaffSkinTest = StaffFixture;

TEST_F(StaffSkinTest, EachRoomDressesItsCharacterOnTheSkeletonOfItsType) {
    for (const RoomLook& r : ROOMS) {
        SCOPED_TRACE(r.room);
        engine::Object* staff = Staff(r.room, false);
        ASSERT_EQ(staff->name, std::string("Staff_") + r.room);
        EXPECT_TRUE(log.Contains(std::string("[CharacterSetupMediator::SetSkin] Setting character=") + r.character + " for roomId=" + r.room));
        EXPECT_EQ(Spine(staff).skeletonController()->activeType(), r.type);
        EXPECT_EQ(SkinName(staff), r.skin);
        // Every part of the person has its picture (glasses, beards, hats and the like are
        // worn by some only).
        for (const char* part : {"head", "hair", "eyes", "brows", "mouth", "body", "arm_f", "arm_b", "hand_f", "hand_b", "leg_f", "leg_b"}) {
            const engine::Slot* slot = Skeleton(staff).skeleton().FindSlot(part);
            ASSERT_NE(slot, nullptr) << part;
            EXPECT_NE(slot->attachment, nullptr) << part;
        }
        // The job's clothes are laid over the person's.
        const std::string skin = r.skin;
        const char* clothes = skin.find("jobNURSE") != std::string::npos ? "body_nurse.svg"
                              : skin.find("jobDOCTOR") != std::string::npos ? "body_doctor.svg" : "body_surgeon.svg";
        EXPECT_NE(Skeleton(staff).skeleton().FindSlot("body")->attachment->picture.find(clothes), std::string::npos);
        EXPECT_EQ(Playing(staff), "blink");
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    // The dump shows each skeleton's look and animation.
    const std::string dump = engine::DumpTree(runtime->scenes());
    EXPECT_NE(dump.find("character_female blink (loop) skin charBETTYx+jobNURSEx"), std::string::npos);
    EXPECT_NE(dump.find("character_big blink (loop) skin charCARLOy+jobSURGEON"), std::string::npos);
}

TEST_F(StaffSkinTest, TheLookIsAppliedAgainWhenTheStaffIsDressedAnew) {
    engine::Object* staff = Staff("kitchen", false);
    Spine(staff).SetState(CharacterSpineController::State::Cheer, CharacterDirection::Right);
    Skeleton(staff).skeleton().ClearSkin();
    context().injector().Get<mvc::Dispatcher>().Dispatch(EventId::HOUSE_UPDATE_STAFF_SKIN);
    EXPECT_EQ(log.Count("Setting character=Christa for roomId=kitchen"), 2);
    EXPECT_EQ(SkinName(staff), "charCHRISTAx+jobNURSE");
    // The state goes on, facing left again.
    EXPECT_EQ(Playing(staff), "cheer");
    EXPECT_FALSE(Skeleton(staff).flipX());
    // Gone with its view: no more listening.
    engine::Destroy(staff);
    runtime->StepFrames(1);
    context().injector().Get<mvc::Dispatcher>().Dispatch(EventId::HOUSE_UPDATE_STAFF_SKIN);
    EXPECT_EQ(log.Count("Setting character=Christa for roomId=kitchen"), 2);
}

TEST_F(StaffSkinTest, ARoomWithoutARecordKeepsTheDefaultLookAndSaysWhichRoom) {
    engine::Object* staff = Staff("attic", false);
    EXPECT_TRUE(log.Contains("[CharacterSetupMediator::SetSkin] Failed to setup character skin for roomId=attic"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    // No skeleton was chosen or dressed: the set shows no one until a state is asked for, then
    // the default skeleton in its own look.
    Spine(staff).SetState(CharacterSpineController::State::Idle, CharacterDirection::Left);
    EXPECT_EQ(Spine(staff).skeletonController()->activeType(), CharacterTypeId::Female);
    EXPECT_EQ(Skeleton(staff).skeleton().skin(), nullptr);
    EXPECT_EQ(Playing(staff), "blink");
}

struct SkinNameCase {
    CharacterId id;
    CharacterJobId job;
    std::vector<std::string> names;
};

TEST(SkinNames, ComposeTheCharacterAndTheJobSkinOfTheType) {
    const SkinNameCase cases[] = {
        {CharacterId::Abdul, CharacterJobId::None, {"charABDULy"}},
        {CharacterId::Achim, CharacterJobId::None, {"charACHIMy"}},
        {CharacterId::Berta, CharacterJobId::Nurse, {"charBERTAx", "jobNURSEx"}},
        {CharacterId::Carlo, CharacterJobId::Doctor, {"charCARLOy", "jobDOCTOR"}},
        {CharacterId::Christa, CharacterJobId::Surgeon, {"charCHRISTAx", "jobSURGEON"}},
        {CharacterId::Doris, CharacterJobId::Doctor, {"charDORISx", "jobDOCTORx"}},
        {CharacterId::David, CharacterJobId::Surgeon, {"charDAVIDy", "jobSURGEONy"}},
        {CharacterId::Alex, static_cast<CharacterJobId>(7), {"charALEXy", "jobDEFAULTy"}},
    };
    for (const SkinNameCase& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        CharacterSkinData data;
        data.id = c.id;
        data.job = c.job;
        EXPECT_EQ(SpineSkineUtils::GetSkinNames(data), c.names);
    }
    EXPECT_EQ(CharacterIdExtensions::GetType(CharacterId::None), CharacterTypeId::None);
    EXPECT_EQ(CharacterIdExtensions::GetType(static_cast<CharacterId>(15)), CharacterTypeId::None);
}

}  // namespace
