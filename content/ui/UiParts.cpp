/*
 * Gives content code short calls for making interface objects. Each builder creates a child or
 * adds one component, and the larger ones are made from the smaller: the layout forms read their
 * values and call the plain forms. Nothing is cached or shared between calls, and the returned
 * pointer lets the caller adjust the result.
 */
#include "content/ui/UiParts.h"

#include "content/layout/SceneLayout.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/language/LocalizedTextHelper.h"

namespace content {

// The anchor is a single point here, so `size` is the full size. With anchor and pivot at the
// centre, x = -260 and a width of 150 cover -335 to -185 from the parent's centre.
engine::Object* UiRect(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 at, engine::Vec2 size) {
    engine::Object* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchor(anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return o;
}

engine::Object* UiRect(engine::Object* parent, const std::string& name, const LayoutNode& rect) {
    const engine::Vec2 centre{0.5f, 0.5f};
    const engine::Vec2 anchor = rect.Vec2("anchor", centre);
    // A stretched rectangle's "sizeDelta" adds to the stretch, and may be negative.
    const bool stretched = rect.Has("anchorMax");
    const engine::Vec2 size = stretched ? rect.RequiredVec2("sizeDelta", {0, 0}) : rect.RequiredVec2("size", {0, 0});
    engine::Object* o = UiRect(parent, name, anchor, rect.Vec2("pivot", centre), rect.Vec2("at", {0, 0}), size);
    // Without "anchorMax" this falls back to "anchor", so the rectangle stays tied to one point.
    // With anchors [0, 0] and [1, 1] and a "sizeDelta" of [-40, -40], a 1000 by 600 parent gives
    // 960 by 560.
    o->GetComponent<engine::RectTransform>()->anchorMax = rect.Vec2("anchorMax", anchor);
    return o;
}

engine::Object* UiStretch(engine::Object* parent, const std::string& name, float margin) {
    engine::Object* o = parent->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Stretch(margin);
    return o;
}

engine::Image* UiPicture(engine::Object* object, const std::string& art, bool preserveAspect) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::FromPath(art);
    image->preserveAspect = preserveAspect;
    return image;
}

engine::Image* UiPicture(engine::Object* object, const LayoutNode& look) {
    return UiPicture(object, look.RequiredString("picture", ""), look.Bool("preserveAspect", true));
}

engine::Object* UiPictureRect(engine::Object* parent, const std::string& name, const LayoutNode& look) {
    engine::Object* o = UiRect(parent, name, look);
    UiPicture(o, look);
    return o;
}

float UiFontSize(const LayoutNode& look) { return look.RequiredFloat("fontSize", 40); }

engine::Label* UiText(engine::Object* parent, const std::string& name, const std::string& text, float size, engine::Color colour) {
    engine::Object* o = UiStretch(parent, name);
    auto* label = o->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    return label;
}

engine::Label* UiLocalizedText(engine::Object* parent, const std::string& name, const std::string& textID, float size, engine::Color colour) {
    engine::Label* label = UiText(parent, name, "", size, colour);
    // The label starts with empty text, and the text ID goes to a helper on the same object as the
    // label.
    label->object()->AddComponent<QuillmossUtils::LocalizedTextHelper>()->textID = textID;
    return label;
}

// The connection is released, so it is not cut when the temporary handle goes away. An `onClick`
// that captures something shorter-lived than the button must therefore check it first, for example
// through a Ref.
engine::Button* UiButton(engine::Object* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Connect(std::move(onClick)).Release();  // wiring for the button's life
    return button;
}

}  // namespace content
