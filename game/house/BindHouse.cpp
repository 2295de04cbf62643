/*
 * Registers the house's model and its view-mediator pairs with the injection framework, so that a
 * mediator can be built for its view and take what it needs from the injector. The services and
 * commands steps add nothing.
 */
#include "game/house/BindHouse.h"

#include "game/house/CameraControllerHouseMediator.h"
#include "game/house/CameraControllerHouseView.h"
#include "game/house/CharacterSetupMediator.h"
#include "game/house/CharacterSetupView.h"
#include "game/house/DynamicFloorsMediator.h"
#include "game/house/DynamicFloorsView.h"
#include "game/house/House.h"
#include "game/house/HouseButtonsUIMediator.h"
#include "game/house/HouseButtonsUIView.h"
#include "game/house/HouseMediator.h"
#include "game/house/HouseView.h"
#include "game/house/RoomMediator.h"
#include "game/house/RoomView.h"
#include "game/house/SkyBackgroundMediator.h"
#include "game/house/SkyBackgroundView.h"
#include "game/house/TutorialHideHouseButtonMediator.h"
#include "game/house/TutorialHideHouseButtonView.h"
#include "game/house/TutorialHouseMediator.h"
#include "game/house/TutorialHouseView.h"
#include "game/house/TutorialZoomOutButtonView.h"
#include "game/house/TutorialZoomOutMediator.h"
#include "mvc/Injector.h"
#include "mvc/MediationBinder.h"

// Empty, but still defined, because the macro in the class declares it with the other three entry
// functions.
void BindHouse::Services(mvc::Injector&) {}

// As a singleton, the House is one shared instance, so state written through it is seen by others
// that get it from the same injector.
void BindHouse::Models(mvc::Injector& injector) { injector.BindSingleton<House>(); }

void BindHouse::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<HouseView, HouseMediator>();
    mediators.Bind<TutorialHouseView, TutorialHouseMediator>();
    mediators.Bind<TutorialZoomOutButtonView, TutorialZoomOutMediator>();
    mediators.Bind<TutorialHideHouseButtonView, TutorialHideHouseButtonMediator>();
    // This pairing is what turns the camera view's zoom signals into HOUSE_ZOOM_IN and
    // HOUSE_ZOOM_OUT.
    mediators.Bind<CameraControllerHouseView, CameraControllerHouseMediator>();
    mediators.Bind<HouseButtonsUIView, HouseButtonsUIMediator>();
    mediators.Bind<DynamicFloorsView, DynamicFloorsMediator>();
    mediators.Bind<RoomView, RoomMediator>();
    mediators.Bind<CharacterSetupView, CharacterSetupMediator>();
    mediators.Bind<SkyBackgroundView, SkyBackgroundMediator>();
}

void BindHouse::Commands(mvc::CommandBinder&) {}
