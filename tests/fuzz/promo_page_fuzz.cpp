// Fuzzes the promotion page view's layout and drawing: any bytes as an installed page's HTML and
// CSS. It must lay out, draw and take taps without a fault and ask for no file outside its folder.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"
#include "game/frontend/promo/PageRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        engine::Log::SetStderr(false);
        return FuzzFolder("promo_page");
    }();
    if (size > Quillmoss::CrossPromotionPopup::PageRenderer::MAX_PAGE_BYTES) return 0;
    {
        Quillmoss::CrossPromotionPopup::PageRenderer page;
        page.onLink = [](const std::string&) {};
        if (page.LoadText(std::string(reinterpret_cast<const char*>(data), size), folder.string(), 320, "en")) {
            if (SDL_Surface* surface = page.Render()) SDL_FreeSurface(surface);
            for (int y = 0; y < page.height() && y < 2000; y += 97) page.Tap(160, y);
        }
    }
    engine::Fonts::CloseAll();  // the font cache, which the game keeps for the run
    return 0;
}
