#pragma once
// The popup's page view: opens an installed page, closes on request, and turns page messages
// (links of the "quillmoss:" scheme, "quillmoss:close", "quillmoss:open_url?url=...") into a close
// or an outgoing link behind the parental gate. It shows only files inside the installed folder.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillmoss::CrossPromotionPopup {

class ContentView : public engine::Component {
public:
    static constexpr float TRANSITION_DURATION = 0.3f;
    static constexpr const char* MESSAGE_SCHEME = "quillmoss:";

    bool useParentalGate = true;
    engine::Ref<engine::Object> background;
    // Pages outside this folder are refused (the installed content; set by the popup's scene).
    std::string contentRoot;

    void DisplayContentFromURL(const std::string& url);
    void Close();
    // A page message: a path with named arguments ("open_url?url=https%3A%2F%2F...").
    void HandleWebViewMessage(const std::string& message);
    void OpenURL(const std::string& url);

    bool isOpen() const { return _open; }
    const std::string& pagePath() const { return _pagePath; }
    const char* TypeName() const override { return "ContentView"; }
    std::string DebugText() const override;

    // The local file a file URL names, when it lies inside `root`; "" otherwise.
    static std::string LocalPageInside(const std::string& url, const std::string& root);
    // Whether a link may leave the game: https pages and store links only.
    static bool IsOpenableLink(const std::string& url);
    // Splits "path?a=1&b=2" into the path and its decoded arguments.
    static std::string ParseMessage(const std::string& message, std::map<std::string, std::string>& arguments);

private:
    void HandleWebViewClose();
    bool _open = false;
    std::string _pagePath;
};

}  // namespace Quillmoss::CrossPromotionPopup
