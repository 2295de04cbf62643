/*
 * Opens the drawing target, a window or an off-screen surface, and keeps its size current. Create
 * picks the path by mode; both finish with alpha blending on, the renderer noted in RendererIds
 * and the size stored. A window keeps its renderer for life and RefreshSize rereads its size after
 * changes. A headless display has a fixed surface, so Resize builds a new surface and renderer
 * through MakeHeadlessRenderer and raises _generation.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/RendererIds.h"

namespace engine {

namespace {
// True when the system has a graphics device node (/dev/dri/card*, renderD*) for OpenGL.
bool HasGraphicsDevice() {
    std::error_code error;
    // With the error code, a missing folder gives an empty iteration instead of an exception, and
    // the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string name = entry.path().filename().string();
        // rfind from position 0 tests the prefix only, as in "card0" or "renderD128".
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<Display> Display::Create(DisplayMode mode, int width, int height, WindowState state) {
    // Owned from the start, so an early return runs the destructor, which frees whatever was made
    // up to then.
    std::unique_ptr<Display> d(new Display());
    d->_mode = mode;
    if (width <= 0 || height <= 0) {
        Log::Error("[Display::Create] Bad size {0}x{1}", width, height);
        return nullptr;
    }
    if (mode == DisplayMode::Headless) {
        if (!d->MakeHeadlessRenderer(width, height)) return nullptr;
        return d;
    }
    // No high-DPI drawable: the input system maps mouse points with the screen size, so the
    // output size must equal the window size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | (state == WindowState::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    d->_window = SDL_CreateWindow("Rescue Hospital", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!d->_window) {
        Log::Error("[Display::Create] No window could be opened: {0}", SDL_GetError());
        return nullptr;
    }
    if (HasGraphicsDevice()) {
        d->_renderer = SDL_CreateRenderer(d->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!d->_renderer) Log::Warning("[Display::Create] No accelerated renderer ({0}); drawing in software", SDL_GetError());
    } else {
        // Without graphics hardware OpenGL is emulated on the processor (Mesa's llvmpipe): it
        // fills slower than SDL's own software renderer blits, and its shader compiler takes
        // some 60 MB. Draw in software straight into the window's framebuffer.
        Log::Info("[Display::Create] No graphics device: drawing with SDL's software renderer");
        // Must be set before the renderer is created. It keeps SDL from backing the window's
        // framebuffer with an accelerated texture, which would bring the emulated OpenGL back in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Reached without a graphics device and also when the accelerated renderer failed.
    if (!d->_renderer) d->_renderer = SDL_CreateRenderer(d->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!d->_renderer) {
        Log::Error("[Display::Create] No renderer: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d->_renderer, &info) == 0) {
        // Read back from the renderer in use: vsync was only requested, and the software fallback
        // did not ask for it.
        d->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        d->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log::Info("[Display::Create] Drawing with SDL's {0} renderer{1}", info.name, d->_vsync ? " (vsync)" : "");
    }
    SDL_SetRenderDrawBlendMode(d->_renderer, SDL_BLENDMODE_BLEND);
    RendererIds::Note(d->_renderer, true);
    d->RefreshSize();
    return d;
}

bool Display::MakeHeadlessRenderer(int width, int height) {
    // The new pair is completed before the old one is touched, so a failed resize leaves the
    // display drawing at its former size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("[Display::Create] No surface: {0}", SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("[Display::Create] No software renderer: {0}", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    if (_renderer) {
        // The old renderer is noted as gone while its pointer is still valid, then destroyed
        // before the surface it draws into.
        RendererIds::Note(_renderer, false);
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface) SDL_FreeSurface(_surface);
    _surface = surface;
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    RendererIds::Note(_renderer, true);
    _width = width;
    _height = height;
    // SDL frees a renderer's textures along with it, so a changed number means textures made
    // earlier no longer exist. The first headless renderer counts as well.
    ++_generation;
    return true;
}

Display::~Display() {
    // The renderer goes first because it draws into the surface or window released after it.
    if (_renderer) {
        RendererIds::Note(_renderer, false);
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

bool Display::HandleEvent(const SDL_Event& e) {
    if (!_window) return false;
    // Key repeats are ignored, so holding F11 toggles once instead of flickering.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        ToggleFullscreen();
        return true;
    }
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
        RefreshSize();
        return true;
    }
    return false;
}

// The desktop flag contains the plain fullscreen bit, so a nonzero result covers both kinds of
// fullscreen.
bool Display::IsFullscreen() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Display::ToggleFullscreen() {
    if (!_window) return;
    // Desktop fullscreen covers the screen at its current resolution, without a change of video
    // mode.
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshSize();
}

void Display::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (_mode == DisplayMode::Headless) {
        // An unchanged size keeps the renderer, and with it the textures made on it.
        if (width != _width || height != _height) MakeHeadlessRenderer(width, height);
        return;
    }
    SDL_SetWindowSize(_window, width, height);
    // The size is read back instead of taken from the arguments, since the window system may grant
    // a different one.
    RefreshSize();
}

void Display::RefreshSize() {
    if (!_window) return;
    int w = 0, h = 0;
    // The renderer's output is what drawing really covers; the window's size stands in when that
    // query fails or reports nothing.
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(_window, &w, &h);
    _width = w;
    _height = h;
}

void Display::Present() {
    // A headless display has no screen to show; its picture is fetched with ReadPixels.
    if (_window) SDL_RenderPresent(_renderer);
}

PixelBuffer Display::ReadPixels() const {
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, unlike the ARGB8888 of
    // the headless surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    PixelBuffer out;
    // The pitch is passed because a surface's rows may be padded beyond width * 4 bytes.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0) {
        if (auto p = PixelBuffer::FromSurface(s)) out = std::move(*p);
    } else {
        Log::Error("[Display::ReadPixels] {0}", SDL_GetError());
    }
    SDL_FreeSurface(s);
    // Still empty when reading or converting failed, so callers must expect a buffer without
    // pixels.
    return out;
}

}  // namespace engine
