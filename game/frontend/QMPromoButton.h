#pragma once
// QMPromoButton: a self-contained more-apps button with its own labels in sixteen languages.
// It opens the store's list of the maker's apps, behind its own gate (the "GateCanvas"
// resource) when forceShowingGate is set.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Label;
}
namespace QuillmossUtils {
class QMGate;

class QMPromoButton : public engine::Component {
public:
    using LanguageKeys = std::map<std::string, std::map<std::string, std::string>>;
    static constexpr const char* MORE_APPS_KEY = "ui.moreapps";
    static constexpr const char* HEADLINE_KEY = "ui.headline";

    bool forceShowingGate = true;
    // The label.
    engine::Ref<engine::Label> moreApps;
    engine::Signal<> OnClose;
    std::string locale = "en";
    std::vector<std::string> supportedLanguages;
    // Language → key → text, shared by every promo button.
    static LanguageKeys languageKeys;
    std::string gateHeadline;
    // The gate while it is shown.
    engine::Ref<QMGate> gate;
    // The store link it opens; empty falls back to the links table's store search.
    std::string storeURL;

    void Awake() override;
    // Uses `code` when the table has it, else "en", for the label and the gate's headline.
    void SetLocale(const std::string& code);
    // Bound to the button.
    void OpenStore();
    const char* TypeName() const override { return "QMPromoButton"; }

    // Fills the label table (clearing what it held).
    static void FillLanguageKeys();

private:
    std::string StoreLink() const;
    void OnGateClosed();
    engine::Connection _onGateClosed;
};

}  // namespace QuillmossUtils
