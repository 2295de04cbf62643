/*
 * Draws the frame from the scenes' cameras and canvases, and keeps the texture cache and the
 * runtime's screen size in step with the display. The render hook calls RenderFrame and then
 * presents, while Capture calls RenderFrame and reads the pixels back. Each frame starts with
 * SyncDisplay, as the renderer may have been replaced since the last one. A process-wide table of
 * live renderers gives each a number, so that a reused address can be told from the renderer that
 * had it before.
 */
#include "engine/render/Graphics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

std::map<SDL_Renderer*, uint64_t>& LiveRenderers() {
    static std::map<SDL_Renderer*, uint64_t> live;
    return live;
}
// Incremented before use, so the first id is 1 and 0 stays free to mean no live renderer. Ids are
// not reused: a renderer destroyed and another created at the same address might have 1 and then
// 2.
uint64_t g_nextRendererId = 0;

// Sort keys are gathered once per renderer, so the layer lookup by name is not repeated in every
// comparison.
struct SortItem {
    Renderer* renderer;
    int layer;
    int order;
    float z;
    uint64_t sequence;
    Scene* scene;
};
}  // namespace

void Graphics::NoteRenderer(SDL_Renderer* renderer, bool alive) {
    if (alive) LiveRenderers()[renderer] = ++g_nextRendererId;
    else LiveRenderers().erase(renderer);
}

uint64_t Graphics::RendererId(SDL_Renderer* renderer) {
    auto it = LiveRenderers().find(renderer);
    return it == LiveRenderers().end() ? 0 : it->second;
}

Graphics::Graphics(Display& display, Runtime& runtime)
    : _display(display), _runtime(runtime), _policy(display.mode() == DisplayMode::Windowed ? FramePolicy::EveryFrame : FramePolicy::OnDemand) {
    // The service registered before is remembered so the destructor can put it back, which lets
    // one Graphics be nested inside another's lifetime.
    _previous = _runtime.Service<Graphics>();
    _runtime.SetService<Graphics>(this);
    // Creates the texture cache, as none exists yet; textures() dereferences it and relies on
    // this.
    SyncDisplay();
    _hook = _runtime.AddHook(Phase::Render, [this](float) { OnRenderPhase(); });
    // Taps hit what is drawn on top: a collider sorts by the renderer on its object (or the
    // nearest one above it).
    Physics2D::SetDrawOrderProvider([](const Collider2D& collider, DrawOrderKey& key) {
        // When no renderer is found the key keeps the values it came with.
        if (const Renderer* r = collider.object()->GetComponentInParent<Renderer>()) {
            key.sortingLayer = SortingLayer::IndexOf(r->sortingLayerName);
            key.orderInLayer = r->sortingOrder;
        }
    });
    // The releaser is added once per process and can outlive this object, so it looks up the
    // current service instead of capturing this.
    static bool releaserAdded = false;
    if (!releaserAdded) {
        releaserAdded = true;
        SceneManager::AddResourceReleaser([] {
            if (Graphics* graphics = Runtime::CurrentService<Graphics>()) graphics->textures().ReleaseUnused();
        });
    }
}

Graphics::~Graphics() {
    // The hook captures this, so it must be gone before the object is.
    _runtime.RemoveHook(_hook);
    Physics2D::SetDrawOrderProvider(nullptr);
    // Restored only while this object is still the registered one, so a service set later is not
    // overwritten.
    if (_runtime.Service<Graphics>() == this) _runtime.SetService<Graphics>(_previous);
}

void Graphics::SyncDisplay() {
    // Textures belong to the renderer that made them, so a new generation needs a new cache.
    if (_generation != _display.generation() || !_textures) {
        _textures = std::make_unique<TextureCache>(_display.renderer());
        _generation = _display.generation();
    }
    if (_runtime.screenWidth() != _display.width() || _runtime.screenHeight() != _display.height())
        _runtime.SetScreenSize(_display.width(), _display.height());
}

void Graphics::OnRenderPhase() {
    if (_policy != FramePolicy::EveryFrame) return;
    RenderFrame();
    _display.Present();
}

void Graphics::RenderFrame() {
    SyncDisplay();
    SDL_Renderer* sdl = _display.renderer();
    SDL_RenderSetViewport(sdl, nullptr);
    // A playing movie covers everything: it alone is drawn, on black. The texture cache keeps
    // its frame count, so the pictures of the scenes behind it stay loaded.
    if (MoviePlayer* movie = _runtime.Service<MoviePlayer>(); movie && movie->IsPlaying()) {
        movie->Draw(sdl);
        _lastDrawCalls = 1;
        ++_framesDrawn;
        return;
    }
    _textures->BeginFrame();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);

    std::vector<SortItem> items;
    items.reserve(Renderer::All().size());
    for (Renderer* r : Renderer::All()) {
        if (r->IsInCanvas()) continue;  // drawn by its canvas
        Object* o = r->object();
        items.push_back({r, SortingLayer::IndexOf(r->sortingLayerName), r->sortingOrder, r->SortDepth(), r->enableSequence(), o->scene()});
    }
    // Later items are drawn over earlier ones. Within one layer and order the larger z goes first,
    // so z 2 ends up in front of z 5. The enable sequence settles ties, which std::sort would
    // otherwise leave in no fixed order.
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });

    auto cameras = Camera::AllCameras();
    Camera* mainCamera = Camera::Main();
    std::unordered_set<Scene*> scenesWithCamera;
    for (Camera* c : cameras) scenesWithCamera.insert(c->object()->scene());

    DrawContext ctx;
    ctx.renderer = sdl;
    ctx.textures = _textures.get();
    ctx.screenWidth = _display.width();
    ctx.screenHeight = _display.height();
    for (Camera* cam : cameras) {
        if (cam->clearBackground) {
            // Red, green and blue are taken from the low 24 bits: 0x336699 gives 0x33, 0x66 and
            // 0x99. Higher bits are ignored.
            Uint32 c = cam->backgroundColor;
            SDL_SetRenderDrawColor(sdl, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
            SDL_RenderClear(sdl);
        }
        ctx.camera = cam;
        ctx.cameraPosition = cam->transform().position().xy();
        // The orthographic size is half the visible height in units: 1080 pixels at size 5 give
        // 108 pixels per unit. The lower bound keeps a size of zero from dividing by zero.
        ctx.pixelsPerUnit = ctx.screenHeight / (2.0f * std::max(1e-4f, cam->orthographicSize));
        Scene* own = cam->object()->scene();
        for (const SortItem& it : items) {
            // Two cameras in one scene both draw its renderers. With no cameras at all, only the
            // canvases appear.
            bool mine = it.scene == own || (cam == mainCamera && !scenesWithCamera.count(it.scene));
            if (mine) it.renderer->Draw(ctx);
        }
    }
    ctx.camera = nullptr;
    Canvas::DrawAll(ctx);
    _lastDrawCalls = ctx.drawCalls;
    ++_framesDrawn;
}

PixelBuffer Graphics::Capture() {
    RenderFrame();
    return _display.ReadPixels();
}

bool Graphics::SaveScreenshot(const std::string& filePath) {
    PixelBuffer pixels = Capture();
    // Presented only after the pixels were read, because SDL does not keep the back buffer's
    // contents past a present.
    if (_display.mode() == DisplayMode::Windowed) _display.Present();
    if (pixels.empty()) {
        Log::Error("[Graphics::SaveScreenshot] Nothing could be read from the screen");
        return false;
    }
    return pixels.SavePng(filePath);
}

}  // namespace engine
