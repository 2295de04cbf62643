#include "game/core/BindServices.h"

#include "engine/core/Log.h"
#include "game/core/ConfigService.h"
#include "game/core/Singleton.h"
#include "game/core/StorageService.h"
#include "game/ui/BackButtonService.h"

void BindServices::Execute() {
    engine::Log::Info("[BindServices::Execute] Binding services");
    injector.BindSingleton<StorageService>();
    injector.BindSingleton<ConfigService>();
    // Next: the process-wide AudioService after its set-up (its object "Audio Service").
    BackButtonService& backButtonService = Singleton::Get<BackButtonService>();
    backButtonService.Setup();
    injector.BindReference(backButtonService);
}
