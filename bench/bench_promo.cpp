// The promotion content: laying out and drawing the sample page (the page view's first frame),
// drawing it again (a scrolled frame), and unpacking a 10 MB archive with its checks.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <random>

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
        page.Load(Sample() + "/index.html", Sample(), 720, "en");
        SDL_Surface* s = page.Render();
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_SamplePageLayoutAndDraw)->Unit(benchmark::kMillisecond);

void BM_SamplePageDrawAgain(benchmark::State& state) {
    engine::Log::SetStderr(false);
    PageRenderer page;
    page.Load(Sample() + "/index.html", Sample(), 720, "en");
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

}  // namespace

BENCHMARK_MAIN();
