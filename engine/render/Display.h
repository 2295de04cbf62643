#pragma once
// Display: where frames go. Windowed, a resizable window with an accelerated renderer and vsync
// (software renderer when no accelerated one exists); headless, SDL's software renderer drawing
// into an ARGB surface in memory, so screenshots work without a screen. Sizes are output pixels.

#include <memory>

#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

enum class DisplayMode { Windowed, Headless };
enum class WindowState { Windowed, Fullscreen };

class Display {
public:
    // Opens a display of `width` x `height` pixels; null, with a log line, when it cannot.
    static std::unique_ptr<Display> Create(DisplayMode mode, int width, int height, WindowState state = WindowState::Windowed);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayMode mode() const { return _mode; }
    SDL_Renderer* renderer() const { return _renderer; }
    // The window (null when headless).
    SDL_Window* window() const { return _window; }
    // Output size in pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    // True when presenting waits for the screen's refresh.
    bool vsync() const { return _vsync; }
    // True when SDL's software renderer draws (into the window's framebuffer, or headless).
    bool software() const { return _software; }

    // Handles window events: F11 toggles fullscreen; resizes update the size. True when used.
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Headless: makes a new surface of this size (the renderer is made anew). Windowed: resizes
    // the window.
    void Resize(int width, int height);
    // Re-reads the output size (after the window changed).
    void RefreshSize();

    // Shows the frame drawn (windowed); headless, nothing to do.
    void Present();
    // The pixels drawn so far in this frame, (0, 0) at the bottom-left.
    PixelBuffer ReadPixels() const;

    // Bumped whenever the renderer is made anew (textures made before are gone).
    int generation() const { return _generation; }

private:
    Display() = default;
    bool MakeHeadlessRenderer(int width, int height);

    DisplayMode _mode = DisplayMode::Headless;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
    bool _vsync = false;
    bool _software = true;
    int _generation = 0;
};

}  // namespace engine
