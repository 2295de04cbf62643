#pragma once
// AlertView: an alarm point of the house, on the vehicle it launches. It holds a beacon light
// and a touch area, both off until the alarm starts; a touch while they are on reports the
// point's room once. The room id comes from the RoomId of the room the point stands in.

#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/MissionVehicleId.h"
#include "mvc/View.h"

class AlertLight;
class TouchTrigger;

class AlertView : public mvc::View {
public:
    // Raised with roomId when the point is touched during an alarm.
    engine::Signal<const std::string&> onTriggerTouched;
    // The vehicle this point launches.
    MissionVehicleId vehicle = MissionVehicleId::None;
    // The blinking beacon; its object is switched on by StartAlert and stays on.
    engine::Ref<AlertLight> alertLight;
    // The touchable area; its object is on from StartAlert until the first touch.
    engine::Ref<TouchTrigger> touchTrigger;
    // The id of the room the point stands in, read when the view is created.
    std::string roomId;

    // Switches the light and the touch area on and listens to the touch.
    void StartAlert();
    // Reports the touch, then stops listening and switches the touch area off. The light stays.
    void OnTouched();

    const char* TypeName() const override { return "AlertView"; }
    // "vehicle=Truck room=garage state=ReadyToTriggerMission".
    std::string DebugText() const override;

protected:
    void OnViewAwake() override;

private:
    engine::Connection _onTouch;
};
