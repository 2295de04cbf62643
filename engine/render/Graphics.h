#pragma once
// Graphics: the drawing service, owned by the driver (or a test). In the runtime's Render phase
// it draws every enabled camera by ascending depth (clearing to its background colour), each
// camera showing the renderers of its own scene (renderers of scenes without a camera are drawn
// by the main camera), then the screen-space canvases on top, and presents the frame. While the
// current MoviePlayer plays, the frame is the movie alone, fitted to the screen on black.
//
// Frame policy: windowed runs draw every frame; headless runs draw on demand (a screenshot),
// because the software renderer would take most of a script's time drawing frames nobody sees.

#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Runtime;

enum class FramePolicy { EveryFrame, OnDemand };

class Graphics {
public:
    // Hooks into `runtime`'s Render phase and registers as its Graphics service; draws into
    // `display`.
    Graphics(Display& display, Runtime& runtime);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Display& display() { return _display; }
    TextureCache& textures() { return *_textures; }
    FramePolicy framePolicy() const { return _policy; }
    void SetFramePolicy(FramePolicy policy) { _policy = policy; }

    // Draws the whole frame now (cameras, then canvases) without presenting it.
    void RenderFrame();
    // Draws the frame now and returns its pixels, (0, 0) at the bottom-left.
    PixelBuffer Capture();
    // Draws the frame now and writes it as PNG; false (logged) when it cannot be written.
    bool SaveScreenshot(const std::string& filePath);

    // Draw calls and frames drawn, for figures and tests.
    int lastDrawCalls() const { return _lastDrawCalls; }
    int64_t framesDrawn() const { return _framesDrawn; }

    // Bookkeeping of live SDL renderers, so textures made by one are never used or freed after
    // it is gone (even when a new renderer gets the same address).
    static void NoteRenderer(SDL_Renderer* renderer, bool alive);
    // A number unique to the live renderer at this address for the whole run; 0 when none lives.
    static uint64_t RendererId(SDL_Renderer* renderer);

private:
    void OnRenderPhase();
    void SyncDisplay();

    Display& _display;
    Runtime& _runtime;
    std::unique_ptr<TextureCache> _textures;
    int _generation = -1;
    int _hook = 0;
    FramePolicy _policy;
    int _lastDrawCalls = 0;
    int64_t _framesDrawn = 0;
    Graphics* _previous = nullptr;
};

}  // namespace engine
