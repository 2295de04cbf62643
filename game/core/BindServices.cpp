#include "game/core/BindServices.h"

#include "engine/core/Log.h"
#include "game/core/ConfigService.h"
#include "game/core/StorageService.h"

void BindServices::Execute() {
    engine::Log::Info("[BindServices::Execute] Binding services");
    injector.BindSingleton<StorageService>();
    injector.BindSingleton<ConfigService>();
    // Next, in this order: the process-wide AudioService after its set-up (its object "Audio
    // Service"), then the process-wide BackButtonService after its set-up ("Back Button Service").
}
