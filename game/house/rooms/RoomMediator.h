#pragma once
// RoomMediator: shows its room's content, highlights the room when a search in it starts
// (ROOM_HIGHLIGHT with the room's id) and hides the highlight when an item is found.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
struct Event;
}
class RoomView;

class RoomMediator : public mvc::Mediator {
public:
    RoomMediator(mvc::Injector& injector, RoomView& view);

    RoomView& view;

    void OnRegister() override;
    void OnRemove() override;
    void ShowHighlight(const mvc::Event& event);
    void HideHighlight();

private:
    mvc::Dispatcher& _dispatcher;
    engine::Connection _onRoomHighlight, _onItemFound;
};
