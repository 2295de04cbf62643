/*
 * Scales the cloud between two sizes with one tween that Show and Hide run in opposite directions.
 */
#include "game/missions/locations/ActionCloudAnimationView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void ActionCloudAnimationView::Show() { Run(HIDDEN_SCALE, 1.0f, false); }

void ActionCloudAnimationView::Hide() { Run(1.0f, HIDDEN_SCALE, true); }

void ActionCloudAnimationView::Run(float from, float to, bool hideAtEnd) {
    // An earlier tween would go on scaling the same object against the new one.
    _tween.Kill();
    engine::Object* cloud = container.Get();
    if (!cloud) return;
    cloud->transform.SetLocalScale({from, from, 1});
    cloud->SetActive(true);
    _tween = engine::Tweens::Scale(cloud, to, ANIMATION_DURATION).SetEase(hideAtEnd ? engine::Ease::InBack : engine::Ease::OutBack);
    // The object is looked up again at the end, as it may be gone by then.
    if (hideAtEnd)
        _tween.OnComplete([ref = engine::Ref<engine::Object>(cloud)] {
            if (engine::Object* o = ref.Get()) o->SetActive(false);
        });
}
