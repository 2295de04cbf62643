// The jigsaw: the cutter on whole pictures, and a drawn puzzle frame.
//   BM_CutVersusMemcpy     a 2048 x 1536 picture cut into 6 x 4 pieces with 3 masks, and in the
//                          same run the memcpy of the bytes the cut must write (nine picture-sized
//                          RGBA grids), into grids kept from round to round and into grids made
//                          anew as the cut makes its own; counters: the times in ms, the ratios,
//                          and the first cut of the run (cold), which the timed rounds leave out
//   BM_CutGamePicture      the game's cut: the hospital picture (1024 x 768) in 3 x 3 with the
//                          four shipped masks, on one core
//   BM_PuzzleFrame24       a frame of the jigsaw scene drawn at 1280 x 720 by the software
//                          renderer, 24 pieces and their knobs laid out on the board
//   BM_PuzzleFrameWithoutPieces   the same frame with the pieces hidden (table, frame, board)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "game/core/SceneNames.h"
#include "game/minigames/puzzle/JigsawPuzzleCreator.h"
#include "game/minigames/puzzle/PPPuzzleController.h"
#include "game/minigames/puzzle/Puzzle.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

namespace {

const char* const MASKS[] = {"puzzle/masks/knob_round", "puzzle/masks/knob_tall", "puzzle/masks/knob_wide", "puzzle/masks/knob_small"};

std::vector<PuzzlePieceMaker::Image> Masks(int n) {
    std::vector<PuzzlePieceMaker::Image> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Texture::Create(*engine::PixelBuffer::Load(MASKS[i], JigsawPuzzleCreator::JOINT_MASK_SIDE)));
    return out;
}

PuzzlePieceMaker::Image Picture(int width) {
    return engine::Texture::Create(*engine::PixelBuffer::Load("puzzle/pictures/hospital", width));
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_CutVersusMemcpy(benchmark::State& state) {
    auto picture = Picture(2048);
    auto masks = Masks(3);
    const size_t bytes = picture->pixels().pixels().size() * sizeof(engine::Color32);
    std::vector<std::vector<uint8_t>> grids(9, std::vector<uint8_t>(bytes, 1));
    const auto* source = reinterpret_cast<const uint8_t*>(picture->pixels().pixels().data());
    // The process's first cut of this size takes some ten times as long as later ones: it is
    // timed on its own and left out, as the kept grids are written once before their copies are.
    state.counters["first_cut_ms"] = [&] {
        auto t0 = std::chrono::steady_clock::now();
        PuzzlePieceMaker maker(picture, masks, 6, 4, [] { return 17; });
        benchmark::DoNotOptimize(maker.PuzzleImage());
        return Ms(std::chrono::steady_clock::now() - t0);
    }();
    double cut = 0, copy = 0, fresh = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            PuzzlePieceMaker maker(picture, masks, 6, 4, [] { return 17; });
            benchmark::DoNotOptimize(maker.PuzzleImage());
        }
        auto t1 = std::chrono::steady_clock::now();
        for (auto& g : grids) std::memcpy(g.data(), source, bytes);
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        // The same copies into grids made for them, as the cut makes its own.
        {
            std::vector<std::unique_ptr<uint8_t[]>> made;
            for (int i = 0; i < 9; ++i) {
                made.emplace_back(new uint8_t[bytes]);
                std::memcpy(made.back().get(), source, bytes);
            }
            benchmark::DoNotOptimize(made.back().get());
        }
        auto t3 = std::chrono::steady_clock::now();
        cut += Ms(t1 - t0), copy += Ms(t2 - t1), fresh += Ms(t3 - t2), ++rounds;
    }
    state.counters["cut_ms"] = cut / rounds;
    state.counters["memcpy_ms"] = copy / rounds;
    state.counters["memcpy_fresh_ms"] = fresh / rounds;
    state.counters["ratio"] = cut / copy;
    state.counters["ratio_fresh"] = cut / fresh;
}

void BM_CutGamePicture(benchmark::State& state) {
    auto picture = Picture(1024);
    auto masks = Masks(4);
    for (auto _ : state) {
        PuzzlePieceMaker maker(picture, masks, 3, 3, [] { return 17; });
        benchmark::DoNotOptimize(maker.PuzzleImage());
    }
}

struct PuzzleGame : bench::BenchGame {
    PuzzleGame() : BenchGame("puzzle", bench::Drawing::On) {
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->scenes().LoadSceneAsync(SceneNames::GAME_PUZZLE);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::GAME_PUZZLE) && !runtime->scenes().IsLoaded(SceneNames::Home); });
        Puzzle* puzzle = engine::Object::Find("Puzzle")->GetComponent<Puzzle>();
        puzzle->pictures = {{"puzzle/pictures/playground", 6, 4, EPieceDisplayMode::LeftSliderWithPieces, ""}};
        puzzle->ShowPicture(0);
        StepUntil([puzzle] { return puzzle->controller() && puzzle->controller()->started(); });
        // Every piece on its cell (as the child leaves them just before the last one).
        PPPuzzleController* c = puzzle->controller();
        for (int i = 0; i < c->pieceCount(); ++i) {
            engine::Object* piece = c->pieces()[static_cast<size_t>(i)].Get();
            engine::Object* box = engine::Object::Find("BackgroundCollider" + std::to_string(i));
            piece->transform.SetPosition(box->transform.position());
        }
        Frame();
    }
};

void BM_PuzzleFrame24(benchmark::State& state) {
    PuzzleGame game;
    for (auto _ : state) game.Frame();
}

// The same frame with the pieces hidden: the table, the frame and the board alone.
void BM_PuzzleFrameWithoutPieces(benchmark::State& state) {
    PuzzleGame game;
    engine::Object::Find("Puzzle")->GetComponent<Puzzle>()->controller()->HideAllPieces();
    for (auto _ : state) game.Frame();
}

}  // namespace

BENCHMARK(BM_CutVersusMemcpy)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CutGamePicture)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PuzzleFrame24)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PuzzleFrameWithoutPieces)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
