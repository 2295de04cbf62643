// Full-screen movies on the game clock: a short clip ends on time, Cancel ends it early, a
// routine waits for either, frames are RGBA and fitted to the screen, and the shipped logo
// movie brings its chime.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <filesystem>
#include <chrono>
#include <thread>

#include <SDL.h>

#include <array>

#include "../SourceDir.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/PixelBuffer.h"

using engine::MovieEnd;
using engine::MoviePlayer;
using engine::MovieRect;

namespace {

// Plays real movie files through MoviePlayer on a runtime that is stepped by hand, so a movie's
// length can be counted in frames. The fixture collects how each movie ended, and a probe
// component waits for the end in a routine. Further tests draw the frames through SDL and through
// Graphics, listen for the logo's sound and open the decoder on its own. Only the tests that open
// a movie in the background also wait on the real clock, since that work does not follow game
// frames.
std::string TestClip() { return SourceDir() + "/tests/data/movie/test_clip.mp4"; }

// Plays a movie from a routine and notes when the wait is over.
class IntroProbe : public engine::Component {
public:
    bool resumed = false;
    int64_t resumedFrame = 0;
    // The body runs up to the co_await as soon as the routine is started, so the movie is playing
    // when StartRoutine returns. The path is taken by value and lives in the coroutine's own
    // frame. If no movie is playing at the await, the routine goes straight on.
    engine::Routine PlayAndWait(std::string path) {
        engine::Runtime::Current().Service<MoviePlayer>()->Play(path);
        co_await engine::WaitForMovie();
        resumed = true;
        resumedFrame = engine::Time::frameCount();
    }
};

// The log capture comes first so that it is there before the runtime and the player are built and
// until they are gone. The player is the one the probe finds as the runtime's service.
struct MovieTest : ::testing::Test {
    engine::LogCapture log;
    engine::Runtime runtime;
    MoviePlayer player{runtime};
    std::vector<MovieEnd> ends;
    void SetUp() override { player.onEnded.Connect([this](MovieEnd e) { ends.push_back(e); }).Release(); }
};

TEST_F(MovieTest, AShortClipEndsOnTimeInGameTime) {
    ASSERT_TRUE(player.Play(TestClip()));
    EXPECT_NEAR(player.length(), 1.0, 0.05);
    // Rounds up to whole frames: a movie 2.1 frames long needs 3 steps, because it ends with the
    // first step that reaches its length.
    const int frames = static_cast<int>((player.lengthMicros() + runtime.fixedFrameMicros() - 1) / runtime.fixedFrameMicros());
    ASSERT_EQ(player.frameWidth(), 64);
    ASSERT_EQ(player.frameHeight(), 36);
    EXPECT_EQ(player.framePixels().size(), 64u * 36u * 4u);  // the first frame is there at once
    runtime.StepFrames(frames / 2);
    EXPECT_TRUE(player.IsPlaying());
    // The tolerance is a little more than one frame of 1/60 s, as half of an odd frame count is
    // rounded down.
    EXPECT_NEAR(player.time(), 0.5, 0.02);
    // Half way the clip shows its mint background in the corner, opaque.
    const uint8_t* corner = player.framePixels().data();
    // Video compression changes colours slightly, so they are compared with a margin. Alpha is not
    // part of the clip's colour and must be exactly 255.
    EXPECT_NEAR(corner[0], 178, 12);
    EXPECT_NEAR(corner[1], 236, 12);
    EXPECT_NEAR(corner[2], 214, 12);
    EXPECT_EQ(corner[3], 255);
    // Together with the first half this makes frames - 1 steps, the last moment at which the movie
    // must still be playing. With 61 frames that is 30 + 30, and the next step ends it.
    runtime.StepFrames(frames - frames / 2 - 1);
    EXPECT_TRUE(player.IsPlaying());
    runtime.StepFrames(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.lastEnd(), MovieEnd::Finished);
    EXPECT_EQ(ends, std::vector<MovieEnd>{MovieEnd::Finished});
    EXPECT_GE(player.frameSerial(), 25);  // 30 frames at 30 per second, some shown together at 60 Hz steps
}

TEST_F(MovieTest, CancelEndsTheMovieAndTheWaitingRoutineGoesOn) {
    auto* probe = runtime.scenes().CreateScene("Intro")->CreateRoot("Intro")->AddComponent<IntroProbe>();
    probe->StartRoutine(probe->PlayAndWait(TestClip()));
    ASSERT_TRUE(player.IsPlaying());
    runtime.StepFrames(10);
    EXPECT_FALSE(probe->resumed);
    // Cancel takes effect at once and between frames, but the routine is resumed only by the next
    // step. Ten frames have passed, so it goes on in frame 11.
    player.Cancel();  // a touch
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.lastEnd(), MovieEnd::Cancelled);
    runtime.StepFrames(1);
    EXPECT_TRUE(probe->resumed);
    EXPECT_EQ(probe->resumedFrame, 11);
    player.Cancel();  // nothing playing: no second end
    EXPECT_EQ(ends, std::vector<MovieEnd>{MovieEnd::Cancelled});
}

TEST_F(MovieTest, TheWaitEndsWithTheMovieWhenNotCancelled) {
    auto* probe = runtime.scenes().CreateScene("Intro")->CreateRoot("Intro")->AddComponent<IntroProbe>();
    probe->StartRoutine(probe->PlayAndWait(TestClip()));
    // 61 frames of 1/60 s are just over the clip's one second, which leaves the routine time to
    // resume.
    runtime.StepFrames(61);
    EXPECT_TRUE(probe->resumed);
    EXPECT_EQ(player.lastEnd(), MovieEnd::Finished);
}

TEST_F(MovieTest, OpenedInTheBackgroundTheMovieIsBlackUntilReadyThenRunsItsWholeLength) {
    player.openInBackground = true;
    ASSERT_TRUE(player.Play(TestClip()));
    EXPECT_TRUE(player.IsPlaying());
    // Frames go by while it opens: it shows nothing yet and its clock has not started.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player.framePixels().empty() && std::chrono::steady_clock::now() < limit) {
        runtime.StepFrames(1);
        // Stepping alone takes almost no real time; the pause gives the opening work a chance to
        // finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(player.framePixels().empty());
    EXPECT_TRUE(log.Contains("[MoviePlayer] Playing '" + TestClip() + "' (1 s)")) << log.Lines().back().text;
    // Many frames may have gone by while it opened, but none of them count towards the movie. The
    // whole length is therefore still to come, and the steps below count it from here.
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
    const int frames = static_cast<int>((player.lengthMicros() + runtime.fixedFrameMicros() - 1) / runtime.fixedFrameMicros());
    runtime.StepFrames(frames - 1);
    EXPECT_TRUE(player.IsPlaying());
    runtime.StepFrames(1);
    EXPECT_EQ(ends, std::vector<MovieEnd>{MovieEnd::Finished});
}

TEST_F(MovieTest, AMovieCancelledWhileItOpensEndsOnceAndAnUnreadableOneFails) {
    player.openInBackground = true;
    ASSERT_TRUE(player.Play(TestClip()));
    player.Cancel();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.framePixels().empty());
    // The extra frames give the abandoned opening a chance to report something. It must bring
    // neither a second end nor a picture.
    runtime.StepFrames(2);
    EXPECT_EQ(ends, std::vector<MovieEnd>{MovieEnd::Cancelled});
    // A file that is there but no movie: found at once, failed once opened.
    const std::string notAMovie = (std::filesystem::temp_directory_path() / ("rh-not-a-movie-" + std::to_string(::getpid()) + ".mp4")).string();
    // The temporary stream is destroyed at the end of the statement, so the text is written and
    // the file closed before Play looks at it.
    std::ofstream(notAMovie) << "not a movie";
    // Play returns true because the file exists. That it can't be decoded is known only after
    // opening, and then arrives as a Failed end.
    ASSERT_TRUE(player.Play(notAMovie));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player.IsPlaying() && std::chrono::steady_clock::now() < limit) {
        runtime.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::filesystem::remove(notAMovie);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.lastEnd(), MovieEnd::Failed);
    EXPECT_TRUE(log.Contains("[MoviePlayer] Cannot play '" + notAMovie + "'"));
    EXPECT_EQ(ends, (std::vector<MovieEnd>{MovieEnd::Cancelled, MovieEnd::Failed}));
}

TEST_F(MovieTest, AMissingMovieIsAnErrorAndTheWaitDoesNotHang) {
    auto* probe = runtime.scenes().CreateScene("Intro")->CreateRoot("Intro")->AddComponent<IntroProbe>();
    // No frame is stepped in this test. The failed Play leaves nothing to wait for, so the routine
    // has to run to its end inside StartRoutine.
    probe->StartRoutine(probe->PlayAndWait("no_such_movie.mp4"));
    EXPECT_TRUE(log.Contains("[MoviePlayer] Cannot play 'no_such_movie.mp4'"));
    EXPECT_TRUE(probe->resumed);
    EXPECT_EQ(player.lastEnd(), MovieEnd::Failed);
}

TEST_F(MovieTest, FramesAreFittedToTheScreenKeepingTheirShape) {
    ASSERT_TRUE(player.Play(TestClip()));  // 64 x 36, 16:9
    struct Case { int w, h; MovieRect fit; };
    // The larger scale that still fits is used, and the rest is split evenly. At 1000 x 1000 the
    // height is 1000 * 36 / 64 = 562.5, cut to 562, and (1000 - 562) / 2 = 219. At 2400 x 1080 the
    // width is 1920, which leaves 240 on each side.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {1000, 1000, {0, 219, 1000, 562}},    // letterbox
        {2400, 1080, {240, 0, 1920, 1080}},   // pillarbox on a long phone
        {64, 36, {0, 0, 64, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(player.FitRect(c.w, c.h), c.fit);
    }
}

TEST_F(MovieTest, DrawsTheFrameOnBlackWithASoftwareRenderer) {
    ASSERT_TRUE(player.Play(TestClip()));
    runtime.StepFrames(30);
    // The RGBA32 format stands for R, G, B, A in byte order on every machine, so the pixel reader
    // below can take the bytes one after another.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    player.Draw(renderer);
    SDL_RenderPresent(renderer);
    auto pixel = [&](int x, int y) {
        // Rows are `pitch` bytes apart, which may be more than width times 4.
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 0}));  // above the fitted frame
    // In a 200 x 200 target the frame is 112 high and starts at row 44, so row 100 lies inside it
    // and row 5 in the black band.
    const auto inside = pixel(5, 100);                         // mint at the frame's left edge
    EXPECT_NEAR(inside[1], 236, 16);
    player.ReleaseTexture();  // before the renderer it belongs to goes
    SDL_DestroyRenderer(renderer);
    // The software renderer draws into this surface, so the surface must be freed after it.
    SDL_FreeSurface(surface);
}

// Starts a movie from its Update once, after the input of that frame.
class PlayOnUpdate : public engine::Component {
public:
    // An empty path means there is nothing to start. Update clears it after Play, so each
    // assignment starts one movie.
    std::string path;
    void Update(float) override {
        if (!path.empty()) engine::Runtime::Current().Service<MoviePlayer>()->Play(path);
        path.clear();
    }
};

TEST_F(MovieTest, AFingerComingDownWhileTheMovieIsOnScreenCancelsIt) {
    engine::InputSystem input(runtime, engine::EventSource::InjectedOnly);
    auto* starter = runtime.scenes().CreateScene("Intro")->CreateRoot("Starter")->AddComponent<PlayOnUpdate>();
    // touchInStartFrame puts the finger down before the frame whose Update starts the movie.
    struct Case { const char* name; bool cancelOnTouch; bool touchInStartFrame; bool cancelled; };
    const Case cases[] = {
        {"a touch while it plays", true, false, true},
        {"a touch of the frame it started in, before it was drawn", true, true, false},
        {"touches ignored when asked", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.cancelOnTouch = c.cancelOnTouch;
        starter->path = TestClip();
        // Input is handled before Update, so this touch is over its Began phase when the movie
        // appears. The finger then stays down for the following frames, which must not count as a
        // new touch.
        if (c.touchInStartFrame) input.InjectTouchDown(1, {10, 10});
        runtime.StepFrames(1);
        ASSERT_TRUE(player.IsPlaying());
        runtime.StepFrames(5);
        if (!c.touchInStartFrame) {
            input.InjectTouchDown(1, {10, 10});
            runtime.StepFrames(1);
        }
        EXPECT_EQ(!player.IsPlaying(), c.cancelled);
        // None shows that Play also resets the last end; the first row left it at Cancelled.
        EXPECT_EQ(player.lastEnd(), c.cancelled ? MovieEnd::Cancelled : MovieEnd::None);
        EXPECT_EQ(log.Contains("[MoviePlayer] '" + TestClip() + "' cancelled by a touch"), c.cancelled);
        // Each row has to start with no finger down, no movie playing and an empty log, or the
        // next one would see the touch or the message of this one.
        input.InjectTouchUp(1, {10, 10});
        runtime.StepFrames(1);
        player.Cancel();
        log.Clear();
    }
}

// Unloading the decoder's libraries takes milliseconds: not in the frame that stops the movie (a
// skipping touch's), in the next one.
TEST_F(MovieTest, TheDecoderLibrariesGoOnTheFrameAfterTheMovieStops) {
    ASSERT_TRUE(player.Play(TestClip()));
    player.Cancel();
    EXPECT_TRUE(engine::MovieDecoder::PluginLoaded());
    runtime.StepFrames(1);
    EXPECT_FALSE(engine::MovieDecoder::PluginLoaded());
}

// A movie opened on another thread: the finger of the frame that takes the finished opening up
// still cancels it (that frame's touch is gone by the next one).
TEST_F(MovieTest, ATouchOnTheFrameABackgroundOpeningIsTakenUpCancelsTheMovie) {
    engine::InputSystem input(runtime, engine::EventSource::InjectedOnly);
    auto* starter = runtime.scenes().CreateScene("Intro")->CreateRoot("Starter")->AddComponent<PlayOnUpdate>();
    player.openInBackground = true;
    starter->path = TestClip();
    runtime.StepFrames(1);
    ASSERT_TRUE(player.IsPlaying());
    std::this_thread::sleep_for(std::chrono::seconds(1));  // opened meanwhile, no frame has seen it
    input.InjectTouchDown(1, {10, 10});
    runtime.StepFrames(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.lastEnd(), MovieEnd::Cancelled);
    EXPECT_TRUE(log.Contains("[MoviePlayer] '" + TestClip() + "' cancelled by a touch"));
    EXPECT_EQ(ends, std::vector<MovieEnd>{MovieEnd::Cancelled});
}

TEST_F(MovieTest, GraphicsDrawsThePlayingMovieInsteadOfTheScene) {
    auto display = engine::Display::Create(engine::DisplayMode::Headless, 200, 200);
    ASSERT_TRUE(display);
    auto graphics = std::make_unique<engine::Graphics>(*display, runtime);
    engine::Object* cam = runtime.scenes().CreateScene("World")->CreateRoot("Main Camera");
    cam->AddComponent<engine::Camera>()->backgroundColor = 0xFF0000;
    // Proves that the scene is really drawn at this pixel, so the black seen there later must come
    // from the movie.
    EXPECT_EQ(graphics->Capture().GetPixel(5, 5).r, 255);  // the red camera
    ASSERT_TRUE(player.Play(TestClip()));
    runtime.StepFrames(30);
    engine::PixelBuffer shot = graphics->Capture();
    EXPECT_EQ(shot.GetPixel(5, 5).r, 0) << "black below the fitted frame";
    EXPECT_NEAR(shot.GetPixel(5, 100).g, 236, 16) << "the clip's mint";
    // One draw call means that the scene behind the movie was not drawn as well.
    EXPECT_EQ(graphics->lastDrawCalls(), 1);

    // A new display (the old renderer and the movie's texture gone with it) shows the movie too.
    graphics.reset();
    display = engine::Display::Create(engine::DisplayMode::Headless, 200, 200);
    graphics = std::make_unique<engine::Graphics>(*display, runtime);
    EXPECT_NEAR(graphics->Capture().GetPixel(5, 100).g, 236, 16);
    // With the movie gone the same Graphics object returns to the scene and its red background.
    player.Cancel();
    EXPECT_EQ(graphics->Capture().GetPixel(5, 5).r, 255);
}

TEST(LogoMovie, TheShippedLogoLastsAFewSecondsAndPlaysItsChime) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Audio audio(runtime);
    // The audio service exists before the player starts the movie, so there is something to play
    // the chime on.
    MoviePlayer player(runtime);
    ASSERT_TRUE(player.Play(SourceDir() + "/data/movie/logo.mp4"));
    EXPECT_GE(player.length(), 2.0);
    EXPECT_LE(player.length(), 5.0);
    // Compares 16:9 in whole numbers, which avoids rounding.
    EXPECT_EQ(player.frameWidth() * 9, player.frameHeight() * 16);
    EXPECT_EQ(audio.PlayingOneShotCount(), 1);
    runtime.StepFrames(20);
    player.Cancel();
    EXPECT_EQ(audio.PlayingOneShotCount(), 0);  // the chime stops with the movie
}

}  // namespace

// libav and its libraries come into the process with a movie, not before, and go when no movie
// is open.
TEST(MovieDecoderTest, LibavIsLoadedOnlyWhileAMovieIsOpen) {
    // Linux lists every file mapped into the process here, so this looks at what is really loaded
    // and not at what the decoder says.
    auto libavMapped = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("libavcodec") != std::string::npos) return true;
        return false;
    };
    // An earlier test in the same process may have left the plugin loaded; the check makes sense
    // only when it has not.
    if (!engine::MovieDecoder::PluginLoaded()) {
        EXPECT_FALSE(libavMapped());
    }
    engine::MovieDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(TestClip(), error)) << error;
    EXPECT_TRUE(engine::MovieDecoder::PluginLoaded());
    EXPECT_TRUE(libavMapped());
    EXPECT_GT(decoder.width(), 0);
    EXPECT_TRUE(decoder.AdvanceTo(0));
    // The cast comes first so that the whole product is computed as size_t.
    EXPECT_EQ(decoder.pixels().size(), static_cast<size_t>(decoder.width()) * decoder.height() * 4);
    // Unloading is refused while a decoder is open, because its code and data belong to the
    // library. After Close the same call succeeds.
    EXPECT_FALSE(engine::MovieDecoder::UnloadPlugin());  // a movie is open
    decoder.Close();
    EXPECT_TRUE(engine::MovieDecoder::UnloadPlugin());
    EXPECT_FALSE(engine::MovieDecoder::PluginLoaded());
    EXPECT_FALSE(libavMapped());
    ASSERT_TRUE(decoder.Open(TestClip(), error)) << error;  // and comes back for the next movie
    EXPECT_TRUE(decoder.AdvanceTo(0));
}
