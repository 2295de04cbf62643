#pragma once
// BannerMediator: counts the home visits in the BannerModel, has the view show the banner that
// is due, and books every showing and closing. The banner's more-apps button opens the maker's
// page in the store; its rate button opens this app's page and records the version as rated.

#include "engine/core/Connection.h"
#include "game/frontend/BannerModel.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class BannerView;

class BannerMediator : public mvc::Mediator {
public:
    BannerMediator(mvc::Injector& injector, BannerView& view);

    BannerView& bannerView;
    BannerModel model;

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnShowBanner();
    void OnClose();
    void OnMoreApps();
    void OnShowRateUs();
    engine::Connection _onMoreApps, _onShowRateUs, _onClose, _onShowBanner;
};
