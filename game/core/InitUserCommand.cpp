/*
 * Start-up step that brings the shared player record in line with storage and then passes its
 * sound switches and uniform on to the audio and localization objects. Execute tells three cases
 * apart: stored text is parsed and applied, absent text leads to CreateNewUser, and empty text
 * changes nothing. A parse that throws also ends in CreateNewUser.
 */
#include "game/core/InitUserCommand.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/AudioSwitches.h"
#include "game/core/Localization.h"
#include "game/core/StorageService.h"
#include "game/core/UserState.h"

InitUserCommand::InitUserCommand(mvc::Injector& injector)
    : userState(injector.Get<UserState>()),
      storageService(injector.Get<StorageService>()),
      localization(injector.Get<Localization>()),
      audioService(injector.Get<AudioSwitches>()) {}

void InitUserCommand::Execute() {
    engine::Log::Info("[InitUserCommand] Initializing user");
    std::optional<std::string> text = storageService.Load(UserState::STORAGE_ID);
    engine::Log::Info("[InitUserCommand] userDataString={0}", text.value_or(""));
    if (text && !text->empty()) {
        try {
            int faults = 0;
            // FromJson finishes before Update is called, so if it throws, the shared record is
            // still untouched.
            userState.Update(UserState::FromJson(*text, &faults));
            // The fields read were kept; the text as stored stays beside them for what was not.
            if (faults > 0) {
                std::string kept = storageService.KeepUnreadable(UserState::STORAGE_ID, *text);
                engine::Log::Warning("[InitUserCommand] {0} stored fields took their defaults; the stored text is kept under the key {1}", faults, kept);
            }
            // These read the record, not the text, so they must come after Update.
            audioService.SetMusicActive(userState.musicActive);
            audioService.SetEffectsActive(userState.sfxActive);
            localization.uniformId = userState.uniform;
            WarnAboutUnknownUniform();
        } catch (const std::exception& e) {
            engine::Log::Error("[InitUserCommand] Failed to parse userState ({0})", e.what());
            // Nothing is lost: the unreadable text stays beside the fresh record.
            std::string kept = storageService.KeepUnreadable(UserState::STORAGE_ID, *text);
            engine::Log::Warning("[InitUserCommand] Kept the unreadable player state under the key {0}", kept);
            // Must follow KeepUnreadable, since this overwrites the entry the text came from.
            storageService.Save(UserState::STORAGE_ID, "");
            CreateNewUser();
        }
    } else if (!text) {
        CreateNewUser();
    }
    // Stored empty text: the record keeps its defaults until the next save.
}

void InitUserCommand::WarnAboutUnknownUniform() const {
    int32_t uniform = static_cast<int32_t>(userState.uniform);
    // Both bounds are inclusive. A value outside them is only logged and stays in the record and
    // in localization.
    if (uniform < static_cast<int32_t>(CharacterUniformId::None) || uniform > static_cast<int32_t>(CharacterUniformId::Uniform3))
        engine::Log::Warning("[InitUserCommand] The stored uniform {0} is not a uniform of the game", uniform);
}

void InitUserCommand::CreateNewUser() {
    engine::Log::Info("[InitUserCommand] Creating new user");
    // Only these two counters are reset; other fields are saved as the record holds them.
    userState.sessions = 0;
    userState.gameStarts = 0;
    storageService.Save(UserState::STORAGE_ID, userState.ToJson());
}
