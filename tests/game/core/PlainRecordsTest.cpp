// The plain records shared across subsystems start empty: a skin record that names only the
// character and job wears no uniform or helmet and the World looks; rooms carry their tag.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/TagId.h"

namespace {

TEST(PlainRecordsTest, SkinDataNamingOnlyTheCharacterWearsTheDefaults) {
    CharacterSkinData skin;
    skin.id = CharacterId::Berta;
    skin.job = CharacterJobId::Nurse;
    EXPECT_EQ(skin.character, "");
    EXPECT_EQ(EnumName(skin.uniform), "None");
    EXPECT_EQ(EnumName(skin.helmet), "None");
    EXPECT_EQ(EnumName(skin.region), "World");
    EXPECT_EQ(EnumName(CharacterSkinData{}.id), "None");
    EXPECT_EQ(EnumName(CharacterSkinData{}.job), "None");
}

TEST(PlainRecordsTest, RoomObjectsAreFoundByTheRoomTag) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    scene->CreateRoot("Corridor");
    engine::Object* kitchen = scene->CreateRoot("Kitchen");
    kitchen->tag = TagId::ROOM;
    EXPECT_EQ(engine::Object::FindWithTag("Room"), kitchen);
    EXPECT_EQ(engine::Object::FindObjectsWithTag(TagId::ROOM).size(), 1u);
}

}  // namespace
