/*
 * Shows an installed promotion page in a frame that slides in from the top, and acts on the
 * messages the page sends as links. DisplayContentFromURL only prepares the view; Update then
 * loads the page in two steps, runs the transition and moves the state from Showing to Shown, or
 * from Hiding to Hidden. Page links reach HandleWebViewMessage, which closes the view or passes a
 * link on to OpenURL. Input blocking is taken when the view opens and given back when closing
 * begins, when loading fails or when the view is destroyed.
 */
#include "game/frontend/promo/ContentView.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioService.h"
#include "game/frontend/QMGate.h"
#include "game/frontend/promo/PageView.h"
#include "game/ui/UIState.h"
#include "mvc/Context.h"

namespace Quillmoss::CrossPromotionPopup {

namespace fs = std::filesystem;

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes URL encoding: "a%20b+c" becomes "a b c". A percent sign without two hex digits after it
// is kept as it stands, so "100%" comes out unchanged.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Splits a message into its path, which is returned, and its query arguments. "open_url?url=a%26b"
// gives the path "open_url" and url = "a&b".
std::string ContentView::ParseMessage(const std::string& message, std::map<std::string, std::string>& arguments) {
    std::string_view text = message;
    if (text.rfind(MESSAGE_SCHEME, 0) == 0) text.remove_prefix(std::string_view(MESSAGE_SCHEME).size());
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    size_t query = text.find('?');
    std::string path = Decode(text.substr(0, query));
    if (query != std::string_view::npos) {
        std::string_view rest = text.substr(query + 1);
        while (!rest.empty()) {
            size_t amp = rest.find('&');
            std::string_view pair = rest.substr(0, amp);
            size_t eq = pair.find('=');
            // Decoded only after the split, so an encoded & or = inside a value does not cut it. A
            // name without = gets an empty value, and of a repeated name the last one counts.
            arguments[Decode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1));
            if (amp == std::string_view::npos) break;
            rest.remove_prefix(amp + 1);
        }
    }
    return path;
}

// Turns a file URL into a path, or returns an empty string unless it names an existing regular
// file below `root`.
std::string ContentView::LocalPageInside(const std::string& url, const std::string& root) {
    constexpr std::string_view scheme = "file://";
    if (url.rfind(scheme, 0) != 0 || root.empty()) return "";
    std::error_code ec;
    // Resolves links and ".." before the comparison, so a path that leaves the folder by either is
    // seen where it really ends.
    fs::path page = fs::weakly_canonical(fs::path(Decode(std::string_view(url).substr(scheme.size()))), ec);
    if (ec) return "";
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return "";
    // Compared part by part, not as text: a folder "Current2" does not pass for "Current". The
    // page must have at least one part more than the root.
    auto [b, p] = std::mismatch(base.begin(), base.end(), page.begin(), page.end());
    if (b != base.end() || p == page.end()) return "";
    if (!fs::is_regular_file(page, ec)) return "";
    return page.string();
}

// Lets through only https and store links of at most 2048 printable ASCII characters without
// spaces. The scheme must be in lower case.
bool ContentView::IsOpenableLink(const std::string& url) {
    if (url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return url.rfind("https://", 0) == 0 || url.rfind("market://", 0) == 0;
}

void ContentView::DisplayContentFromURL(const std::string& url) {
    engine::Log::Info("[CrossPromotionPopupView::DisplayContentFromURL] Opening URL={0}", url);
    // Checked before any state changes, so a refused URL leaves the view as it was.
    std::string file = LocalPageInside(url, contentRoot);
    if (file.empty()) {
        engine::Log::Warning("[CrossPromotionPopupView::DisplayContentFromURL] Refusing a page outside the installed content: {0}", url);
        return;
    }
    if (page) {
        // Only links of our scheme are page messages; the view goes nowhere else.
        page->onLink = [self = engine::Ref<ContentView>(this)](const std::string& link) {
            if (!self || !self->isOpen()) return;
            if (link.rfind(MESSAGE_SCHEME, 0) == 0) self->HandleWebViewMessage(link);
            else engine::Log::Warning("[CrossPromotionPopupView::HandleWebViewMessage] Ignoring a link that is no page message: {0}", link);
        };
    }
    // The frame takes its size first: the page is drawn at the pixels it will fill. Like a web
    // view's, the page loads over the next frames (laid out in one, drawn in the next) and the
    // fade starts once it is drawn.
    if (frame) {
        frame->SetActive(true);
        // Position 0 is just above the screen and fully transparent, so nothing shows while the
        // page loads.
        PlaceFrame(0);
    }
    if (page) page->Clear();
    // Without a page there is nothing to load, and the transition starts on the next Update.
    _loading = page ? LoadStep::Layout : LoadStep::Done;
    _pagePath = file;
    _state = State::Showing;
    _transition = 0;
    if (background) background->SetActive(true);
    SetInputBlocked(true);
}

void ContentView::Close() { HandleWebViewClose(); }

void ContentView::OnCloseButton() {
    if (!isOpen()) return;
    if (auto* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
    Close();
}

void ContentView::HandleWebViewClose() {
    // Makes a second close harmless, for instance a back press after the close button.
    if (!isOpen()) return;
    engine::Log::Info("[CrossPromotionPopupView::HandleWebViewClose] Closing webview");
    _state = State::Hiding;
    _loading = LoadStep::Done;
    // Hiding from where the showing had come to.
    _transition = 1 - _transition;
    // The page stops taking input as soon as hiding begins, not when the frame has gone.
    if (page) page->acceptingInput = false;
    if (background) background->SetActive(false);
    SetInputBlocked(false);
    // With no frame there is nothing to slide out, so the view is hidden at once.
    if (!frame) {
        _state = State::Hidden;
        if (page) page->Clear();
    }
}

// Takes one loading step per call: layout first, drawing on the next. On failure it drops straight
// to Hidden with no slide out, as the frame has not yet left its starting position.
bool ContentView::LoadPage() {
    bool ok = true;
    if (_loading == LoadStep::Layout) {
        ok = page && page->Load(_pagePath, contentRoot, language);
        _loading = LoadStep::Drawing;
    } else if (_loading == LoadStep::Drawing) {
        ok = page && page->Draw();
        _loading = LoadStep::Done;
    }
    if (ok) return true;
    engine::Log::Warning("[CrossPromotionPopupView::DisplayContentFromURL] The page cannot be shown: {0}", _pagePath);
    _loading = LoadStep::Done;
    _state = State::Hidden;
    if (page) page->Clear();
    if (frame) frame->SetActive(false);
    if (background) background->SetActive(false);
    SetInputBlocked(false);
    return false;
}

void ContentView::Update(float dt) {
    // The transition waits until both steps are done, so the time they take does not eat into the
    // slide.
    if (_state == State::Showing && _loading != LoadStep::Done) {
        LoadPage();
        return;
    }
    if (_state != State::Showing && _state != State::Hiding) return;
    _transition = std::min(1.0f, _transition + dt / TRANSITION_DURATION);
    // Hiding plays the same path backwards. Closed at 0.3 of the showing, `_transition` becomes
    // 0.7 and the frame goes on from 1 - 0.7 = 0.3, without a jump.
    PlaceFrame(_state == State::Showing ? _transition : 1 - _transition);
    if (_transition < 1) return;
    if (_state == State::Showing) {
        _state = State::Shown;
        // Taps count only once the frame has settled.
        if (page) page->acceptingInput = true;
        return;
    }
    // Hidden: the web view is gone.
    _state = State::Hidden;
    if (page) page->Clear();
    if (frame) frame->SetActive(false);
}

// Sizes and places the frame for `t`, from 0 (out above the screen) to 1 (centred). It is worked
// out anew on each call, so a change of screen size during the slide is followed.
void ContentView::PlaceFrame(float t) {
    auto* rt = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    engine::RectTransform* parent = rt->parentRect();
    engine::Canvas* canvas = rt->canvas();
    // The parent's size is preferred; the canvas stands in when the frame has no parent rect.
    engine::Vec2 screen = parent ? engine::Vec2{parent->rect().width, parent->rect().height} : (canvas ? canvas->size() : engine::Vec2{});
    float height = FRAME_HEIGHT_OF_SCREEN * screen.y;
    // A screen narrower than 4:3 keeps the frame inside it.
    float width = std::min(FRAME_ASPECT * height, screen.x);
    rt->SetAnchor({0.5f, 0.5f});
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {width, height};
    // Eased out: fast from the top edge, settling in place.
    float eased = engine::Evaluate(engine::Ease::OutCubic, t);
    // Measured between centres: with a screen 1000 high and a frame 800 high, t = 0 gives 900,
    // which puts the frame's lower edge on the screen's upper edge. At t = 0.5 the eased value is
    // 0.875 and 112.5 is left.
    rt->SetAnchoredPosition({0, (1 - eased) * (screen.y + height) * 0.5f});
    // The fade follows `t` itself, so it is even while the movement slows down.
    if (auto* group = frame->GetComponent<engine::CanvasGroup>()) group->SetAlpha(t);
}

void ContentView::SetInputBlocked(bool blocked) {
    // Repeated calls do nothing, so each popup added to UIState is matched by one removal even
    // when several paths unblock.
    if (blocked == _blocking) return;
    _blocking = blocked;
    UIState* uiState = mvc::FindInContext<UIState>();
    if (!uiState) return;
    if (blocked) {
        uiState->AddActivePopup();
        // The action holds a Ref and tests it, because UIState may still keep the action when the
        // view is gone.
        uiState->AddBackButtonAction(BACK_BUTTON_ACTION_ID, [self = engine::Ref<ContentView>(this)] {
            if (self) self->Close();
        });
    } else {
        uiState->RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
        uiState->RemoveActivePopup();
    }
}

void ContentView::OnDestroy() {
    // A view destroyed while open would otherwise leave its popup counted and its back action
    // registered.
    SetInputBlocked(false);
    if (page) page->Clear();
}

void ContentView::HandleWebViewMessage(const std::string& message) {
    engine::Log::Info("[CrossPromotionPopupView::HandleWebViewMessage] message={0}", message);
    std::map<std::string, std::string> arguments;
    std::string path = ParseMessage(message, arguments);
    if (path == "close") {
        HandleWebViewClose();
    } else if (path == "open_url") {
        // Closes first, so the gate or the outside page does not open over a view that still
        // blocks input. Paths other than these two are ignored.
        HandleWebViewClose();
        if (auto it = arguments.find("url"); it != arguments.end()) OpenURL(it->second);
    }
}

// Opens a link from the page, directly or behind the parental gate. The link is checked before
// either way is chosen.
void ContentView::OpenURL(const std::string& url) {
    engine::Log::Info("[CrossPromotionPopupView::OpenURL] Opening url={0}", url);
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("[CrossPromotionPopupView::OpenURL] Refusing a link that is not https or a store link: {0}", url);
        return;
    }
    if (!useParentalGate) {
        engine::Platform::OpenURL(url);
        return;
    }
    engine::Prefab gate = engine::Prefab::Load(QuillmossUtils::QMGate::RESOURCE);
    if (!gate) {
        // Without the gate the link stays closed; it is not opened directly instead.
        engine::Log::Error("[CrossPromotionPopupView::OpenURL] No parental gate to open {0} behind", url);
        return;
    }
    if (engine::Object* made = engine::Instantiate(gate))
        if (auto* qm = made->GetComponentInChildren<QuillmossUtils::QMGate>()) qm->shopURL = url;
}

const char* ContentView::StateName(State state) {
    // Indexed by the value of State, so the names must stay in the order of that enum.
    static constexpr const char* NAMES[] = {"Hidden", "Showing", "Shown", "Hiding"};
    return NAMES[static_cast<int>(state)];
}

std::string ContentView::DebugText() const {
    std::string text = StateName(_state);
    // Only the file name is added, not the whole path.
    if (_state != State::Hidden) text += " page=" + fs::path(_pagePath).filename().string();
    return text;
}

}  // namespace Quillmoss::CrossPromotionPopup
