// The language step of the start-up and later changes, through the real game context: the
// device language on the first run, the uniform settled once, the region on every change.
#include <gtest/gtest.h>

#include "../core/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventId.h"
#include "game/core/GameContext.h"
#include "game/core/Localization.h"
#include "game/core/UserState.h"
#include "game/language/Language.h"

namespace {

// Runs the language step of a real game context against preferences kept in a temporary folder.
// Start sets the device language before it builds the context, because the step runs inside that
// constructor and reads the override there. The tests then look at the user state, the region and
// the shown texts through the context's injector, and at the captured log. The preferences and the
// override are shared by the whole process, so the destructor drops the context first and then
// puts both back.
struct LanguageStartupTest : ::testing::Test {
    LanguageStartupTest() {
        // The folder member is declared further down but is already built here, since members are
        // initialised before the constructor body runs.
        engine::Preferences::Shared().Open(folder.path.string());
    }
    ~LanguageStartupTest() override {
        context.reset();
        engine::Platform::SetLanguageOverride("");
        // The shared store outlives this fixture, so it is pointed away from the file the test
        // used. The folder itself is destroyed only after this body.
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }
    void Start(const char* device) {
        engine::Platform::SetLanguageOverride(device);
        context = std::make_unique<GameContext>(nullptr);
    }
    // The reference belongs to the current context, so fetch it again after a reset or another
    // Start.
    UserState& user() { return context->injector().Get<UserState>(); }
    Localization& localization() { return context->injector().Get<Localization>(); }
    Language& language() { return context->injector().Get<Language>(); }

    TempFolder folder;
    engine::LogCapture log;
    std::unique_ptr<GameContext> context;
};

TEST_F(LanguageStartupTest, FirstRunTakesTheDeviceLanguageWhenSupported) {
    struct Case { const char* device; const char* language; CharacterUniformId uniform; LocalizationRegionId region; const char* line; };
    // The two unsupported rows take different paths. zh-TW is already turned into en when the
    // device code is read, so the log just reports en. th comes through as th, is not in the
    // supported list, and gets the line about the default.
    const Case cases[] = {
        {"sv-SE", "sv", CharacterUniformId::Uniform2, LocalizationRegionId::World, "[InitLanguagesCommand] Setting language to sv"},
        {"ja", "ja", CharacterUniformId::Uniform3, LocalizationRegionId::Asia, "[InitLanguagesCommand] Setting language to ja"},
        {"zh-TW", "en", CharacterUniformId::Uniform1, LocalizationRegionId::World, "[InitLanguagesCommand] Setting language to en"},
        {"th", "en", CharacterUniformId::Uniform1, LocalizationRegionId::World, "[InitLanguagesCommand] User language (th) no available -> Setting default language en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Each row has to be a first run. With the state of the previous row still stored, its
        // language would be applied and the device never asked.
        context.reset();
        engine::Preferences::Shared().DeleteAll();
        // The th row expects the same change to en as the zh-TW row before it, so an old line
        // could satisfy the check.
        log.Clear();
        Start(c.device);
        EXPECT_TRUE(log.Contains("[InitLanguagesCommand] Initializing languages ..."));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(log.Contains(std::string("[ChangeLanguage] Changing language to ") + c.language));
        EXPECT_EQ(user().language, std::optional<std::string>(c.language));
        EXPECT_EQ(user().uniform, c.uniform);
        EXPECT_EQ(localization().uniformId, c.uniform);
        EXPECT_EQ(localization().regionId, c.region);
        EXPECT_EQ(language().GetCurrent(), c.language);
        // Saved at once, with the uniform.
        auto stored = UserState::FromJson(engine::Preferences::Shared().GetString("BRX_user_state"));
        EXPECT_EQ(stored.language, std::optional<std::string>(c.language));
        EXPECT_EQ(stored.uniform, c.uniform);
    }
    // The last row, th, left the context in English.
    EXPECT_EQ(language().GetText("settings_title"), "Settings");
}

TEST_F(LanguageStartupTest, SwedishDeviceShowsSwedishTexts) {
    Start("sv");
    EXPECT_EQ(language().GetText("settings_title"), "Inställningar");
}

TEST_F(LanguageStartupTest, LaterChangesKeepTheUniformAndFollowTheRegion) {
    Start("en");
    ASSERT_EQ(user().uniform, CharacterUniformId::Uniform1);
    int changed = 0;
    // The lambda counts into a local by reference. The context it listens on is destroyed further
    // down, before that local goes away.
    context->dispatcher().AddListener(EventId::LANGUAGE_CHANGED, [&] { ++changed; }).Release();
    context->dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, std::string("ja"));
    // A first run on a ja device gives Uniform3, so Uniform1 shows that a later change leaves the
    // uniform alone.
    EXPECT_EQ(user().uniform, CharacterUniformId::Uniform1);
    EXPECT_EQ(localization().regionId, LocalizationRegionId::Asia);
    EXPECT_EQ(language().GetText("settings_title"), "設定");
    EXPECT_EQ(changed, 1);
    // An unsupported code is stored as asked but shows English.
    context->dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, std::string("th"));
    EXPECT_EQ(user().language, std::optional<std::string>("th"));
    EXPECT_EQ(language().GetCurrent(), "en");
    EXPECT_EQ(localization().regionId, LocalizationRegionId::Asia);
    // A second start-up with a stored language applies it without asking the device.
    context.reset();
    // The first start logged a Setting language line, which would break the check below that there
    // is none.
    log.Clear();
    // Written between the two contexts: the old one can no longer overwrite it, and the new one
    // reads it while it is built.
    engine::Preferences::Shared().SetString("BRX_user_state", R"({"formatVersion":1,"language":"de","uniform":1,"sessions":0,"gameStarts":0,"musicActive":true,"sfxActive":true,"collections":[],"progressMarker":[]})");
    // ko is supported too, so a start that asked the device would end in ko and not in de.
    Start("ko");
    EXPECT_FALSE(log.Contains("[InitLanguagesCommand] Setting language"));
    EXPECT_EQ(language().GetCurrent(), "de");
    EXPECT_EQ(user().uniform, CharacterUniformId::Uniform1);
}

TEST_F(LanguageStartupTest, AWrongPayloadIsLoggedAndChangesNothing) {
    // Swedish rather than English, so that a fallback to en would show up as a change.
    Start("sv");
    context->dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, 42);
    EXPECT_TRUE(log.Contains("[ChangeLanguage] Expected a language code as payload"));
    EXPECT_EQ(language().GetCurrent(), "sv");
}

}  // namespace
