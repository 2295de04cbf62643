// The first play of a sound whose decoded samples went with the scene that played it: each
// effect under data/audio (music streams and is never decoded) has its samples freed and is
// played again, which decodes it anew on the spot, with the dummy audio device open.
// Prints each sound's decode and the longest (goal: at most a frame, 16.7 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::Resources::DataRoot()) / "audio")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".ogg" && stem.rfind("music_", 0) != 0) names.push_back(stem);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void BM_FirstPlayAfterRelease(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Runtime runtime;
    engine::Audio audio(runtime);
    if (!audio.hasDevice()) {
        state.SkipWithError("no audio device");
        return;
    }
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const std::string& name : EffectNames())
        if (auto clip = engine::AudioClip::Load(name)) clips.push_back(clip);
    std::vector<double> longest(clips.size(), 0.0), total(clips.size(), 0.0);
    int64_t rounds = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < clips.size(); ++i) {
            clips[i]->ReleaseDecoded();
            const auto start = std::chrono::steady_clock::now();
            engine::AudioChannel channel = audio.PlayOneShot(clips[i]);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            audio.Stop(channel);
            benchmark::DoNotOptimize(channel);
            longest[i] = std::max(longest[i], ms);
            total[i] += ms;
        }
        ++rounds;
    }
    double worst = 0, bytes = 0;
    std::string worstName;
    std::printf("%-28s %10s %10s %10s\n", "sound", "mean (ms)", "max (ms)", "MB");
    for (size_t i = 0; i < clips.size(); ++i) {
        std::printf("%-28s %10.2f %10.2f %10.2f\n", clips[i]->name().c_str(), total[i] / double(rounds), longest[i],
                    double(clips[i]->decodedBytes()) / (1024.0 * 1024.0));
        bytes += double(clips[i]->decodedBytes());
        if (total[i] / double(rounds) > worst) worst = total[i] / double(rounds), worstName = clips[i]->name();
    }
    std::printf("%zu sounds, %.1f MB decoded; the longest first play: %s, %.2f ms on average\n", clips.size(), bytes / (1024.0 * 1024.0),
                worstName.c_str(), worst);
    state.counters["sounds"] = double(clips.size());
    state.counters["longest_mean_ms"] = worst;
}

}  // namespace

BENCHMARK(BM_FirstPlayAfterRelease)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
