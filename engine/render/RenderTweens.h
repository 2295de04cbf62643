#pragma once
// Colour and opacity tweens of world renderers, in the style of Tweens.h. Each tween targets the
// renderer (it dies with it; Tweens::Kill(renderer) finds it). Colours tween per component.
//
//   Tweens::Fade(spriteRenderer, 0.0f, 0.5f).SetEase(Ease::Linear);
//   Tweens::Tint(piece->GetComponent<MeshRenderer>(), Color::FromHex(0xFF0000), 0.1f);

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class LineRenderer;
class MeshRenderer;
class SpriteRenderer;

namespace Tweens {

// Opacity (colour alpha) to `end` (0..1).
Tween Fade(SpriteRenderer* renderer, float end, float duration);
Tween Fade(MeshRenderer* renderer, float end, float duration);
Tween Fade(LineRenderer* renderer, float end, float duration);
// Colour, alpha included, to `end`.
Tween Tint(SpriteRenderer* renderer, Color end, float duration);
Tween Tint(MeshRenderer* renderer, Color end, float duration);
Tween Tint(LineRenderer* renderer, Color end, float duration);

// The general forms the shortcuts use: the colour or opacity behind a getter and setter of
// `target`.
Tween TintOf(const Trackable* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
Tween FadeOf(const Trackable* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

}  // namespace Tweens
}  // namespace engine
