#pragma once
// MoviePlayer: plays one movie at a time full screen on black, fitted to the screen, on the game
// clock. A touch handler calls Cancel(); a routine waits for the end with WaitForMovie.
//
//   engine::MoviePlayer movies(runtime);                 // made once, next to the runtime
//   engine::Routine Intro() {
//       runtime.Service<engine::MoviePlayer>()->Play("logo.mp4");  // data/movie/logo.mp4
//       co_await engine::WaitForMovie();                 // ends, or is cancelled
//       ...
//   }
//
// While a movie plays, Graphics draws it over everything else, and a finger coming down (through
// the current engine::InputSystem) cancels it unless `cancelOnTouch` is off.
//
// The current frame is given as RGBA pixels for the renderer to upload; with an SDL_Renderer the
// player can upload and draw it itself. Headless (no renderer) it still runs for the movie's
// length in game time. A movie's sound track plays through engine::Audio when there is one.

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/EnumTable.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class MovieDecoder;
class Runtime;

// A rectangle in screen pixels.
struct MovieRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const MovieRect&) const = default;
};

// Why the last movie stopped.
#define MOVIE_END_VALUES(X) X(None, 0) X(Finished, 1) X(Cancelled, 2) X(Failed, 3)
RH_ENUM_DECLARE(MovieEnd, int32_t, MOVIE_END_VALUES)

class MoviePlayer {
public:
    // Hooks the playback into `runtime`'s frame (before rendering) and registers as its
    // MoviePlayer service. The runtime must outlive it.
    explicit MoviePlayer(Runtime& runtime);
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // Starts "logo.mp4" (under data/movie/) or a movie at a full file path, replacing the one
    // playing. False, with an error line, when it cannot be opened (nothing plays). With
    // `openInBackground`, a found file is opened (first frame and sound track decoded) on another
    // thread: the movie plays, black, until that is done and its clock starts then; a file that
    // then cannot be read ends it as Failed.
    bool Play(std::string_view path);
    // Windowed runs open movies in the background, so the frame that starts one stays short;
    // headless runs open them at once (every frame of a script is the same on every run).
    bool openInBackground = false;
    // Stops the movie now (a touch); the waiters resume on their next check.
    void Cancel();
    bool IsPlaying() const { return _playing; }
    MovieEnd lastEnd() const { return _lastEnd; }

    // Length and position of the movie playing (or played last), in seconds.
    double length() const { return _lengthMicros / 1e6; }
    int64_t lengthMicros() const { return _lengthMicros; }
    double time() const;

    // The current frame: frameWidth() * frameHeight() * 4 bytes of RGBA, rows top to bottom.
    const std::vector<uint8_t>& framePixels() const;
    int frameWidth() const;
    int frameHeight() const;
    // Counts the frames shown; changes whenever the pixels change. A stopped movie keeps its
    // count, though its decoder and frame are released when it stops.
    int64_t frameSerial() const;

    // Where the frame goes on a screen of this size: as large as fits, centred, aspect kept.
    MovieRect FitRect(int screenWidth, int screenHeight) const;
    // Uploads the current frame into a texture of the renderer (made on first use).
    SDL_Texture* UpdateTexture(SDL_Renderer* renderer);
    // Clears the screen to black and draws the current frame fitted to the output size.
    void Draw(SDL_Renderer* renderer);
    // Frees the texture made by UpdateTexture. Renderers noted with RendererIds::Note are
    // followed (a texture of one that is gone is only forgotten); call this before destroying a
    // renderer of your own.
    void ReleaseTexture();

    // Raised once when a movie stops, whatever the reason.
    Signal<MovieEnd> onEnded;
    // A finger that comes down while the movie is on screen cancels it.
    bool cancelOnTouch = true;

private:
    void Tick();
    void Stop(MovieEnd why);
    // A movie opened, its first frame decoded and its sound track decoded (off the main thread
    // when opened in the background).
    struct Opened {
        std::unique_ptr<MovieDecoder> decoder;
        std::vector<int16_t> sound;
        bool hasSound = false;
        std::string error;
    };
    static Opened Open(const std::string& file, bool withSound);
    // Starts showing an opened movie: its clock, first frame and sound start now.
    bool Start(Opened opened);
    Runtime& _runtime;
    int _hook = 0;
    std::unique_ptr<MovieDecoder> _decoder;
    std::future<Opened> _opening;  // valid while a movie opens in the background
    // Openings of movies stopped before they were open, dropped once their threads are done.
    std::vector<std::future<Opened>> _abandoned;
    bool _unloadDue = false;  // a movie stopped: the plug-in goes once nothing holds it
    void DropAbandoned();
    bool _playing = false;
    MovieEnd _lastEnd = MovieEnd::None;
    int64_t _startMicros = 0;
    int64_t _startFrame = 0;
    std::string _path;
    int64_t _lengthMicros = 0;
    AudioChannel _soundChannel;
    bool TextureAlive() const;
    SDL_Renderer* _textureRenderer = nullptr;
    uint64_t _textureRendererId = 0;
    SDL_Texture* _texture = nullptr;
    int64_t _uploadedSerial = -1;
    int64_t _stoppedSerial = 0;
    MoviePlayer* _previous = nullptr;
};

// Waits until the current movie has ended or was cancelled (at once when none plays).
struct WaitForMovie : WaitUntil {
    WaitForMovie();
};


}  // namespace engine
