#pragma once
// Small builders for interface elements in content code: rectangles, pictures, labels and
// buttons in canvas units.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace content {

class LayoutNode;

// The friendly palette of the front end.
namespace palette {
constexpr engine::Color OUTLINE = engine::Color::FromHex(0x4A3A33);
constexpr engine::Color CORAL = engine::Color::FromHex(0xF2685B);
constexpr engine::Color MINT_DARK = engine::Color::FromHex(0x3FA88C);
constexpr engine::Color SUN = engine::Color::FromHex(0xFFD166);
constexpr engine::Color CREAM = engine::Color::FromHex(0xFFF8EC);
}  // namespace palette

// A child with a rectangle anchored at `anchor` of its parent, placed by its `pivot`.
engine::Object* UiRect(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 at, engine::Vec2 size);
// A child placed by the layout object `rect`: "anchor" and "pivot" (both default to the centre),
// "at" (default [0, 0]) and "size" (required), all in canvas units; with "anchorMax" the
// rectangle stretches from "anchor" to it and "sizeDelta" (required, may be negative) adds to
// the stretch instead of "size".
engine::Object* UiRect(engine::Object* parent, const std::string& name, const LayoutNode& rect);
// A child stretched over its parent, inset by `margin`.
engine::Object* UiStretch(engine::Object* parent, const std::string& name, float margin = 0);
// A picture from data/art/ filling the object's rectangle.
engine::Image* UiPicture(engine::Object* object, const std::string& art, bool preserveAspect = true);
// The layout's "picture" (required) filling the object's rectangle, in proportion unless
// "preserveAspect" is false.
engine::Image* UiPicture(engine::Object* object, const LayoutNode& look);
// A child placed by the layout object `look` that shows its picture: UiRect, then UiPicture.
engine::Object* UiPictureRect(engine::Object* parent, const std::string& name, const LayoutNode& look);
// The layout's "fontSize" (required) of a label, in canvas units.
float UiFontSize(const LayoutNode& look);
// A label child stretched over `parent`.
engine::Label* UiText(engine::Object* parent, const std::string& name, const std::string& text, float size, engine::Color colour);
// A label child that shows the localized text `textID`.
engine::Label* UiLocalizedText(engine::Object* parent, const std::string& name, const std::string& textID, float size, engine::Color colour);
// Makes `object` a button that runs `onClick`.
engine::Button* UiButton(engine::Object* object, std::function<void()> onClick);

}  // namespace content
