// The name tables of the game's enumerations: each is built from the list the enumeration is
// declared from, so every name reads back as its value and every value prints as its first name.
#include <gtest/gtest.h>

#include <string>

#include "game/audio/AudioId.h"
#include "game/audio/AudioLocalizationId.h"
#include "game/core/CharacterDirection.h"
#include "game/core/CharacterHelmetId.h"
#include "game/core/CharacterId.h"
#include "game/core/CharacterJobId.h"
#include "game/core/CharacterUniformId.h"
#include "game/core/EventId.h"
#include "game/core/GameContextEvent.h"
#include "game/core/HiddenObjectSizeId.h"
#include "game/core/LocalizationRegionId.h"
#include "game/core/MissionVehicleId.h"
#include "game/core/MissionTypeId.h"
#include "game/ui/UIScreenId.h"
#include "game/ui/UIScreenMediator.h"
#include "game/ui/UITransitionMediator.h"

namespace {

using QuillmossUtils::UIScreenMediator;

// Checks the name table of one enumeration after another against a hand-written row holding the
// type name, the entry count and the last entry. A shared template looks the table up by type,
// compares it with the row, then takes each entry from name to value, back to a name and to the
// value again. The second test pins single numbers and names that such a round trip cannot catch,
// since a table with shifted numbers would still agree with itself.
struct Expected {
    const char* typeName;
    size_t size;
    int64_t lastValue;
    const char* lastName;
};

template <class E> void ExpectTable(const Expected& expected) {
    const EnumInfo& info = EnumInfoOf(E{});
    SCOPED_TRACE(info.typeName);
    EXPECT_STREQ(info.typeName, expected.typeName);
    // Stops this table's check on a wrong size, so back() below is not reached on an empty list;
    // the return leaves only this helper, and the caller goes on with the next table.
    ASSERT_EQ(info.entries.size(), expected.size);
    EXPECT_EQ(info.entries.back().value, expected.lastValue);
    EXPECT_STREQ(info.entries.back().name, expected.lastName);
    // Compares values, not names, after the second lookup, because two entries may share a number:
    // "BoatFireFighting" reads as 5, 5 prints as "Accident", and "Accident" reads as 5 again.
    for (const EnumEntry& entry : info.entries) {
        const E value = EnumExtensions::ToEnum<E>(entry.name);
        EXPECT_EQ(static_cast<int64_t>(value), entry.value) << entry.name;
        // A value listed twice prints as its first name.
        const std::string name = EnumName(value);
        EXPECT_EQ(EnumExtensions::ToEnum<E>(name), value) << name;
    }
}

TEST(EnumTablesTest, EveryTableReadsBackItsValues) {
    ExpectTable<AudioId>({"AudioId", 127, 6118, "AmbientMonitorSleepy"});
    ExpectTable<AudioLocalizationId>({"AudioLocalizationId", 14, 13, "Korean"});
    ExpectTable<CharacterDirection>({"CharacterDirection", 2, 1, "Right"});
    ExpectTable<CharacterHelmetId>({"CharacterHelmetId", 5, 4, "Gold"});
    ExpectTable<CharacterId>({"CharacterId", 15, 14, "Dietmar"});
    ExpectTable<CharacterJobId>({"CharacterJobId", 4, 3, "Surgeon"});
    ExpectTable<CharacterUniformId>({"CharacterUniformId", 4, 3, "Uniform3"});
    // The size counts entries, not the span of numbers: 28 entries end at 32, so some numbers are
    // skipped.
    ExpectTable<EventId>({"EventId", 28, 32, "LANGUAGE_CHANGED"});
    ExpectTable<GameContextEvent>({"GameContextEvent", 1, 0, "INIT"});
    ExpectTable<HiddenObjectSizeId>({"HiddenObjectSizeId", 4, 3, "Large"});
    ExpectTable<LocalizationRegionId>({"LocalizationRegionId", 2, 1, "Asia"});
    ExpectTable<MissionTypeId>({"MissionTypeId", 7, 5, "BoatFireFighting"});
    ExpectTable<MissionVehicleId>({"MissionVehicleId", 4, 3, "Boat"});
    ExpectTable<UIScreenId>({"UIScreenId", 5, 5, "Settings"});
    ExpectTable<UIScreenMediator::State>({"UIScreenMediator.State", 5, 4, "Hidden"});
    ExpectTable<UITransitionMediator::State>({"UITransitionMediator.State", 3, 2, "Hidden"});
}

TEST(EnumTablesTest, NamesFollowTheDeclaredNumbers) {
    // Numbers with gaps keep their own values; unlisted numbers print as numbers.
    EXPECT_EQ(static_cast<int>(EventId::HO_SET_UP_AVAILABLE_ITEMS), 6);
    // 5 lies in a gap just below the listed 6, so the result is its digits instead of a
    // neighbour's name.
    EXPECT_EQ(EnumName(static_cast<EventId>(5)), "5");
    EXPECT_EQ(EnumName(EventId::BACK_BUTTON_PRESSED), "BACK_BUTTON_PRESSED");
    EXPECT_EQ(static_cast<int>(UIScreenId::Home), 3);
    EXPECT_EQ(EnumName(AudioId::UITransitionOut), "UITransitionOut");
    EXPECT_EQ(EnumName(MissionTypeId::BoatFireFighting), "Accident");  // one number, its first name
    EXPECT_EQ(EnumName(CharacterDirection::Left), "Left");
}

}  // namespace
