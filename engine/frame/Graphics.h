#pragma once
// Graphics: the drawing service, owned by the driver (or a test). It composes the frame from the
// modules below it (the renderers, the canvases, the movie player). In the runtime's Render phase
// it draws every enabled camera by ascending depth (clearing to its background colour), each
// camera showing the renderers of its own scene (renderers of scenes without a camera are drawn
// by the main camera), then the screen-space canvases on top, and presents the frame. While the
// current MoviePlayer plays, the frame is the movie alone, fitted to the screen on black.
//
// Frame policy: windowed runs draw every frame; headless runs draw on demand (a screenshot),
// because the software renderer would take most of a script's time drawing frames nobody sees.
// Frames drawn every frame are recorded first (DrawList): what lies below the last full-screen
// opaque command is skipped, and the leading commands that repeat the last frame's are drawn once
// into a screen-sized texture that later frames copy (a still background costs one copy).
// Windowed runs also prepare each scene while it loads: the pictures of its parts that will show
// are rasterised by worker threads and uploaded during its loading frames, so the frame that
// first shows it draws nothing new (the scene activates once they are there).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Renderer;
class Runtime;
class Scene;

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
    // Writes a PNG, false (logged) when it cannot be written. Headless: of a frame drawn now.
    // Windowed: of the frame presented last, as the window shows it (software drawing keeps it
    // in the window's framebuffer; other renderers read each frame back before presenting it
    // while SetKeepPresented is on, and draw one for the file otherwise).
    bool SaveScreenshot(const std::string& filePath);
    // Windowed, drawing not in software: read every frame back before it is presented, so that a
    // screenshot shows what the window showed (scripted windowed runs).
    void SetKeepPresented(bool keep) { _keepPresented = keep; }
    // Windowed: frames as headless ones, with a scene's pictures and new picture sizes rasterised
    // when first drawn (no preparing over loading frames, no stand-ins), so a scripted run's
    // frames match a headless run's line for line; frames that rasterise take longer.
    void SetExactFrames(bool exact) { _exactFrames = exact; }

    // The scaled copies of recorded frames (tests and figures).
    const ScaledCopies& scaledCopies() const { return _scaled; }

    // Draw calls and frames drawn, for figures and tests.
    int lastDrawCalls() const { return _lastDrawCalls; }
    int64_t framesDrawn() const { return _framesDrawn; }

    // Of the last recorded frame: commands recorded, hidden below a full-screen opaque one, and
    // taken from the reused image instead of drawn.
    struct RecordedFrame {
        size_t recorded = 0, hidden = 0, reused = 0;
    };
    const RecordedFrame& lastRecordedFrame() const { return _recorded; }

private:
    void OnRenderPhase();
    // The pixels of the frame presented last; empty when none is known.
    PixelBuffer PresentedFrame() const;
    void SyncDisplay();
    // Sends the recorded frame, reusing what repeats.
    void Composite();
    // The scene preparer of windowed runs: asks for the pictures of a loading scene on its first
    // loading frame and uploads what the workers rasterised on each; true when all are there.
    bool PrepareScene(Scene& scene);
    // Queues the pictures of `scene` that will show; returns the cache keys it waits for.
    std::vector<std::string> AskForPictures(Scene& scene);
    void ReleaseReuse();

    Display& _display;
    bool _keepPresented = false;
    bool _exactFrames = false;
    bool _presentedAny = false;
    PixelBuffer _presented;
    Runtime& _runtime;
    std::unique_ptr<TextureCache> _textures;
    int _generation = -1;
    int _hook = 0;
    FramePolicy _policy;
    int _lastDrawCalls = 0;
    int64_t _framesDrawn = 0;
    Graphics* _previous = nullptr;
    // The loading scenes being prepared (several load side by side): when each started and the
    // pictures it still waits for. Uploads happen once a frame for all of them.
    struct Preparing {
        double startMs = 0;
        std::vector<std::string> pictures;
    };
    std::unordered_map<Scene*, Preparing> _preparing;
    // A renderer to draw this frame with the keys it is sorted by.
    struct SortItem {
        Renderer* renderer;
        int layer;
        int order;
        float z;
        uint64_t sequence;
        Scene* scene;
    };
    std::vector<SortItem> _sortItems;
    int64_t _uploadFrame = -1;
    DrawList _lists[2];
    int _currentList = 0;
    size_t _lastPrefix = 0;
    SDL_Texture* _reuse = nullptr;
    size_t _reuseFrom = 0, _reuseTo = 0;
    RecordedFrame _recorded;
    uint64_t _reuseTextures = 0, _reuseRenderer = 0;
    int _reuseWidth = 0, _reuseHeight = 0;
    ScaledCopies _scaled;
};

}  // namespace engine
