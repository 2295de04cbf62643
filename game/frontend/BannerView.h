#pragma once
// BannerView: the promotion strip of the home screen. It shows one of its banner designs on
// every fifth home visit and again at once on later visits until it is closed; its buttons lead,
// behind the parental gate, to the maker's page in the store or to this app's page for rating.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/frontend/AppId.h"
#include "mvc/View.h"

namespace QuillmossUtils {
class QMGateView;
}
class Banner;

class BannerView : public mvc::View {
public:
    // The back-button action that closes the gate while the banner's question shows.
    static constexpr const char* GATE_BACK_BUTTON_ACTION_ID = "banner_gate";
    // Every this many home visits a banner shows.
    static constexpr int HOMEVIEWS_FOR_BANNER = 5;

    engine::Signal<> onMoreApps;
    engine::Signal<> onShowRateUs;
    engine::Signal<> onClose;
    engine::Signal<> onShowBanner;

    std::vector<engine::Ref<Banner>> banner;
    int bannerIndex = 0;
    engine::Ref<QuillmossUtils::QMGateView> parentGate;
    // This app's entry, for its store page.
    AppId appId = AppId::RescueHospital;
    bool initializeLocalizations = false;
    // The banner up now, or none.
    engine::Ref<Banner> activeBanner;

    // Shows the banner due on visit `homeScreenVisits` (or the one still up), then raises
    // onShowBanner.
    void SetUp(int homeScreenVisits, bool showBanner);
    // Bound to the banner's buttons.
    void Close();
    void OnMoreApps();
    void OnRateUS();
    const char* TypeName() const override { return "BannerView"; }

protected:
    void OnViewDestroy() override;

private:
    void ShowGate(std::function<void()> onSuccess);
    void RemoveGateBackAction();
};
