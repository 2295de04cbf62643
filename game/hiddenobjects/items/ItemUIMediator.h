#pragma once
// ItemUIMediator: shows the current item on the house's item display when a search starts and
// clears it when the item is found.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class HiddenObjects;
class ItemUIView;

class ItemUIMediator : public mvc::Mediator {
public:
    ItemUIMediator(mvc::Injector& injector, ItemUIView& view);

    ItemUIView& view;
    HiddenObjects& hiddenObjects;

    void OnRegister() override;
    void OnRemove() override;
    // Shows the current item.
    void OnSearchStarted();
    // Clears the display.
    void OnItemFound();

private:
    mvc::Dispatcher& _dispatcher;
    engine::Connection _onSearchStarted, _onItemFound;
};
