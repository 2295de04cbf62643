/*
 * Plays one movie at a time against the runtime's clock. Play resolves the path and opens the
 * file, either on the spot or on another thread; Start then makes the opened decoder current and
 * starts the clock and the sound. Tick, hooked into each frame, picks up a finished opening,
 * advances the decoder to the elapsed time, and ends the movie on a touch or at its length. A
 * movie that is playing ends through Stop, which frees the decoder and texture and leaves the
 * plug-in to a Tick. Draw uploads a frame only when its serial has changed.
 */
#include "engine/movie/MoviePlayer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/platform/Resources.h"
#include "engine/render/RendererIds.h"

namespace engine {

namespace {
const std::vector<uint8_t> NO_PIXELS;
}  // namespace

RH_ENUM_DEFINE(MovieEnd, MOVIE_END_VALUES)

WaitForMovie::WaitForMovie() : WaitUntil([] {
    MoviePlayer* player = Runtime::CurrentService<MoviePlayer>();
    return !player || !player->IsPlaying();
}) {}

MoviePlayer::MoviePlayer(Runtime& runtime) : _runtime(runtime), _decoder(std::make_unique<MovieDecoder>()) {
    // The service registered before is kept and put back by the destructor.
    _previous = _runtime.Service<MoviePlayer>();
    _runtime.SetService<MoviePlayer>(this);
    _hook = _runtime.AddHook(Phase::Tweens, [this](float) { Tick(); });
}

MoviePlayer::~MoviePlayer() {
    // The hook captures this, so it goes first. An opening still running is waited for when its
    // std::async future is destroyed with the members.
    _runtime.RemoveHook(_hook);
    ReleaseTexture();
    if (_runtime.Service<MoviePlayer>() == this) _runtime.SetService<MoviePlayer>(_previous);
}

bool MoviePlayer::Play(std::string_view path) {
    // The old movie ends, and onEnded is raised, before the new path is even looked up, so it is
    // gone even if this call then fails.
    if (_playing) Stop(MovieEnd::Cancelled);
    std::string file(path);
    std::error_code ec;
    // The path as given wins; only if it is no regular file does "logo.mp4" become
    // "movie/logo.mp4" under the data root.
    if (!std::filesystem::is_regular_file(file, ec)) {
        auto located = Resources::Locate("movie/" + file);
        if (!located) {
            Log::Error("[MoviePlayer] Cannot play '{0}': no file {1}/movie/{0}", path, Resources::DataRoot());
            _lastEnd = MovieEnd::Failed;
            return false;
        }
        file = *located;
    }
    _path = std::string(path);
    const bool withSound = _runtime.Service<Audio>() != nullptr;
    if (openInBackground) {
        // The thread gets copies and calls a static function, so it shares no state with the
        // player.
        _opening = std::async(std::launch::async, [file, withSound] { return Open(file, withSound); });
        _playing = true;
        _lastEnd = MovieEnd::None;
        // Placeholders until Start sets the real values. With length 0, time() stays at 0 while
        // the movie opens.
        _lengthMicros = 0;
        _startMicros = _runtime.timeMicros();
        _startFrame = _runtime.frameCount();
        return true;
    }
    return Start(Open(file, withSound));
}

MoviePlayer::Opened MoviePlayer::Open(const std::string& file, bool withSound) {
    Opened o;
    o.decoder = std::make_unique<MovieDecoder>();
    if (!o.decoder->Open(file, o.error)) return o;
    o.decoder->AdvanceTo(0);  // the first frame is there at once
    // Rate and channel count must match those given to FromSamples in Start. One minute takes
    // 44100 * 2 * 60 samples of 2 bytes, about 10.6 MB.
    if (withSound) o.hasSound = o.decoder->DecodeAudio(44100, 2, o.sound);
    return o;
}

bool MoviePlayer::Start(Opened opened) {
    if (!opened.decoder->isOpen()) {
        Log::Error("[MoviePlayer] Cannot play '{0}': {1}", _path, opened.error);
        // A background opening already counts as playing, so its failure must go through Stop to
        // raise onEnded. Opened on the spot, the caller learns it from the return value alone.
        if (_playing) {
            Stop(MovieEnd::Failed);
        } else {
            _lastEnd = MovieEnd::Failed;
        }
        return false;
    }
    _decoder = std::move(opened.decoder);
    _lengthMicros = _decoder->durationMicros();
    _startMicros = _runtime.timeMicros();
    _startFrame = _runtime.frameCount();
    _playing = true;
    _lastEnd = MovieEnd::None;
    if (Audio* audio = _runtime.Service<Audio>(); audio && opened.hasSound) {
        // The samples are interleaved, so half their number is the count of stereo pairs: 88200
        // samples are 44100 pairs, one second.
        auto clip = AudioClip::FromSamples(_path, opened.sound.data(), opened.sound.size() / 2, 2, 44100);
        _soundChannel = audio->PlayOneShot(clip, 1.0f);
    }
    Log::Info("[MoviePlayer] Playing '{0}' ({1} s)", _path, length());
    return true;
}

void MoviePlayer::Cancel() {
    if (_playing) Stop(MovieEnd::Cancelled);
}

void MoviePlayer::Stop(MovieEnd why) {
    // Stopped while it opened: the opening finishes on its thread and what it opened goes then,
    // so the frame of a cancelling touch does not wait for the decoder.
    if (_opening.valid()) _abandoned.push_back(std::move(_opening));
    _playing = false;
    _lastEnd = why;
    // A movie that finished lets its sound play out; any other ending cuts it off.
    if (Audio* audio = _runtime.Service<Audio>(); audio && _soundChannel && why != MovieEnd::Finished) audio->Stop(_soundChannel);
    _soundChannel = {};
    // Nothing shows a movie that stopped: its decoder and frame go now, not with the next movie.
    _stoppedSerial = _decoder->framesShown();
    // Closing destroys the backend, after which framesShown() is 0, so the count had to be saved
    // first.
    _decoder->Close();
    // Also resets the uploaded serial; otherwise a next movie whose count happened to match would
    // not be uploaded.
    ReleaseTexture();
    // The plug-in goes on a later frame (unloading it takes milliseconds), once no abandoned
    // opening holds a decoder.
    _unloadDue = true;
    // Raised last, when IsPlaying() is already false and lastEnd() is set for the handlers.
    onEnded.Raise(why);
}

namespace {
// Only a finger in its first frame counts, not one held since earlier. The mouse button is a
// finger too.
bool AnyFingerCameDown(Runtime& runtime) {
    InputSystem* input = runtime.Service<InputSystem>();
    if (!input) return false;
    for (const Touch& t : input->touches())
        if (t.phase == TouchPhase::Began) return true;
    return false;
}
}  // namespace

void MoviePlayer::DropAbandoned() {
    std::erase_if(_abandoned, [](std::future<Opened>& f) {
        // A zero wait only polls; get() on an unfinished opening would block the frame.
        if (f.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        f.get();  // its decoder closes here
        return true;
    });
    // _playing is also true during a background opening, so the plug-in is not dropped under it.
    // Until both conditions hold, _unloadDue stays set and Tick tries again.
    if (_abandoned.empty() && !_playing) {
        MovieDecoder::UnloadPlugin();
        malloc_trim(0);  // the decoders' buffers came from threads' own malloc arenas
        _unloadDue = false;
    }
}

void MoviePlayer::Tick() {
    // Comes before the _playing test because the clean-up is mostly due when nothing plays.
    if (_unloadDue) DropAbandoned();
    if (!_playing) return;
    if (_opening.valid()) {
        // Still opening, or done in this very frame: a touch since the movie was asked for
        // cancels it (the frame's touch would be gone by the time the movie showed).
        if (cancelOnTouch && _runtime.frameCount() > _startFrame && AnyFingerCameDown(_runtime)) {
            Log::Info("[MoviePlayer] '{0}' cancelled by a touch", _path);
            Stop(MovieEnd::Cancelled);
            return;
        }
        if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // get() leaves _opening invalid before Start runs, so a failure there is not filed as
        // abandoned and the next Tick goes on to playback.
        Start(_opening.get());
        return;
    }
    // Touches of the frame the movie started in came before it was on screen.
    if (cancelOnTouch && _runtime.frameCount() > _startFrame && AnyFingerCameDown(_runtime)) {
        Log::Info("[MoviePlayer] '{0}' cancelled by a touch", _path);
        Stop(MovieEnd::Cancelled);
        return;
    }
    const int64_t elapsed = _runtime.timeMicros() - _startMicros;
    // With a length of 2000000, a Tick at 1990000 advances and one at 2006000 ends the movie.
    if (elapsed >= _lengthMicros) {
        // Decodes the remaining frames so that the serial kept by Stop includes them.
        _decoder->AdvanceTo(_lengthMicros);
        Stop(MovieEnd::Finished);
        return;
    }
    _decoder->AdvanceTo(elapsed);
}

double MoviePlayer::time() const {
    if (!_playing) return _lastEnd == MovieEnd::Finished ? length() : 0.0;
    // Clamped, because the clock can pass the end before Tick stops the movie.
    return std::min(_runtime.timeMicros() - _startMicros, _lengthMicros) / 1e6;
}

const std::vector<uint8_t>& MoviePlayer::framePixels() const { return _decoder->isOpen() ? _decoder->pixels() : NO_PIXELS; }
int MoviePlayer::frameWidth() const { return _decoder->width(); }
int MoviePlayer::frameHeight() const { return _decoder->height(); }
int64_t MoviePlayer::frameSerial() const { return _decoder->isOpen() ? _decoder->framesShown() : _stoppedSerial; }

MovieRect MoviePlayer::FitRect(int screenWidth, int screenHeight) const {
    const int w = frameWidth(), h = frameHeight();
    // Without a frame the whole screen is returned, which also keeps the divisions below from
    // dividing by zero.
    if (w <= 0 || h <= 0 || screenWidth <= 0 || screenHeight <= 0) return {0, 0, screenWidth, screenHeight};
    // Scale to the smaller of the two ratios, in integers to avoid rounding past the screen.
    MovieRect r;
    // Compares screenWidth / w with screenHeight / h by cross-multiplying, in 64 bits against
    // overflow. A 640x480 movie on 1920x1080 gives 921600 > 691200, so height limits: 1440x1080 at
    // x = 240.
    if (static_cast<int64_t>(screenWidth) * h <= static_cast<int64_t>(screenHeight) * w) {
        r.w = screenWidth;
        r.h = static_cast<int>(static_cast<int64_t>(screenWidth) * h / w);
    } else {
        r.h = screenHeight;
        r.w = static_cast<int>(static_cast<int64_t>(screenHeight) * w / h);
    }
    r.x = (screenWidth - r.w) / 2;
    r.y = (screenHeight - r.h) / 2;
    return r;
}

bool MoviePlayer::TextureAlive() const {
    // A renderer the graphics bookkeeping does not know is trusted to be alive.
    return _texture && (_textureRendererId == 0 || RendererIds::Of(_textureRenderer) == _textureRendererId);
}

void MoviePlayer::ReleaseTexture() {
    // SDL destroys a renderer's textures along with it, so a texture whose renderer is gone must
    // not be destroyed again.
    if (TextureAlive()) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _uploadedSerial = -1;
    _textureRenderer = nullptr;
    _textureRendererId = 0;
}

SDL_Texture* MoviePlayer::UpdateTexture(SDL_Renderer* renderer) {
    const int w = frameWidth(), h = frameHeight();
    if (!renderer || w <= 0 || h <= 0 || framePixels().empty()) return nullptr;
    if (!TextureAlive()) {
        _texture = nullptr;  // went with its renderer
    } else if (_textureRenderer == renderer) {
        int tw = 0, th = 0;
        SDL_QueryTexture(_texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) ReleaseTexture();
    } else {
        ReleaseTexture();
    }
    if (!_texture) {
        _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        _textureRenderer = renderer;
        _textureRendererId = RendererIds::Of(renderer);
        // No frame count is negative, so -1 forces an upload into the new texture.
        _uploadedSerial = -1;
        if (!_texture) {
            Log::Error("[MoviePlayer] Cannot make a texture: {0}", SDL_GetError());
            return nullptr;
        }
    }
    if (_uploadedSerial != frameSerial()) {
        // The pitch is bytes per row: 640 pixels take 2560.
        SDL_UpdateTexture(_texture, nullptr, framePixels().data(), w * 4);
        _uploadedSerial = frameSerial();
    }
    return _texture;
}

void MoviePlayer::Draw(SDL_Renderer* renderer) {
    if (!renderer) return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Cleared before asking for a texture, so the screen is black while a movie is still opening.
    SDL_RenderClear(renderer);
    SDL_Texture* texture = UpdateTexture(renderer);
    if (!texture) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const MovieRect r = FitRect(ow, oh);
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
}

}  // namespace engine
