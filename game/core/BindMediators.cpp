#include "game/core/BindMediators.h"

#include "engine/core/Log.h"
#include "game/core/InitMediator.h"
#include "game/core/InitView.h"
#include "game/core/VosselIntroMediator.h"
#include "game/core/VosselIntroView.h"
#include "game/frontend/HomeMediator.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/SettingsMediator.h"
#include "game/frontend/SettingsView.h"
#include "game/house/BindHouse.h"
#include "game/ui/UITransitionMediator.h"
#include "game/ui/UITransitionView.h"
#include "mvc/Context.h"

BindMediators::BindMediators(mvc::Injector& injector) : context(injector.Get<mvc::Context>()) {}

void BindMediators::Execute() {
    engine::Log::Info("[BindMediators::Execute] Binding mediators");
    mvc::MediationBinder& mediators = context.mediationBinder();
    // The table's order; views whose Parts are not built yet are listed where they go.
    mediators.Bind<InitView, InitMediator>();
    mediators.Bind<VosselIntroView, VosselIntroMediator>();
    mediators.Bind<HomeView, HomeMediator>();
    mediators.Bind<UITransitionView, UITransitionMediator>();
    // The house: HouseView, CameraControllerHouseView, HouseButtonsUIView, DynamicFloorsView,
    // RoomView and SkyBackgroundView with their mediators.
    BindHouse::Mediators(mediators);
    //   HiddenObjectView -> HiddenObjectMediator
    //   AlertView -> AlertMediator
    //   ItemUIView -> ItemUIMediator
    //   CharacterSetupView -> CharacterSetupMediator
    //   CollectionsPopupView -> CollectionsPopupMediator
    //   MissionView -> MissionMediator
    //   FinishedMissionView -> FinishedMissionMediator
    //   TutorialHouseView -> TutorialHouseMediator
    //   TutorialHiddenObjectView -> TutorialHiddenObjectMediator
    //   TutorialZoomOutButtonView -> TutorialZoomOutMediator
    //   TutorialHideHouseButtonView -> TutorialHideHouseButtonMediator
    //   MinigameLoaderView -> MinigameLoaderMediator
    //   MiniGameView -> MiniGameMediator
    //   ParentAreaView -> ParentAreaMediator
    mediators.Bind<SettingsView, SettingsMediator>();
    //   BannerView -> BannerMediator
    // DebugView and RateUsView stay unbound: they get no mediator.
}
