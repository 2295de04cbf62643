/*
 * Turns the "decorations" list of a room's layout into objects under that room. Entries are read
 * one by one in file order: the kind picks a branch, the branch fills a definition from the
 * entry's fields, and a builder makes the object. Doors are also remembered while the list is
 * read, because a later toilet may sit inside one and because doors of a group are linked once the
 * list is finished. A rejected entry is dropped on its own and the rest of the list still builds.
 */
#include "content/prefabs/DecorationLayout.h"

#include <map>
#include <stdexcept>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/DecorationPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/house/decorations/DoorDecoration.h"

namespace content {

namespace {

// Returns void so that BuildEntry, itself void, can log and leave in one statement: `return
// Bad(...)`.
void Bad(const LayoutNode& node, const std::string& message) {
    engine::Log::Error("[DecorationLayout] {0}: {1}: {2}", node.file(), node.path(), message);
}

// An absent field counts as success and leaves `value` alone, so the caller must put the default
// there first. False means the name was unknown and has been logged. The assignment is not reached
// when ToEnum throws, so `value` keeps its default then too.
template <class E>
bool ReadEnum(const LayoutNode& node, const char* field, E& value) {
    if (!node.Has(field)) return true;
    const std::string text = node.String(field, "");
    try {
        value = EnumExtensions::ToEnum<E>(text);
        return true;
    } catch (const std::invalid_argument&) {
        Bad(node, std::string(field) + ": unknown name '" + text + "'");
        return false;
    }
}

// What the entries of one room share while they are built: the doors by index and by group.
struct RoomBuild {
    // References, not copies: the struct must not outlive the BuildRoomDecorations call that fills
    // it.
    engine::Object& room;
    const std::string& roomId;
    std::map<int, DoorDecoration*> doors;
    std::map<std::string, std::vector<DoorDecoration*>> groups;
};

void BuildEntry(RoomBuild& b, const LayoutNode& e) {
    const std::string kind = e.RequiredString("kind", "");
    const int index = e.Int("index", 0);
    const engine::Vec3 at = e.Vec3("at", {0, 0, 0});
    if (kind == "Boss") {
        BuildBoss(b.room, at, e.Bool("deskFront", true));
    } else if (kind == "Driver") {
        CharacterId driver = CharacterId::Achim;
        if (!ReadEnum(e, "driver", driver)) return;
        // The enum lookup accepts other characters too, so a known name still has to be one of the
        // two drivers. With no "driver" field the initial Achim passes.
        if (driver != CharacterId::Achim && driver != CharacterId::Abdul) return Bad(e, "driver: Achim or Abdul");
        BuildDriver(b.room, driver, at);
    } else if (kind == "Door") {
        DoorDef def{b.roomId, index, at, e.RequiredString("picture", "")};
        if (def.picture.empty()) return;
        if (!ReadEnum(e, "audioOpen", def.audioIdOpen) || !ReadEnum(e, "audioClose", def.audioIdClose)) return;
        DoorDecoration* door = BuildDoor(b.room, def);
        // A second door with the same index replaces the first here, so "insideDoor" finds the
        // later one, while both stay in their groups.
        b.doors[index] = door;
        if (e.Has("group")) b.groups[e.String("group", "")].push_back(door);
    } else if (kind == "Light") {
        LightDef def{b.roomId, index, at};
        def.glowSize = e.Float("glow", def.glowSize);
        BuildLight(b.room, def);
    } else if (kind == "Toilet") {
        engine::Object* parent = &b.room;
        if (e.Has("insideDoor")) {
            auto door = b.doors.find(e.Int("insideDoor", 0));
            // The map holds just the doors read so far, so a toilet has to come after its door in
            // the list. It is hung under the door's open picture, which lies at the door's centre,
            // and so "at" counts from there.
            if (door == b.doors.end() || !door->second->open) return Bad(e, "insideDoor: no door of that index listed before it");
            parent = door->second->open.Get();
        }
        BuildToilet(*parent, b.roomId, at);
    } else if (kind == "WaterTap") {
        BuildWatertap(b.room, b.roomId, at);
    } else if (kind == "RandomItem") {
        RandomItemDef def{b.roomId, index, at, e.Strings("pictures")};
        if (def.pictures.empty()) return Bad(e, "pictures: missing or empty");
        BuildRandomItem(b.room, def);
    } else if (kind == "Mouse") {
        BuildMouse(b.room, b.roomId, at);
    } else if (kind == "LiftingRamp") {
        BuildLiftingRamp(b.room, b.roomId, at);
    } else if (kind == "TruckDoor") {
        BuildTruckDoor(b.room, b.roomId, at);
    } else if (kind == "VehicleIdleTouch") {
        VehicleIdleTouchDef def;
        def.roomId = b.roomId;
        def.position = at;
        // Given in room coordinates like "at"; falling back to `at` makes the tap box centre on
        // the roof light itself.
        def.touchCentre = e.Vec3("touchCentre", at);
        def.touchSize = e.Vec2("touchSize", def.touchSize);
        def.activeDuration = e.Float("activeDuration", def.activeDuration);
        if (e.Has("sounds")) {
            // The list replaces the default sound instead of adding to it. An unknown name costs
            // that one sound, not the entry: two good names and one bad one leave two sounds.
            def.sounds.clear();
            for (const std::string& name : e.Strings("sounds")) {
                try {
                    def.sounds.push_back(EnumExtensions::ToEnum<AudioId>(name));
                } catch (const std::invalid_argument&) {
                    Bad(e, "sounds: unknown name '" + name + "'");
                }
            }
        }
        BuildVehicleIdleTouch(b.room, def);
    } else if (kind == "Buttons") {
        ButtonsDef def{b.roomId, index, at};
        def.columns = e.Int("columns", def.columns);
        def.rows = e.Int("rows", def.rows);
        def.spacing = e.Vec2("spacing", def.spacing);
        BuildButtons(b.room, def);
    } else if (kind == "Screens") {
        BuildScreens(b.room, b.roomId, index, at);
    } else if (kind == "DecorationCharacter") {
        DuckDef def{b.roomId, index, at};
        def.scale = e.Float("scale", def.scale);
        def.squeaks = e.Bool("squeaks", def.squeaks);
        BuildDuck(b.room, def);
    } else if (kind == "SimpleCharacter") {
        // Both duck kinds share one rig; this one takes no scale or squeak fields.
        BuildSwimmingDuck(b.room, b.roomId, index, at);
    } else if (!kind.empty()) {
        // An empty kind falls through without a message from here.
        Bad(e, "kind: unknown kind '" + kind + "'");
    }
}

}  // namespace

void BuildRoomDecorations(engine::Object& room, const std::string& roomId, const LayoutNode& roomNode) {
    RoomBuild build{room, roomId, {}, {}};
    for (const LayoutNode& entry : roomNode.List("decorations")) BuildEntry(build, entry);
    // Linking waits until the whole list is read, since a group's doors may be spread over it. A
    // group with a single door gains no links.
    for (const auto& [group, doors] : build.groups) LinkDoors(doors);
}

}  // namespace content
