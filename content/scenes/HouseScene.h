#pragma once
// The house "05_House": three columns of rooms in one building with ground, roofs and the sky
// behind, the camera with its nodes, the room touch areas, the radio, the vehicles and the
// house's corner buttons. Positions, sizes and pictures come from data/scenes/05_House.json.
// The tutorial house builds a part of it with the same builder.

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class Object;
class Scene;
}
class CameraControllerHouseView;
class CameraNode;
class HiddenObjectView;
class HouseView;

namespace content {

// What a smaller house takes of the house's layout.
struct HouseBuildOptions {
    // Rooms, building pieces and vehicles to build (all when empty).
    std::set<std::string> rooms, buildingPieces, vehicles;
    // Moves a vehicle (by name) into another room's content at another position.
    struct Parking {
        std::string room;
        float x = 0, y = 0;
    };
    std::map<std::string, Parking> parking;
    // Overrides of the camera: the overview node and the vertical limits.
    bool overrideCamera = false;
    float overviewX = 0, overviewY = 0, overviewSize = 5.4f, cameraYMin = 0, cameraYMax = 0;
    // Adds the scene's house view (a HouseView by default) and its hidden-object view.
    std::function<HouseView*(engine::Object*)> makeHouseView;
    std::function<HiddenObjectView*(engine::Object*)> makeHiddenObjectView;
    // The hint at the zoom-out button of the player's first zoom-in.
    bool zoomOutHint = true;
    // Alarm points moved to another object (by vehicle name).
    std::map<std::string, std::string> alarmCarriers;
};

struct HouseBuilt {
    HouseView* view = nullptr;
    CameraControllerHouseView* controller = nullptr;
    std::map<std::string, CameraNode*> roomNodes;
    std::map<std::string, engine::Object*> roomRoots;
    engine::Object* root = nullptr;
};

HouseBuilt BuildHouseFromLayout(engine::Scene& scene, const HouseBuildOptions& options);

void RegisterHouseScene();

}  // namespace content
