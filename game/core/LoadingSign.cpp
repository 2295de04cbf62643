#include "game/core/LoadingSign.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void LoadingSign::OnEnable() {
    _spin = engine::Tweens::LocalRotate(object(), _rotationEndValue, 2.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
    engine::Log::Info("[LoadingSign] Loading....");
}

void LoadingSign::OnDisable() {
    // A deactivated sign stops turning; the next enable starts a new turn.
    _spin.Kill(false);
}
