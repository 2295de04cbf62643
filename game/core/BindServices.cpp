#include "game/core/BindServices.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/ConfigService.h"
#include "game/core/StorageService.h"
#include "game/ui/BackButtonService.h"

void BindServices::Execute() {
    engine::Log::Info("[BindServices::Execute] Binding services");
    injector.BindSingleton<StorageService>();
    injector.BindSingleton<ConfigService>();
    injector.BindSingleton<AudioService>();
    injector.Get<AudioService>().Setup();
    injector.BindSingleton<BackButtonService>();
    injector.Get<BackButtonService>().Setup();
}
