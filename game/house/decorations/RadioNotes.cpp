/*
 * Each call builds its own note, which rises while it fades, and gives the radio a short punch, so
 * notes of quick touches can overlap.
 */
#include "game/house/decorations/RadioNotes.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void RadioNotes::Play() {
    engine::Object* note = object()->CreateChild("Note");
    note->transform.SetLocalPosition({0.3f, 0.4f, -0.1f});
    auto* sr = note->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(notePicture);
    sr->sortingLayerName = "Effects";
    engine::Tweens::LocalMove(note, {1.1f, 1.9f, -0.1f}, 1.0f).SetEase(engine::Ease::OutSine);
    engine::Tweens::To(sr, [sr] { return sr->GetAlpha(); }, [sr](float a) { sr->SetAlpha(a); }, 0.0f, 1.0f).SetEase(engine::Ease::InQuad);
    engine::Tweens::PunchScale(object(), {0.12f, 0.12f, 0}, 0.35f, 6, 0.6f);
    // The delay equals the length of the move and the fade; a shorter one would cut them off.
    engine::Destroy(note, 1.0f);
}
