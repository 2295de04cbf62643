#pragma once
// The game context started headless as the player's start-up does (configuration, player state,
// language), over the shipped data or a copy of it with some configuration files replaced; the
// item-set events are dispatched as the hidden-object search sends them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/GameContext.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"

struct ItemSetFixture : ::testing::Test {
    static constexpr const char* KEY = "BRX_user_state";
    static constexpr const char* SAVE_LINE = "[StorageService::Save] Saving data with key = BRX_user_state";

    ItemSetFixture() : shippedRoot(engine::Resources::DataRoot()) {
        engine::Platform::SetLanguageOverride("en");
        engine::Random::SeedShared(7);
        engine::Preferences::Shared().Open(prefs.path.string());
    }
    ~ItemSetFixture() override {
        context.reset();
        engine::Platform::SetLanguageOverride("");
        engine::Resources::SetDataRoot(shippedRoot);
        engine::Preferences::Shared().Open((prefs.path / "after").string());
    }

    // Replaces config/<name>.json for the next start; the other files stay the shipped ones.
    void Config(const std::string& name, const std::string& text) {
        if (!copied) {
            namespace fs = std::filesystem;
            for (const char* folder : {"config", "locale"})
                fs::copy(fs::path(shippedRoot) / folder, data.path / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            copied = true;
            engine::Resources::SetDataRoot(data.path.string());
        }
        data.Write("config/" + name + ".json", text);
    }
    // Stores a player record as a previous run would have left it.
    void StorePlayer(const UserState& user) {
        engine::Preferences::Shared().SetString(KEY, user.ToJson());
        engine::Preferences::Shared().Save();
    }
    void Start() { context = std::make_unique<GameContext>(nullptr); }
    // Quits and starts again over the same preferences folder.
    void Restart() {
        context.reset();
        engine::Preferences::Shared().Open(prefs.path.string());
        Start();
    }

    void Dispatch(EventId id) { context->dispatcher().Dispatch(id); }
    // The house opens: the items that can appear, then a first set.
    void OpenHouse() {
        Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
        Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    }
    // One search: the next item becomes current and is found.
    void FindNextItem() {
        Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
        Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    }

    HiddenObjects& objects() { return context->injector().Get<HiddenObjects>(); }
    UserState& user() { return context->injector().Get<UserState>(); }
    Configuration& config() { return context->injector().Get<Configuration>(); }
    // The stored player record as the preferences file on disk holds it.
    nlohmann::json StoredOnDisk() const {
        auto file = nlohmann::json::parse(prefs.Read(engine::Preferences::FILE_NAME));
        return nlohmann::json::parse(file.at(KEY).get<std::string>());
    }

    std::string shippedRoot;
    TempFolder prefs, data;
    bool copied = false;
    engine::LogCapture log;
    std::unique_ptr<GameContext> context;
};
