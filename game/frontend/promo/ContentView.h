#pragma once
// The popup's page view: opens an installed page, closes on request, and turns page messages
// (links of the "quillmoss:" scheme, "quillmoss:close", "quillmoss:open_url?url=...") into a close
// or an outgoing link behind the parental gate. It shows only files inside the installed folder.
// In the game the page is drawn by `page` inside `frame` (0.9 x the screen's height, 4/3 of that
// wide, centred), which fades in from the top edge over TRANSITION_DURATION and back out when
// closed; `background` dims what lies behind and keeps it from taps meanwhile.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillmoss::CrossPromotionPopup {

class PageView;

class ContentView : public engine::Component {
public:
    static constexpr float TRANSITION_DURATION = 0.3f;
    static constexpr float FRAME_HEIGHT_OF_SCREEN = 0.9f;
    static constexpr float FRAME_ASPECT = 4.0f / 3.0f;
    static constexpr const char* MESSAGE_SCHEME = "quillmoss:";
    static constexpr const char* BACK_BUTTON_ACTION_ID = "CrossPromotionPopup";

    enum class State { Hidden, Showing, Shown, Hiding };

    bool useParentalGate = true;
    engine::Ref<engine::Object> background;
    // The web view's frame (a rectangle centred in this object's) and the page drawn in it; none
    // in a view without drawing.
    engine::Ref<engine::Object> frame;
    engine::Ref<PageView> page;
    // The language the page's fonts are chosen for.
    std::string language;
    // Pages outside this folder are refused (the installed content; set by the popup's scene).
    std::string contentRoot;

    void DisplayContentFromURL(const std::string& url);
    void Close();
    // The frame's close button: a click, then Close.
    void OnCloseButton();
    // A page message: a path with named arguments ("open_url?url=https%3A%2F%2F...").
    void HandleWebViewMessage(const std::string& message);
    void OpenURL(const std::string& url);

    bool isOpen() const { return _state == State::Showing || _state == State::Shown; }
    State state() const { return _state; }
    static const char* StateName(State state);
    const std::string& pagePath() const { return _pagePath; }
    const char* TypeName() const override { return "ContentView"; }
    std::string DebugText() const override;
    void Update(float dt) override;
    void OnDestroy() override;

    // The local file a file URL names, when it lies inside `root`; "" otherwise.
    static std::string LocalPageInside(const std::string& url, const std::string& root);
    // Whether a link may leave the game: https pages and store links only.
    static bool IsOpenableLink(const std::string& url);
    // Splits "path?a=1&b=2" into the path and its decoded arguments.
    static std::string ParseMessage(const std::string& message, std::map<std::string, std::string>& arguments);

private:
    void HandleWebViewClose();
    // Places the frame for a transition at `t` (0: at the top edge, unseen; 1: in place).
    void PlaceFrame(float t);
    void SetInputBlocked(bool blocked);
    // One step of loading the page; false (and closed again) when it cannot be shown.
    bool LoadPage();
    enum class LoadStep { Layout, Drawing, Done };
    LoadStep _loading = LoadStep::Done;
    State _state = State::Hidden;
    float _transition = 0;
    bool _blocking = false;
    std::string _pagePath;
};

}  // namespace Quillmoss::CrossPromotionPopup
