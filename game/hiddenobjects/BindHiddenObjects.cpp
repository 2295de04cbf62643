/*
 * Ties the hidden-object search to the framework at start-up through four entry functions. Views
 * are paired with their mediators by type, and four HO_ events are each bound to one command type,
 * so code that dispatches such an event needs no knowledge of the command behind it. No services
 * or models are registered here, which is why those two functions are empty.
 */
#include "game/hiddenobjects/BindHiddenObjects.h"

#include "game/core/EventId.h"
#include "game/hiddenobjects/items/CollectCurrentItem.h"
#include "game/hiddenobjects/collections/CollectionsPopupMediator.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "game/hiddenobjects/search/HiddenObjectMediator.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "game/hiddenobjects/items/InitializeNewItemSet.h"
#include "game/hiddenobjects/items/ItemUIMediator.h"
#include "game/hiddenobjects/items/ItemUIView.h"
#include "game/hiddenobjects/items/SetNewCurrentItem.h"
#include "game/hiddenobjects/items/SetUpAvailableItems.h"
#include "game/hiddenobjects/search/TutorialHiddenObjectMediator.h"
#include "game/hiddenobjects/search/TutorialHiddenObjectView.h"
#include "mvc/CommandBinder.h"
#include "mvc/MediationBinder.h"

void BindHiddenObjects::Services(mvc::Injector&) {}

void BindHiddenObjects::Models(mvc::Injector&) {}

void BindHiddenObjects::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<CollectionsPopupView, CollectionsPopupMediator>();
    mediators.Bind<HiddenObjectView, HiddenObjectMediator>();
    mediators.Bind<TutorialHiddenObjectView, TutorialHiddenObjectMediator>();
    mediators.Bind<ItemUIView, ItemUIMediator>();
}

void BindHiddenObjects::Commands(mvc::CommandBinder& commands) {
    // Each event has a single command here, and the event id is the only link between them, so
    // changing a pair changes what every dispatcher of that event sets off.
    commands.Bind(EventId::HO_SET_UP_AVAILABLE_ITEMS).To<SetUpAvailableItems>();
    commands.Bind(EventId::HO_INITIALIZE_NEW_ITEM_SET).To<InitializeNewItemSet>();
    commands.Bind(EventId::HO_SET_NEW_CURRENT_ITEM).To<SetNewCurrentItem>();
    commands.Bind(EventId::HO_COLLECT_CURRENT_ITEM).To<CollectCurrentItem>();
}
