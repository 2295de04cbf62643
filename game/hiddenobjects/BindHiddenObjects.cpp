/*
 * Connects the hidden-object search to the MVC framework: views are paired with their mediators,
 * and events with the commands that carry them out. The code keeps no state of its own and writes
 * into the binders it is given.
 */
#include "game/hiddenobjects/BindHiddenObjects.h"

#include "game/core/EventId.h"
#include "game/hiddenobjects/CollectCurrentItem.h"
#include "game/hiddenobjects/CollectionsPopupMediator.h"
#include "game/hiddenobjects/CollectionsPopupView.h"
#include "game/hiddenobjects/HiddenObjectMediator.h"
#include "game/hiddenobjects/HiddenObjectView.h"
#include "game/hiddenobjects/InitializeNewItemSet.h"
#include "game/hiddenobjects/ItemUIMediator.h"
#include "game/hiddenobjects/ItemUIView.h"
#include "game/hiddenobjects/SetNewCurrentItem.h"
#include "game/hiddenobjects/SetUpAvailableItems.h"
#include "game/hiddenobjects/TutorialHiddenObjectMediator.h"
#include "game/hiddenobjects/TutorialHiddenObjectView.h"
#include "mvc/CommandBinder.h"
#include "mvc/MediationBinder.h"

void BindHiddenObjects::Services(mvc::Injector&) {}

void BindHiddenObjects::Models(mvc::Injector&) {}

// The view type comes first, its mediator second; the mediator receives that view in its
// constructor, as CollectionsPopupMediator does.
void BindHiddenObjects::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<CollectionsPopupView, CollectionsPopupMediator>();
    mediators.Bind<HiddenObjectView, HiddenObjectMediator>();
    mediators.Bind<TutorialHiddenObjectView, TutorialHiddenObjectMediator>();
    mediators.Bind<ItemUIView, ItemUIMediator>();
}

// Senders need to know the event alone: dispatching HO_COLLECT_CURRENT_ITEM, for instance, leads
// to CollectCurrentItem::Execute.
void BindHiddenObjects::Commands(mvc::CommandBinder& commands) {
    commands.Bind(EventId::HO_SET_UP_AVAILABLE_ITEMS).To<SetUpAvailableItems>();
    commands.Bind(EventId::HO_INITIALIZE_NEW_ITEM_SET).To<InitializeNewItemSet>();
    commands.Bind(EventId::HO_SET_NEW_CURRENT_ITEM).To<SetNewCurrentItem>();
    commands.Bind(EventId::HO_COLLECT_CURRENT_ITEM).To<CollectCurrentItem>();
}
