#pragma once
// TutorialHouseView: the first visit's small house. It flies the camera over the house at start,
// opens the closets of its rooms and shows the hint at the alarm.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/house/visit/HouseView.h"

namespace engine {
class Object;
}
class CameraNode;
class HiddenObjectLocationContainer;

class TutorialHouseView : public HouseView {
public:
    static constexpr float INTRO_CAMERA_PAN_DURATION = 7.0f;
    static constexpr float INTRO_CAMERA_ZOOM_DURATION = 3.0f;

    engine::Ref<CameraNode> introPanFinishNode;
    engine::Ref<CameraNode> firstRoomNode, secondRoomNode;
    std::vector<engine::Ref<HiddenObjectLocationContainer>> hiddenObjectContainers;
    engine::Ref<engine::Object> alertHintContainer;

    void OpenHiddenObjectContainers();
    // The two rooms link only to each other: up from the first, down from the second.
    void SetUpCameraNodeConnections();
    void SetAlertHintActive(bool active);
    // Locks the camera, flies to introPanFinishNode and then onto the first room.
    void RunIntroCameraPan(std::function<void()> onFinished);

    std::string sceneToUnload() const override;
    const char* TypeName() const override { return "TutorialHouseView"; }

private:
    engine::Routine IntroCameraPan(std::function<void()> onFinished);
};
