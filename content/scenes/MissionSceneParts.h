#pragma once
// The pieces the mission scenes are built from, shared by the scene builders and the builders of
// the destinations' actions: pictures, people on the body rigs, camera nodes, the paramedics and
// the action cloud, each read from a scene layout node.

#include <stdexcept>
#include <string>

#include "content/layout/SceneLayout.h"
#include "engine/core/Math.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
class ActionCloudAnimationView;
class CameraNode;
class ParamedicAnimationView;

namespace content {

void ReportUnknownName(const LayoutNode& node, const char* field, const std::string& text);

// An enumeration value named by a field; a bad name is reported with the file, the object path
// and the field, and the fallback is used.
template <class E> E EnumField(const LayoutNode& node, const char* field, E fallback) {
    std::string text = node.String(field, EnumName(fallback));
    try {
        return EnumExtensions::ToEnum<E>(text);
    } catch (const std::invalid_argument&) {
        ReportUnknownName(node, field, text);
        return fallback;
    }
}

// A picture drawn at `size` world units (its width decides the scale).
engine::SpriteRenderer* Picture(engine::Object* object, const std::string& art, engine::Vec2 size, const std::string& layer, int order);
// A child with a picture: "art", "at", "size", and optionally "layer" and "order".
engine::Object* PictureChild(engine::Object* parent, const std::string& name, const LayoutNode& look, const std::string& layer, int order);
CameraNode* Node(engine::Object* parent, const std::string& name, const LayoutNode& look);
// A person on a staff body rig: "rig", "skins" (applied together), "at" (the feet, local to
// `parent`), "scale", "mirror" (drawn facing right), "animation" (looping) and "order".
engine::SkeletonAnimation* Person(engine::Object* parent, const std::string& name, const LayoutNode& look);
// The puff of the action cloud ("art", "at", "size", "dust", "stars").
ActionCloudAnimationView* ActionCloud(engine::Object* piece, const LayoutNode& look);
// The paramedics who run out from the vehicle ("look" of the person, "start" and "end").
ParamedicAnimationView* Paramedics(engine::Object* piece, const LayoutNode& medics);

}  // namespace content
