/*
 * Carries the banner's state between the stored model and the view. Registration loads the record,
 * counts the visit and hands the view its index and flag; after that the view's signals drive the
 * changes, and showing and closing each save the record.
 */
#include "game/frontend/BannerMediator.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/frontend/BannerView.h"
#include "game/frontend/ReviewState.h"

BannerMediator::BannerMediator(mvc::Injector&, BannerView& view) : bannerView(view) {}

void BannerMediator::OnRegister() {
    model.Load();
    ++model.homeScreenVisits;
    engine::Log::Info("Homescreen visits: {0}", model.homeScreenVisits);
    bannerView.bannerIndex = model.bannerIndex;
    _onMoreApps = bannerView.onMoreApps.Connect([this] { OnMoreApps(); });
    _onShowRateUs = bannerView.onShowRateUs.Connect([this] { OnShowRateUs(); });
    _onClose = bannerView.onClose.Connect([this] { OnClose(); });
    _onShowBanner = bannerView.onShowBanner.Connect([this] { OnShowBanner(); });
    // Must follow the connections: SetUp() itself raises onShowBanner, and without a listener the
    // showing would not be recorded.
    bannerView.SetUp(model.homeScreenVisits, model.showBanner);
    // Saves the visit count even when no banner was due.
    model.Save();
}

void BannerMediator::OnRemove() {
    _onMoreApps.Disconnect();
    _onShowRateUs.Disconnect();
    _onClose.Disconnect();
    _onShowBanner.Disconnect();
}

void BannerMediator::OnShowBanner() {
    model.showBanner = true;
    model.bannerAt = model.homeScreenVisits;
    model.Save();
}

void BannerMediator::OnClose() {
    int count = static_cast<int>(bannerView.banner.size());
    // Steps to the next design and wraps round: with 3 designs, index 2 is followed by 0. The
    // count test avoids a division by zero.
    model.bannerIndex = count > 0 ? (model.bannerIndex + 1) % count : 0;
    bannerView.bannerIndex = model.bannerIndex;
    model.showBanner = false;
    model.Save();
}

void BannerMediator::OnMoreApps() {
    // Closing first lets OnClose() save the record before the store opens.
    bannerView.Close();
    engine::Platform::OpenURL(AppIdUtils::AppStoreURL(AppId::None));
}

void BannerMediator::OnShowRateUs() {
    bannerView.Close();
    ReviewState::RateThisApp(AppIdUtils::AppStoreURL(bannerView.appId));
}
