// The game context's start-up with the player state in the preferences: first run, stored
// records good and bad, and the commands on the player state afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventId.h"
#include "game/core/GameContext.h"
#include "game/core/Localization.h"
#include "game/core/StorageService.h"
#include "game/core/UserState.h"
#include "game/ui/UIState.h"

namespace {

// Runs the game's start-up against a preferences file in a temporary folder and checks what
// becomes of the stored player record. A test seeds the record first, then calls Start(), whose
// construction of the context runs the player-state step followed by the language step. The
// outcome is read from the captured log, the shared preferences, the file on disk and the
// UserState held by the context's injector. Records are compared as exact text, so the order of
// the JSON fields matters as much as their values.
const char* FRESH =
    R"({"formatVersion":1,"language":null,"uniform":0,"sessions":0,"gameStarts":0,"musicActive":true,"sfxActive":true,"collections":[],"progressMarker":[]})";
// Written out instead of built through StorageService, so a change to the key pattern, which would
// orphan existing records, makes these tests fail.
const char* KEY = "BRX_user_state";

// Members are destroyed in reverse order, so the folder and the log capture outlive the context.
// The capture also exists before any context does, which lets it see every line of the start-up.
struct PlayerStartupTest : ::testing::Test {
    // Each case starts from fresh preferences and its own context.
    PlayerStartupTest() {
        engine::Platform::SetLanguageOverride("en");  // the same device language on every machine
        engine::Preferences::Shared().Open(folder.path.string());
    }
    // The language override and the preferences are shared by the whole process and outlast the
    // fixture, so both are changed back here. The context goes first, while the preferences still
    // point at the file it was started with.
    ~PlayerStartupTest() override {
        context.reset();
        engine::Platform::SetLanguageOverride("");
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }

    // The stored value as the file on disk holds it (what survives a crash).
    std::optional<std::string> OnDisk() const {
        // The file is one JSON object whose values are strings, so the record is JSON text inside
        // a JSON string, and get() yields the inner text, ready to compare with ToJson().
        auto json = nlohmann::json::parse(folder.Read(engine::Preferences::FILE_NAME));
        // Needed before the lookup: operator[] on a missing key would insert a null, and get()
        // would then throw instead of reporting that nothing is stored.
        if (!json.contains(KEY)) return std::nullopt;
        return json[KEY].get<std::string>();
    }
    // The new context is built before the old one is released, so a test that starts several times
    // calls context.reset() in between to avoid having two alive at once.
    void Start() { context = std::make_unique<GameContext>(nullptr); }
    // Whether a line containing `text` was logged by the player-state step, i.e. before the
    // language step starts (which saves the record with the language it settles).
    bool UserStepLogged(const std::string& text) const {
        // Stops at the first line of the language step; if that step logged nothing, the whole log
        // is searched.
        for (auto& l : log.Lines()) {
            if (l.text.find("[InitLanguagesCommand]") != std::string::npos) break;
            if (l.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Needs a preceding Start(), and the reference is good only until the context is reset.
    UserState& user() { return context->injector().Get<UserState>(); }

    TempFolder folder;
    engine::LogCapture log;
    std::unique_ptr<GameContext> context;
};

TEST_F(PlayerStartupTest, FirstRunStoresAndFlushesTheFreshRecord) {
    Start();
    EXPECT_TRUE(log.Contains("[InitUserCommand] Creating new user"));
    EXPECT_FALSE(log.Contains("[StorageService::Load]"));  // nothing stored: no load line
    // The new player is stored as the fresh record; the language step then stores it again with
    // the language and uniform it settles (English: the device language of this fixture).
    EXPECT_EQ(UserState().ToJson(), FRESH);
    // Differs from FRESH in two fields: language goes from null to "en" and uniform from 0 to 1.
    const std::string settled = R"({"formatVersion":1,"language":"en","uniform":1,"sessions":0,"gameStarts":0,"musicActive":true,"sfxActive":true,"collections":[],"progressMarker":[]})";
    EXPECT_EQ(engine::Preferences::Shared().GetString(KEY), settled);
    // Reading the file as well as the shared preferences proves the flush; a value saved only in
    // memory would pass the line above and fail here.
    EXPECT_EQ(OnDisk(), std::optional<std::string>(settled));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(PlayerStartupTest, StoredEmptyTextKeepsTheDefaultsWithoutANewUser) {
    // An empty text under an existing key is not the same as a missing key: the load line appears
    // and no new user is created.
    engine::Preferences::Shared().SetString(KEY, "");
    Start();
    EXPECT_TRUE(log.Contains("[StorageService::Load] Loading data for key = BRX_user_state"));
    EXPECT_FALSE(log.Contains("[InitUserCommand] Creating new user"));
    EXPECT_FALSE(UserStepLogged("[StorageService::Save]"));
    // The language step then settles the language and saves the record.
    EXPECT_EQ(engine::Preferences::Shared().GetString(KEY, "-"), user().ToJson());
    EXPECT_EQ(user().language, std::optional<std::string>("en"));
}

TEST_F(PlayerStartupTest, StoredTextThatIsNotJsonIsBlankedThenReplacedByANewPlayer) {
    engine::Preferences::Shared().SetString(KEY, "{broken");
    Start();
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("[InitUserCommand] Failed to parse userState ("));
    std::vector<std::string> tail;
    // Collects only what follows the parse error within the player-state step, so that the order
    // of the recovery can be compared line by line.
    bool after = false;
    for (auto& l : log.Lines()) {
        if (l.text.find("[InitLanguagesCommand]") != std::string::npos) break;
        if (l.text.find("Failed to parse userState") != std::string::npos) after = true;
        else if (after) tail.push_back(l.text);
    }
    // The order protects the player's data: the unreadable text is copied aside before the first
    // save overwrites its key with the blank. The second save then stores the new player.
    EXPECT_EQ(tail, (std::vector<std::string>{"[InitUserCommand] Kept the unreadable player state under the key BRX_user_state.unreadable.1",
                                              "[StorageService::Save] Saving data with key = BRX_user_state", "[InitUserCommand] Creating new user",
                                              "[StorageService::Save] Saving data with key = BRX_user_state"}));
    EXPECT_EQ(OnDisk(), std::optional<std::string>(user().ToJson()));
}

TEST_F(PlayerStartupTest, StoredRecordIsLoadedIntoTheSharedInstance) {
    // The record leaves out progressMarker on purpose, to show that a missing field is filled in
    // without complaint.
    engine::Preferences::Shared().SetString(
        KEY, R"({"formatVersion":1,"language":"sv","uniform":2,"sessions":4,"gameStarts":7,"musicActive":false,"sfxActive":true,)"
             R"("collections":[{"id":"op","upgradeLevel":1,"collectedItems":["mask"]}]})");
    Start();
    EXPECT_TRUE(log.Contains(R"([InitUserCommand] userDataString={"formatVersion":1,"language":"sv")"));
    // A record that loads well is not written back by this step; the later save belongs to the
    // language step.
    EXPECT_FALSE(UserStepLogged("[StorageService::Save]"));
    EXPECT_EQ(user().language, std::optional<std::string>("sv"));
    EXPECT_EQ(user().sessions, 4);  // a loaded player keeps its counters
    EXPECT_FALSE(user().musicActive);
    EXPECT_EQ(user().GetCollectionUpgradeLevel("op"), 1);
    EXPECT_TRUE(user().progressMarker.empty());  // absent key: construction default
    // The stored uniform 2 must also reach Localization, not just the player state.
    EXPECT_EQ(context->injector().Get<Localization>().uniformId, CharacterUniformId::Uniform2);
}

TEST_F(PlayerStartupTest, InitUserRunsAgainOnASecondDispatch) {
    Start();
    // Drops the lines of the first run, so the count of 1 below belongs to the second dispatch
    // alone. By then a record is stored, which is why a load line is expected.
    log.Clear();
    context->dispatcher().Dispatch(EventId::INIT_USER);
    EXPECT_EQ(log.Count("[InitUserCommand] Initializing user"), 1);
    EXPECT_TRUE(log.Contains("[StorageService::Load] Loading data for key = BRX_user_state"));
}

TEST_F(PlayerStartupTest, SaveWritesTheWholeRecordAndFlushesAtOnce) {
    Start();
    user().AddItemToCollection("mask", "op");
    user().language = "de";
    context->dispatcher().Dispatch(EventId::SAVE_USER_STATE);
    EXPECT_EQ(OnDisk(), std::optional<std::string>(user().ToJson()));
    // The comparison above would also hold if ToJson() itself dropped the item, so the text is
    // searched for it separately.
    EXPECT_NE(OnDisk()->find(R"("collectedItems":["mask"])"), std::string::npos);
}

TEST_F(PlayerStartupTest, ResetForgetsProgressKeepsLanguageAndAudioAndSaves) {
    Start();
    // The same reference is read again after the reset, so the reset has to change the shared
    // instance in place; replacing it would leave other holders with the old state.
    UserState& u = user();
    u.language = "fr";
    u.uniform = CharacterUniformId::Uniform3;
    u.musicActive = false;
    u.sfxActive = false;
    u.AddItemToCollection("mask", "op");
    u.AddProgressMarker("tuth0f");
    context->dispatcher().Dispatch(EventId::RESET_USER);
    EXPECT_TRUE(u.collections.empty());
    EXPECT_TRUE(u.progressMarker.empty());
    EXPECT_EQ(u.language, std::optional<std::string>("fr"));
    EXPECT_FALSE(u.musicActive);
    EXPECT_FALSE(u.sfxActive);
    // The uniform survives together with the language: 3 is still there, while both lists are
    // empty.
    EXPECT_EQ(OnDisk(), std::optional<std::string>(
                            R"({"formatVersion":1,"language":"fr","uniform":3,"sessions":0,"gameStarts":0,"musicActive":false,"sfxActive":false,"collections":[],"progressMarker":[]})"));
}

TEST_F(PlayerStartupTest, PopupHookDispatchesEveryChangeAlsoAtZero) {
    Start();
    int seen = 0;
    context->dispatcher().AddListener(EventId::UI_POPUP_STATUS_CHANGED, [&] { ++seen; }).Release();
    UIState& ui = context->injector().Get<UIState>();
    // No popup is active yet, so the count stays at 0 instead of going negative, and the event is
    // dispatched all the same.
    ui.RemoveActivePopup();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(log.Contains("[UIState::RemoveActivePopup] Removed active popup amountActivePopups=0"));
    ui.AddActivePopup();
    EXPECT_TRUE(ui.popupActive());
    EXPECT_TRUE(log.Contains("[UIState::AddActivePopup] Added active popup amountActivePopups=1"));
    EXPECT_EQ(seen, 2);
}

TEST_F(PlayerStartupTest, StorageKeysFollowTheirPattern) {
    // Works without a context, directly on the shared preferences that the fixture opened.
    StorageService storage;
    EXPECT_EQ(storage.IdToKey("user_state"), "BRX_user_state");
    // A key that was never saved gives no value, which callers can tell from a stored empty text.
    EXPECT_EQ(storage.Load("nothing"), std::nullopt);
    storage.Save("x", "1");
    EXPECT_EQ(storage.Load("x"), std::optional<std::string>("1"));
    EXPECT_EQ(engine::Preferences::Shared().GetString("BRX_x"), "1");
}

TEST_F(PlayerStartupTest, AnUnreadableRecordIsKeptBesideTheFreshOne) {
    struct Case { const char* name; std::string text; const char* reason; };
    // Each text fails for one reason. The first is valid JSON but an array, the second nests
    // 100000 deep against a limit of 8, and the third is well formed but has 15 bytes of JSON
    // around MAX_TEXT_BYTES characters, so it is over the limit whatever that constant is.
    const Case cases[] = {
        {"not an object", R"([{"language":"sv"}])", "the player state is not a JSON object"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 8 levels"},
        {"oversized", "{\"language\":\"" + std::string(UserState::MAX_TEXT_BYTES, 'x') + "\"}", "longer than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Clears the copy kept by the previous case as well; otherwise the next one would be
        // numbered 2 and the checks for ".unreadable.1" would look at the wrong text.
        engine::Preferences::Shared().DeleteAll();
        engine::Preferences::Shared().SetString(KEY, c.text);
        Start();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(log.Contains("[InitUserCommand] Kept the unreadable player state under the key BRX_user_state.unreadable.1"));
        EXPECT_EQ(engine::Preferences::Shared().GetString("BRX_user_state.unreadable.1"), c.text);
        auto disk = nlohmann::json::parse(folder.Read(engine::Preferences::FILE_NAME));
        EXPECT_EQ(disk["BRX_user_state.unreadable.1"], c.text);
        EXPECT_EQ(OnDisk(), std::optional<std::string>(user().ToJson()));
        EXPECT_EQ(user().sessions, 0);
        context.reset();
    }
}

TEST_F(PlayerStartupTest, ARecordWithOneBadFieldKeepsEveryOtherFieldAndTheTextAside) {
    // Only sessions is bad: "3" is a string where a number is required, and it is not converted.
    const std::string stored = R"({"formatVersion":1,"language":"sv","uniform":2,"sessions":"3","gameStarts":5,"musicActive":false,)"
                               R"("collections":[{"id":"op","upgradeLevel":2,"collectedItems":["mask"]}],"progressMarker":["tuth0f"]})";
    engine::Preferences::Shared().SetString(KEY, stored);
    Start();
    // One bad field is not an error, unlike a text that cannot be read at all.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    EXPECT_TRUE(UserStepLogged("[UserState::FromJson] The stored field sessions is not a whole number from 0 to 2147483647 (\"3\"); it keeps its default"));
    EXPECT_FALSE(UserStepLogged("[InitUserCommand] Creating new user"));
    // The default 0, not the 3 inside the string.
    EXPECT_EQ(user().sessions, 0);
    EXPECT_EQ(user().language, std::optional<std::string>("sv"));
    EXPECT_EQ(user().uniform, CharacterUniformId::Uniform2);
    EXPECT_FALSE(user().musicActive);
    EXPECT_EQ(user().GetCollectionUpgradeLevel("op"), 2);
    EXPECT_TRUE(user().HasProgressMarker("tuth0f"));
    EXPECT_TRUE(log.Contains("[InitUserCommand] 1 stored fields took their defaults; the stored text is kept under the key BRX_user_state.unreadable.1"));
    auto disk = nlohmann::json::parse(folder.Read(engine::Preferences::FILE_NAME));
    EXPECT_EQ(disk["BRX_user_state.unreadable.1"], stored);
    EXPECT_EQ(OnDisk(), std::optional<std::string>(user().ToJson()));
}

TEST_F(PlayerStartupTest, LaterUnreadableRecordsKeepTheEarlierOnes) {
    for (int i = 1; i <= StorageService::KEPT_UNREADABLE_MAX + 1; ++i) {
        // Every start leaves a readable record behind, so the key has to be spoiled again in each
        // round. The number in the text shows later which round a kept copy came from.
        engine::Preferences::Shared().SetString(KEY, "{torn " + std::to_string(i));
        Start();
        context.reset();
    }
    auto disk = nlohmann::json::parse(folder.Read(engine::Preferences::FILE_NAME));
    EXPECT_FALSE(disk.contains("BRX_user_state.unreadable.1"));  // only the newest few stay
    // Numbers are not reused or shifted: text i stays under key i, and with one round more than
    // the limit only copy 1 has been dropped.
    for (int i = 2; i <= StorageService::KEPT_UNREADABLE_MAX + 1; ++i)
        EXPECT_EQ(disk["BRX_user_state.unreadable." + std::to_string(i)], "{torn " + std::to_string(i));
}

TEST_F(PlayerStartupTest, AStoredLanguageOrUniformTheGameDoesNotKnowIsLoggedOnce) {
    struct Case { const char* name; std::string language; int64_t uniform; const char* logged; };
    // Language codes are matched by exact case, so "EN" is unknown although "en" is known. The
    // megabyte case expects a shortened value with its size, 1 << 20 = 1048576 bytes, so a huge
    // stored text cannot flood the log. The uniforms lie on both sides of the known range, the
    // larger being the top of a signed 32-bit integer.
    const Case cases[] = {
        {"unknown code", "xx", 1, "[InitLanguagesCommand] The stored language 'xx' is not one of the game's; the texts are shown in 'en'"},
        {"upper case", "EN", 1, "The stored language 'EN' is not one of the game's"},
        {"a megabyte", std::string(1 << 20, 'q'), 1, "The stored language 'qqqqqqqqqqqqqqqq... (1048576 bytes)' is not one of the game's"},
        {"negative uniform", "en", -1, "[InitUserCommand] The stored uniform -1 is not a uniform of the game"},
        {"largest uniform", "en", 2147483647, "[InitUserCommand] The stored uniform 2147483647 is not a uniform of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Holds just the two fields under test; the others are absent and take their defaults
        // silently, so they add no line to the counts below.
        nlohmann::json record = {{"language", c.language}, {"uniform", c.uniform}};
        engine::Preferences::Shared().SetString(KEY, record.dump());
        Start();
        EXPECT_EQ(log.Count(c.logged), 1);
        // Counts the opening words shared by all these messages, so a second complaint in
        // different wording, such as one about a bad field, would also be noticed.
        EXPECT_EQ(log.Count("The stored"), 1);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
        context.reset();
    }
}

}  // namespace
