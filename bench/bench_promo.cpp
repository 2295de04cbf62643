// The promotion content: laying out and drawing the sample page, drawing it again, and unpacking
// a 10 MB archive with its checks; in the game (headless, drawn at 1280 x 720) the home screen's
// frame in which the page view opens, its frames while the page shows and scrolls, and the home
// screen's frame without it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "BenchGame.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"
#include "game/frontend/promo/ContentView.h"
#include "game/frontend/promo/PageView.h"

#include "PromoArchives.h"
#include "engine/core/Log.h"
#include "game/frontend/promo/ArchiveExtractor.h"
#include "game/frontend/promo/PageRenderer.h"

namespace {

namespace fs = std::filesystem;
using Quillmoss::CrossPromotionPopup::PageRenderer;

const std::string& Sample() {
    static const std::string folder = std::string(RH_SOURCE_DIR) + "/tools/promo-server/sample";
    return folder;
}

void BM_SamplePageLayoutAndDraw(benchmark::State& state) {
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        PageRenderer page;
        page.Load(Sample() + "/index.html", Sample(), Quillmoss::CrossPromotionPopup::PageView::LAYOUT_WIDTH, "en");
        SDL_Surface* s = page.Render();
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_SamplePageLayoutAndDraw)->Unit(benchmark::kMillisecond);

void BM_SamplePageDrawAgain(benchmark::State& state) {
    engine::Log::SetStderr(false);
    PageRenderer page;
    page.Load(Sample() + "/index.html", Sample(), Quillmoss::CrossPromotionPopup::PageView::LAYOUT_WIDTH, "en");
    for (auto _ : state) {
        SDL_Surface* s = page.Render();
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_SamplePageDrawAgain)->Unit(benchmark::kMillisecond);

void BM_UnpackTenMegabytes(benchmark::State& state) {
    engine::Log::SetStderr(false);
    promo::Entries entries{{"Data/index.html", "<p>x</p>"}};
    std::mt19937 noise(1);
    for (int i = 0; i < 20; ++i) {
        std::string& bytes = entries["Data/part" + std::to_string(i) + ".bin"];
        bytes.resize(512 * 1024);
        for (char& c : bytes) c = static_cast<char>(noise() % 64 + 32);
    }
    std::string archive = promo::PackEntries(entries);
    fs::path folder = fs::temp_directory_path() / "rh_bench_promo";
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        auto out = Quillmoss::CrossPromotionPopup::ExtractArchiveFromMemory(archive.data(), archive.size(), folder.string());
        if (!out.ok) state.SkipWithError(out.problem.c_str());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_UnpackTenMegabytes)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;
using Quillmoss::CrossPromotionPopup::ContentView;

// The home screen of the real game with its promotion popup's view, showing the sample page.
struct HomeWithPopup : bench::BenchGame {
    HomeWithPopup() : BenchGame("promo", bench::Drawing::On) {
        engine::Scene* home = runtime->scenes().GetScene(SceneNames::Home);
        engine::Object* popup = home ? home->Find("CrossPromotionPopup") : nullptr;
        view = popup ? popup->GetComponent<ContentView>() : nullptr;
        if (view) view->contentRoot = Sample();
        for (int i = 0; i < 30; ++i) Frame();
    }
    double TimedFrame() {
        const auto start = Clock::now();
        Frame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    void Open() { view->DisplayContentFromURL("file://" + Sample() + "/index.html"); }
    // Opens the page and runs frames until it is drawn.
    void OpenAll() {
        Open();
        for (int i = 0; i < 5 && !view->page->hasPage(); ++i) Frame();
    }
    // Closes the view and runs frames until it is gone.
    void CloseAll() {
        view->Close();
        for (int i = 0; i < 30 && view->state() != ContentView::State::Hidden; ++i) Frame();
    }
    ContentView* view = nullptr;
};

HomeWithPopup& Home() {
    static HomeWithPopup home;
    return home;
}

// The frames in which the page opens: laid out in one, drawn into its textures in the next, the
// fade's first in the third. Timed: the longest of them; counted: all of them together.
void BM_GameFramesOpeningThePage(benchmark::State& state) {
    HomeWithPopup& home = Home();
    if (!home.view) return state.SkipWithError("no popup view on the home screen");
    double longest = 0, together = 0;
    int64_t openings = 0;
    for (auto _ : state) {
        home.Open();
        double slowest = 0, sum = 0;
        for (int i = 0; i < 3; ++i) {
            double seconds = home.TimedFrame();
            slowest = std::max(slowest, seconds);
            sum += seconds;
        }
        state.SetIterationTime(slowest);
        longest = std::max(longest, slowest);
        together += sum;
        ++openings;
        state.PauseTiming();
        if (!home.view->page->hasPage()) state.SkipWithError("the page was not drawn within three frames");
        home.CloseAll();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest * 1000;
    state.counters["three_frames_ms"] = openings ? together / static_cast<double>(openings) * 1000 : 0;
}
BENCHMARK(BM_GameFramesOpeningThePage)->UseManualTime()->Unit(benchmark::kMillisecond);

// Later frames while the page shows, scrolled a little every frame (the textures stay).
void BM_GameFrameWithThePageShown(benchmark::State& state) {
    HomeWithPopup& home = Home();
    if (!home.view) return state.SkipWithError("no popup view on the home screen");
    home.OpenAll();
    for (int i = 0; i < 30; ++i) home.Frame();
    auto* page = home.view->page.Get();
    double longest = 0;
    int frame = 0;
    for (auto _ : state) {
        page->SetScroll(static_cast<float>(frame++ % 60) * page->maxScroll() / 60);
        const double seconds = home.TimedFrame();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
    }
    state.counters["longest_ms"] = longest * 1000;
    home.CloseAll();
}
BENCHMARK(BM_GameFrameWithThePageShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same home screen without the popup: the difference to the above is the page view's share.
void BM_GameFrameWithoutThePage(benchmark::State& state) {
    HomeWithPopup& home = Home();
    double longest = 0;
    for (auto _ : state) {
        const double seconds = home.TimedFrame();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
    }
    state.counters["longest_ms"] = longest * 1000;
}
BENCHMARK(BM_GameFrameWithoutThePage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
