#include "engine/frame/Graphics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LargeBlockPool.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererIds.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Upload time a loading frame may spend on prepared pictures, and how long a scene waits for
// them at most (then what is missing is made when first drawn).
constexpr double PREPARE_BUDGET_MS = 10.0;
constexpr double PREPARE_LIMIT_MS = 3000.0;
// Upload time a frame may spend on refined rasters.
constexpr double REFINE_BUDGET_MS = 3.0;

double NowMs() { return static_cast<double>(SDL_GetTicks64()); }

}  // namespace

Graphics::Graphics(Display& display, Runtime& runtime)
    : _display(display), _runtime(runtime), _policy(display.mode() == DisplayMode::Windowed ? FramePolicy::EveryFrame : FramePolicy::OnDemand) {
    _previous = _runtime.Service<Graphics>();
    _runtime.SetService<Graphics>(this);
    SyncDisplay();
    _hook = _runtime.AddHook(Phase::Render, [this](float) { OnRenderPhase(); });
    _runtime.scenes().SetScenePreparer([this](Scene& scene) { return PrepareScene(scene); });
    // Taps hit what is drawn on top: a collider sorts by the renderer on its object (or the
    // nearest one above it).
    Physics2D::SetDrawOrderProvider([](const Collider2D& collider, DrawOrderKey& key) {
        if (const Renderer* r = collider.object()->GetComponentInParent<Renderer>()) {
            key.sortingLayer = SortingLayer::IndexOf(r->sortingLayerName);
            key.orderInLayer = r->sortingOrder;
        }
    });
    static bool releaserAdded = false;
    if (!releaserAdded) {
        releaserAdded = true;
        SceneManager::AddResourceReleaser([] {
            if (Graphics* graphics = Runtime::CurrentService<Graphics>()) graphics->textures().ReleaseUnused();
        });
    }
}

Graphics::~Graphics() {
    ReleaseReuse();
    _scaled.Release();
    _runtime.scenes().SetScenePreparer(nullptr);
    _runtime.RemoveHook(_hook);
    Physics2D::SetDrawOrderProvider(nullptr);
    if (_runtime.Service<Graphics>() == this) _runtime.SetService<Graphics>(_previous);
}

void Graphics::SyncDisplay() {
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
    if (_keepPresented && !_display.software()) _presented = _display.ReadPixels();
    _display.Present();
    _presentedAny = true;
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
    _scaled.BeginFrame();
    // The drawing's scratch surfaces of earlier frames that were not asked for again go.
    LargeBlockPool::Shared().ReleaseIdle();
    // Frames drawn every frame never wait for a new raster width: the worker makes it (see
    // TextureCache::SetRefining) and what it finished is uploaded here.
    _textures->SetRefining(_policy == FramePolicy::EveryFrame && !_exactFrames);
    if (_policy == FramePolicy::EveryFrame && _preparing.empty()) _textures->FinishPrepared(REFINE_BUDGET_MS);

    // Kept from frame to frame, so drawing allocates nothing per renderer.
    std::vector<SortItem>& items = _sortItems;
    items.clear();
    for (Renderer* r : Renderer::All()) {
        if (Canvas::Draws(*r)) continue;  // drawn by its canvas
        Object* o = r->object();
        items.push_back({r, r->sortingLayerIndex(), r->sortingOrder, r->SortDepth(), r->enableSequence(), o->scene()});
    }
    auto drawnBefore = [](const SortItem& a, const SortItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    };
    // The order is total, so a frame whose renderers kept their order needs no sort.
    if (!std::is_sorted(items.begin(), items.end(), drawnBefore)) std::sort(items.begin(), items.end(), drawnBefore);

    auto cameras = Camera::AllCameras();
    Camera* mainCamera = Camera::Main();
    // A few cameras at most: a list beats a hash set for the lookup per renderer.
    std::vector<Scene*> scenesWithCamera;
    for (Camera* c : cameras) scenesWithCamera.push_back(c->object()->scene());
    auto hasCamera = [&](Scene* s) { return std::find(scenesWithCamera.begin(), scenesWithCamera.end(), s) != scenesWithCamera.end(); };
    // Frames drawn every frame are recorded, so what repeats the last frame can be reused.
    DrawList* list = _policy == FramePolicy::EveryFrame ? &_lists[_currentList] : nullptr;
    if (list) list->Reset();
    auto clear = [&](Uint32 c) {
        Uint8 r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (list) {
            list->Clear(r, g, b);
        } else {
            SDL_SetRenderDrawColor(sdl, r, g, b, 255);
            SDL_RenderClear(sdl);
        }
    };
    // One clear a frame: the first camera's own when it clears, black otherwise.
    if (cameras.empty() || !cameras.front()->clearBackground) clear(0x000000);

    DrawContext ctx;
    ctx.list = list;
    ctx.renderer = sdl;
    ctx.textures = _textures.get();
    ctx.screenWidth = _display.width();
    ctx.screenHeight = _display.height();
    for (Camera* cam : cameras) {
        if (cam->clearBackground) clear(cam->backgroundColor);
        ctx.camera = cam;
        ctx.cameraPosition = cam->transform().position().xy();
        ctx.pixelsPerUnit = ctx.screenHeight / (2.0f * std::max(1e-4f, cam->orthographicSize));
        Scene* own = cam->object()->scene();
        for (const SortItem& it : items) {
            bool mine = it.scene == own || (cam == mainCamera && !hasCamera(it.scene));
            if (mine) it.renderer->Draw(ctx);
        }
    }
    ctx.camera = nullptr;
    Canvas::DrawAll(ctx);
    if (list) Composite();
    _lastDrawCalls = ctx.drawCalls;
    ++_framesDrawn;
}

void Graphics::Composite() {
    SDL_Renderer* sdl = _display.renderer();
    const DrawList& now = _lists[_currentList];
    const DrawList& before = _lists[1 - _currentList];
    _currentList = 1 - _currentList;
    const int w = _display.width(), h = _display.height();
    // What lies below the last full-screen opaque command never shows.
    size_t start = now.LastCovering(w, h);
    bool covered = now.size() > 0 && now.Covers(start, w, h);
    size_t prefix = now.CommonPrefix(before);
    bool stable = prefix == _lastPrefix;
    _lastPrefix = prefix;
    // The reused image holds commands [from, to) of earlier frames; it stays good while every
    // frame repeats them and no texture was made (a new one may take a freed one's address).
    bool valid = _reuse && _reuseTo > 0 && prefix >= _reuseTo && _reuseTextures == RendererIds::TexturesMade() && _reuseWidth == w && _reuseHeight == h &&
                 _reuseRenderer == RendererIds::Of(sdl);
    if (!valid) _reuseTo = 0;
    if (covered && stable && prefix >= start + 2 && (!valid || prefix > _reuseTo)) {
        if (!_reuse || _reuseWidth != w || _reuseHeight != h || _reuseRenderer != RendererIds::Of(sdl)) {
            ReleaseReuse();
            _reuse = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (_reuse) SDL_SetTextureBlendMode(_reuse, SDL_BLENDMODE_NONE);
            _reuseWidth = w;
            _reuseHeight = h;
            _reuseRenderer = RendererIds::Of(sdl);
        }
        if (_reuse && SDL_SetRenderTarget(sdl, _reuse) == 0) {
            now.Execute(sdl, start, prefix, &_scaled);
            SDL_SetRenderTarget(sdl, nullptr);
            _reuseFrom = start;
            _reuseTo = prefix;
            _reuseTextures = RendererIds::TexturesMade();
            valid = true;
        }
    }
    _recorded = {now.size(), covered ? start : 0, 0};
    if (valid && start < _reuseTo) {
        SDL_RenderCopy(sdl, _reuse, nullptr, nullptr);
        now.Execute(sdl, _reuseTo, now.size(), &_scaled);
        _recorded.hidden = _reuseFrom;
        _recorded.reused = _reuseTo - _reuseFrom;
    } else {
        now.Execute(sdl, covered ? start : 0, now.size(), &_scaled);
    }
}

namespace {

// Visits the objects that will be active once their scene is (hidden parts are made when they
// first show, by the worker, so they cost memory only when used).
template <class F> void VisitObjects(Object* o, F&& visit) {
    if (!o->activeSelf()) return;
    visit(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) VisitObjects(o->GetChild(i), visit);
}
}  // namespace

bool Graphics::PrepareScene(Scene& scene) {
    // Frames drawn on demand rasterise what they draw when asked (headless runs stay exact in
    // their frame counts).
    if (_policy != FramePolicy::EveryFrame || _exactFrames) return true;
    SyncDisplay();
    const double now = NowMs();
    // A scene that went while it prepared leaves its entry behind: it times out here.
    std::erase_if(_preparing, [&](const auto& entry) { return entry.first != &scene && now - entry.second.startMs >= 2 * PREPARE_LIMIT_MS; });
    auto [it, fresh] = _preparing.try_emplace(&scene);
    Preparing& preparing = it->second;
    if (fresh) {
        preparing.startMs = now;
        preparing.pictures = AskForPictures(scene);
    }
    // Scenes loading side by side share one upload budget a frame.
    if (_uploadFrame != _runtime.frameCount()) {
        _uploadFrame = _runtime.frameCount();
        _textures->FinishPrepared(PREPARE_BUDGET_MS);
    }
    std::erase_if(preparing.pictures, [this](const std::string& key) { return !_textures->IsQueued(key); });
    if (preparing.pictures.empty() || now - preparing.startMs >= PREPARE_LIMIT_MS) {
        _preparing.erase(it);
        // The workers' rasters were freed in their own malloc arenas: hand that memory back.
        if (_preparing.empty()) malloc_trim(0);
        return true;
    }
    return false;
}

std::vector<std::string> Graphics::AskForPictures(Scene& scene) {
    DrawList scratch;
    DrawContext ctx;
    ctx.renderer = _display.renderer();
    ctx.textures = _textures.get();
    ctx.screenWidth = _display.width();
    ctx.screenHeight = _display.height();
    ctx.list = &scratch;
    ctx.preparing = true;
    // The scene's own camera draws it, else the main camera.
    Camera* camera = nullptr;
    for (Object* root : scene.Roots())
        VisitObjects(root, [&](Object* o) {
            if (!camera) camera = o->GetComponent<Camera>();
        });
    if (!camera) camera = Camera::Main();
    float size = camera ? camera->orthographicSize : 5.4f;
    ctx.camera = camera;
    ctx.cameraPosition = camera ? camera->transform().position().xy() : Vec2{};
    ctx.pixelsPerUnit = ctx.screenHeight / (2.0f * std::max(1e-4f, size));
    _textures->BeginPreparing();
    for (Object* root : scene.Roots())
        VisitObjects(root, [&](Object* o) {
            for (size_t i = 0; i < o->ComponentCount(); ++i) {
                Component* c = o->GetComponentAt(i);
                if (!c->enabled()) continue;
                if (auto* canvas = dynamic_cast<Canvas*>(c)) Canvas::Prepare(canvas, ctx);
                else if (auto* r = dynamic_cast<Renderer*>(c); r && !Canvas::Draws(*r)) r->Draw(ctx);
            }
        });
    return _textures->EndPreparing();
}

void Graphics::ReleaseReuse() {
    if (_reuse && _reuseRenderer == RendererIds::Of(_display.renderer())) SDL_DestroyTexture(_reuse);
    _reuse = nullptr;
    _reuseTo = 0;
}

PixelBuffer Graphics::Capture() {
    RenderFrame();
    return _display.ReadPixels();
}

PixelBuffer Graphics::PresentedFrame() const {
    if (!_presentedAny) return {};
    // Software drawing goes straight into the window's framebuffer, which keeps the frame
    // presented until the next one is drawn.
    if (_display.software()) return _display.ReadPixels();
    return _keepPresented ? _presented : PixelBuffer{};
}

bool Graphics::SaveScreenshot(const std::string& filePath) {
    PixelBuffer pixels;
    if (_display.mode() == DisplayMode::Windowed && _policy == FramePolicy::EveryFrame) pixels = PresentedFrame();
    if (pixels.empty()) {
        pixels = Capture();
        if (_display.mode() == DisplayMode::Windowed) _display.Present();
    }
    if (pixels.empty()) {
        Log::Error("[Graphics::SaveScreenshot] Nothing could be read from the screen");
        return false;
    }
    return pixels.SavePng(filePath);
}

}  // namespace engine
