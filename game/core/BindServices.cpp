#include "game/core/BindServices.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/ConfigService.h"
#include "game/core/Singleton.h"
#include "game/core/StorageService.h"
#include "game/ui/BackButtonService.h"

void BindServices::Execute() {
    engine::Log::Info("[BindServices::Execute] Binding services");
    injector.BindSingleton<StorageService>();
    injector.BindSingleton<ConfigService>();
    AudioService& audioService = Singleton::Get<AudioService>();
    audioService.Setup();
    injector.BindReference(audioService);
    BackButtonService& backButtonService = Singleton::Get<BackButtonService>();
    backButtonService.Setup();
    injector.BindReference(backButtonService);
}
