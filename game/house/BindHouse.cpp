/*
 * Registers the house's parts with the framework: House as a singleton in the injector, and a
 * mediator type for each of the house's view types listed here. The views and mediators are never
 * created here; only the pairing of types is recorded. The mediators that ask the injector for
 * House therefore work on the same phase, music and sky.
 */
#include "game/house/BindHouse.h"

#include "game/house/camera/CameraControllerHouseMediator.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/characters/CharacterSetupMediator.h"
#include "game/house/characters/CharacterSetupView.h"
#include "game/house/rooms/DynamicFloorsMediator.h"
#include "game/house/rooms/DynamicFloorsView.h"
#include "game/house/visit/House.h"
#include "game/house/buttons/HouseButtonsUIMediator.h"
#include "game/house/buttons/HouseButtonsUIView.h"
#include "game/house/visit/HouseMediator.h"
#include "game/house/visit/HouseView.h"
#include "game/house/rooms/RoomMediator.h"
#include "game/house/rooms/RoomView.h"
#include "game/house/visit/SkyBackgroundMediator.h"
#include "game/house/visit/SkyBackgroundView.h"
#include "game/house/tutorial/TutorialHideHouseButtonMediator.h"
#include "game/house/tutorial/TutorialHideHouseButtonView.h"
#include "game/house/tutorial/TutorialHouseMediator.h"
#include "game/house/tutorial/TutorialHouseView.h"
#include "game/house/tutorial/TutorialZoomOutButtonView.h"
#include "game/house/tutorial/TutorialZoomOutMediator.h"
#include "mvc/Injector.h"
#include "mvc/MediationBinder.h"

// The house has no services to bind, but the entry macro in the class declares this function, so
// it still needs a body.
void BindHouse::Services(mvc::Injector&) {}

// It has to be a singleton: separate instances would let one user change the phase of the visit
// without the others seeing it.
void BindHouse::Models(mvc::Injector& injector) { injector.BindSingleton<House>(); }

// The view type is the key of each pair, so the tutorial views have their own lines beside the
// regular HouseView.
void BindHouse::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<HouseView, HouseMediator>();
    mediators.Bind<TutorialHouseView, TutorialHouseMediator>();
    mediators.Bind<TutorialZoomOutButtonView, TutorialZoomOutMediator>();
    mediators.Bind<TutorialHideHouseButtonView, TutorialHideHouseButtonMediator>();
    mediators.Bind<CameraControllerHouseView, CameraControllerHouseMediator>();
    mediators.Bind<HouseButtonsUIView, HouseButtonsUIMediator>();
    mediators.Bind<DynamicFloorsView, DynamicFloorsMediator>();
    mediators.Bind<RoomView, RoomMediator>();
    mediators.Bind<CharacterSetupView, CharacterSetupMediator>();
    mediators.Bind<SkyBackgroundView, SkyBackgroundMediator>();
}

void BindHouse::Commands(mvc::CommandBinder&) {}
