#include "content/scenes/HouseHiddenObjects.h"

#include <exception>
#include <string>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/ItemPrefabs.h"
#include "content/prefabs/StaffCharacterPrefab.h"
#include "content/ui/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "game/audio/AudioLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioService.h"
#include "game/core/EnumExtensions.h"
#include "game/hiddenobjects/askers/CharacterItemAskerController.h"
#include "game/hiddenobjects/askers/GhostItemAskerController.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/search/HiddenObjectRoomController.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "game/hiddenobjects/items/ItemUIView.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/characters/IdleCharacterController.h"
#include "game/ui/TouchTrigger.h"
#include "mvc/Context.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* LAYOUT = "05_House_HiddenObjects";
// The sparkle of a find, under data/audio/.
constexpr const char* FOUND_CLIP = "item_found";

// The search's look where its layout leaves a field out: these numbers stand here alone.
struct HiddenObjectsDefaults {
    float touchPadding = 0.25f;  // round a hiding place's item, for the finger
    float placeDepth = -0.6f;
    float closetDepth = -0.5f;
    // A cupboard's picture: its height and its box's height in pixels, the box as high as
    // `boxScale` items, and the floor inside above the picture's bottom in units.
    float closetPictureHeight = 300, closetBoxHeight = 270, closetBoxScale = 1.3f, closetFloorLift = 0.12f;
    float itemScale = 0.9f;    // the item in an asker's hand
    float bubbleWidth = 2.4f;  // the speech bubble, in units
    Vec3 staffItemHolder{-1.15f, 1.3f, -0.3f}, staffBubble{-1.7f, 4.3f, -0.4f};
    float ghostScale = 0.85f;
    Vec2 ghostTouchSize{2.0f, 2.3f};
    Vec3 ghostItemHolder{-1.1f, 0.9f, -0.3f}, ghostBubble{-1.9f, 3.2f, -0.4f};
    Vec2 displayPictureSize{190, 190};
};
constexpr HiddenObjectsDefaults DEFAULTS;

engine::SpriteRenderer* Picture(Object* o, const std::string& picture, float pixelsPerUnit, const std::string& layer, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(picture, pixelsPerUnit);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

// A hiding place standing on `position` (its surface), with the tap area over the item it takes.
HiddenObjectLocation* BuildPlace(Object* parent, const std::string& name, Vec3 position, HiddenObjectSizeId size, const LayoutNode& look) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(position);
    auto* place = o->AddComponent<HiddenObjectLocation>();
    place->size = size;
    float side = ItemWorldSize(size) + look.Float("touchPadding", DEFAULTS.touchPadding);
    Object* touch = o->CreateChild("Touch");
    touch->transform.SetLocalPosition({0, 0, -0.3f});
    auto* box = touch->AddComponent<engine::BoxCollider2D>();
    box->SetSize({side, side});
    box->SetOffset({0, side * 0.5f});
    touch->AddComponent<TouchTrigger>()->onTouched.Connect([ref = engine::Ref<HiddenObjectLocation>(place)] {
        HiddenObjectLocation* p = ref.Get();
        if (!p) return;
        HiddenObjectItem* item = p->item.Get();
        p->OnTouched();
        // The find: the item jumps and a sparkle sounds.
        if (item && !p->touchIsActive()) {
            engine::Tweens::PunchScale(item->object(), {0.35f, 0.35f, 0}, 0.6f, 6, 0.5f);
            if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayClip(engine::AudioClip::Load(FOUND_CLIP), AudioLibrary::PLAYBACK_VOLUME);
        }
    }).Release();
    place->touchTrigger = touch;
    place->SetTouchActive(false);
    return place;
}

// A cupboard standing on `surface`, with a hiding place inside that shows only while it is open.
void BuildCloset(Object* room, const std::string& name, const std::string& placeName, Vec2 surface, HiddenObjectSizeId size,
                 const LayoutNode& look, const LayoutNode& placeLook) {
    float ppu = look.Float("boxHeight", DEFAULTS.closetBoxHeight) / (ItemWorldSize(size) * look.Float("boxScale", DEFAULTS.closetBoxScale));
    float height = look.Float("pictureHeight", DEFAULTS.closetPictureHeight) / ppu;
    Object* o = room->CreateChild(name);
    o->transform.SetLocalPosition({surface.x, surface.y + height * 0.5f, look.Float("depth", DEFAULTS.closetDepth)});
    Object* closed = o->CreateChild("Closed");
    Picture(closed, look.RequiredString("closed", ""), ppu, "Default", 1);
    Object* open = o->CreateChild("Open");
    Picture(open, look.RequiredString("open", ""), ppu, "Default", 0);
    // The box's front, without the open door beside it: 240 of the picture's 400 pixels.
    o->AddComponent<engine::BoxCollider2D>()->SetSize({240 / ppu, height});
    auto* closet = o->AddComponent<HiddenObjectLocationContainer>();
    closet->closedDecoration = closed;
    closet->openDecoration = open;
    Vec3 inside{0, -height * 0.5f + look.Float("floorLift", DEFAULTS.closetFloorLift), -0.1f};
    closet->hiddenObjectLocation = BuildPlace(o, placeName, inside, size, placeLook);
    closet->SetState(HiddenObjectLocationContainer::State::Active);
    o->AddComponent<TouchTrigger>()->onTouched.Connect([ref = engine::Ref<HiddenObjectLocationContainer>(closet)] {
        if (HiddenObjectLocationContainer* c = ref.Get()) c->OnTouch();
    }).Release();
}

// Where an asker holds the item (`hand`) and its speech bubble above (`bubbleAt`), hidden, with
// a picture of the item inside.
void AddHandAndBubble(ItemAskerController* asker, Vec3 hand, Vec3 bubbleAt, const LayoutNode& look) {
    Object* holder = asker->object()->CreateChild("ItemHolder");
    holder->transform.SetLocalPosition(hand);
    float itemScale = look.Float("itemScale", DEFAULTS.itemScale);
    holder->transform.SetLocalScale({itemScale, itemScale, 1});
    Object* bubble = asker->object()->CreateChild("SpeechBubble");
    bubble->transform.SetLocalPosition(bubbleAt);
    Picture(bubble, "house/speech_bubble", 320 / look.Float("bubbleWidth", DEFAULTS.bubbleWidth), "Overlay", 90);
    Object* bubbleItem = bubble->CreateChild("BubbleItem");
    bubbleItem->transform.SetLocalPosition({0, 0.2f, -0.05f});
    auto* picture = bubbleItem->AddComponent<engine::SpriteRenderer>();
    picture->sortingLayerName = "Overlay";
    picture->sortingOrder = 91;
    bubble->SetActive(false);
    asker->itemContainer = holder;
    asker->askForItemContainer = bubble;
    asker->bubbleItem = picture;
    asker->bubbleItemSize = look.Float("bubbleItemSize", asker->bubbleItemSize);
}

// The room's staff character; unless `asks` is false it asks for the room's items, holding the
// asked item in front of it and asking with a bubble that shows the item too.
CharacterItemAskerController* BuildStaff(Object* room, const std::string& roomId, const LayoutNode& entry, const LayoutNode& look, bool asks) {
    // For taps the character stands in front of the closets (z -0.5) and behind the hiding
    // places' tap areas (z -0.9), so that a tap on its head never opens a cupboard behind it.
    Vec3 origin = room->transform.position();
    auto world = [origin](Vec2 local) { return Vec3{origin.x + local.x, origin.y + local.y, -0.7f}; };
    StaffCharacterDef def;
    def.roomId = roomId;
    def.position = world(entry.RequiredVec2("position", {0, -4.1f}));
    for (const LayoutNode& point : entry.List("wayPoints")) def.wayPoints.push_back(world(point.RequiredVec2("at", {0, -4.1f})));
    Object* staff = BuildStaffCharacter(*room, def);
    if (!asks) return nullptr;

    auto* asker = staff->AddComponent<CharacterItemAskerController>();
    AddHandAndBubble(asker, look.Vec3("itemHolder", DEFAULTS.staffItemHolder), look.Vec3("bubble", DEFAULTS.staffBubble), look);
    asker->spineCharacterController = staff->GetComponent<CharacterSpineController>();
    asker->idleCharacterController = staff->GetComponent<IdleCharacterController>();
    staff->GetComponent<TouchTrigger>()->onTouched.Connect([ref = engine::Ref<CharacterItemAskerController>(asker)] {
        if (CharacterItemAskerController* a = ref.Get()) a->OnClick();
    }).Release();
    return asker;
}

// The room's ghost: it hovers over `position`, flies between its nodes and asks with a bubble.
GhostItemAskerController* BuildGhost(Object* room, const std::string& roomId, const LayoutNode& entry, const LayoutNode& look) {
    Object* home = room->CreateChild("GhostHome_" + roomId);
    // Behind the hiding places and closets for taps (its picture is drawn over them), so that a
    // ghost floating by never hides a place from the finger.
    home->transform.SetLocalPosition(Vec3(entry.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.3f});
    Object* ghost = home->CreateChild("Ghost_" + roomId);
    float scale = entry.Float("scale", DEFAULTS.ghostScale);
    Object* skeleton = ghost->CreateChild("Skeleton");
    skeleton->transform.SetLocalScale({scale, scale, 1});
    auto* spine = skeleton->AddComponent<engine::SkeletonAnimation>(entry.String("rig", "rigs/ghost"));
    skeleton->AddComponent<engine::SkeletonRenderer>()->sortingLayerName = "Characters";

    Vec2 size = entry.Vec2("touchSize", DEFAULTS.ghostTouchSize);
    auto* box = ghost->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset({0, size.y * 0.5f});

    auto* asker = ghost->AddComponent<GhostItemAskerController>();
    AddHandAndBubble(asker, entry.Vec3("itemHolder", DEFAULTS.ghostItemHolder), entry.Vec3("bubble", DEFAULTS.ghostBubble), look);
    asker->characterContainer = ghost;
    asker->spine = spine;
    int n = 0;
    for (const LayoutNode& node : entry.List("nodes")) {
        Object* point = room->CreateChild("Ghost_" + roomId + "_Point" + std::to_string(++n));
        point->transform.SetLocalPosition(node.RequiredVec2("at", {0, 0}));
        asker->movementNodes.push_back(point->AddComponent<CharacterMovementPosition>());
    }
    ghost->AddComponent<TouchTrigger>()->onTouched.Connect([ref = engine::Ref<GhostItemAskerController>(asker)] {
        if (GhostItemAskerController* a = ref.Get()) a->OnClick();
    }).Release();
    return asker;
}

// The item display at the top of the screen: a round badge with the item's picture. It lets taps
// through to the room below.
void BuildItemDisplay(engine::Scene& scene, const LayoutNode& look) {
    Object* canvas = scene.CreateRoot("ItemCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 11;
    Object* display = UiRect(canvas, "ItemDisplay", look.Vec2("anchor", {0.5f, 1}), look.Vec2("pivot", {0.5f, 1}), look.Vec2("at", {0, -16}),
                             look.RequiredVec2("size", {260, 260}));
    Object* content = UiStretch(display, "Content");
    UiPicture(content, look.RequiredString("picture", ""))->raycastTarget = false;
    Object* picture = UiRect(content, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, look.Vec2("pictureSize", DEFAULTS.displayPictureSize));
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* view = display->AddComponent<ItemUIView>();
    view->content = content;
    view->image = image;
}

}  // namespace

void BuildHouseHiddenObjects(engine::Scene& scene, Object* floors, const std::function<HiddenObjectView*(engine::Object*)>& makeView,
                             bool builtRoomsOnly) {
    SceneLayout layoutFile = SceneLayout::Load(LAYOUT);
    LayoutNode layout = layoutFile.Root();
    LayoutNode placeLook = layout.Child("place"), closetLook = layout.Child("closet"), staffLook = layout.Child("staff");
    float depth = placeLook.Float("depth", DEFAULTS.placeDepth);

    for (const LayoutNode& entry : layout.RequiredList("rooms")) {
        std::string id = entry.RequiredString("id", "");
        Object* room = floors ? floors->FindChild(id) : nullptr;
        if (!room && builtRoomsOnly) continue;
        if (!room) {
            engine::Log::Error("[HouseHiddenObjects] {0}: {1}.id: no room '{2}' in the house", layoutFile.file(), entry.path(), id);
            continue;
        }
        room->tag = "Room";
        int placeCount = 0, closetCount = 0;
        for (const LayoutNode& spot : entry.List("places")) {
            HiddenObjectSizeId size;
            try {
                size = EnumExtensions::ToEnum<HiddenObjectSizeId>(spot.RequiredString("size", "Small"));
            } catch (const std::exception&) {
                engine::Log::Error("[HouseHiddenObjects] {0}: {1}.size: unknown size", layoutFile.file(), spot.path());
                continue;
            }
            Vec2 at = spot.RequiredVec2("position", {0, 0});
            std::string placeName = "Place_" + id + "_" + std::to_string(++placeCount);
            if (spot.Bool("closet", false))
                BuildCloset(room, "Closet_" + id + "_" + std::to_string(++closetCount), placeName, at, size, closetLook, placeLook);
            else
                BuildPlace(room, placeName, {at.x, at.y, depth}, size, placeLook);
        }
        // A room with a ghost has the ghost ask for its items; its staff only idles.
        const bool ghost = entry.Child("ghost").IsObject();
        ItemAskerController* asker = BuildStaff(room, id, entry.Child("staff"), staffLook, !ghost);
        if (ghost) asker = BuildGhost(room, id, entry.Child("ghost"), staffLook);
        // Added last: the controller gathers the places built above when it is created.
        room->AddComponent<HiddenObjectRoomController>()->itemAsker = asker;
    }

    Object* views = scene.CreateRoot("HiddenObjects");
    if (makeView)
        makeView(views);
    else
        views->AddComponent<HiddenObjectView>();
    BuildItemDisplay(scene, layout.Child("itemDisplay"));
}

}  // namespace content
