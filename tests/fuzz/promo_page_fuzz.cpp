// Fuzzes the promotion page view's layout and drawing: any bytes as an installed page's HTML and
// CSS. It must lay out, draw and take taps without a fault and ask for no file outside its folder.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "game/frontend/promo/PageRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        engine::Log::SetStderr(false);
        return FuzzFolder("promo_page");
    }();
    if (size > Quillmoss::CrossPromotionPopup::PageRenderer::MAX_PAGE_BYTES) return 0;
    Quillmoss::CrossPromotionPopup::PageRenderer page;
    page.onLink = [](const std::string&) {};
    if (!page.LoadText(std::string(reinterpret_cast<const char*>(data), size), folder.string(), 320, "en")) return 0;
    if (SDL_Surface* surface = page.Render()) SDL_FreeSurface(surface);
    for (int y = 0; y < page.height() && y < 2000; y += 97) page.Tap(160, y);
    return 0;
}
