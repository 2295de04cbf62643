/*
 * Logs memory figures at points a script chooses, and marks frame statistics through the driver. A
 * memory mark reads the process's peak and current resident size, logs them with what the heap and
 * the engine's caches hold, and resets the peak last, so that the next mark covers just the
 * stretch in between. Where the system gives no figures, the mark logs a warning and the script
 * goes on.
 */
#include "app/MemoryCommands.h"

#include "app/Driver.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/frame/Graphics.h"
#include "engine/platform/Resources.h"
#include "engine/rig/SkeletonData.h"

namespace app {

std::optional<MemoryUsage> ReadMemoryUsage() {
    std::ifstream status("/proc/self/status");
    if (!status) return std::nullopt;
    MemoryUsage usage;
    bool peak = false, current = false;
    // Picks out two of the file's lines by their key, in whatever order they come; 98304 kB
    // becomes 96 MB.
    for (std::string line; std::getline(status, line);) {
        // "VmHWM:     98304 kB"
        std::istringstream words(line);
        std::string key;
        double kb = 0;
        // Lines whose second word is not a number, such as the process name, fail to parse and are
        // passed over.
        if (!(words >> key >> kb)) continue;
        if (key == "VmHWM:") usage.peakMb = kb / 1024.0, peak = true;
        else if (key == "VmRSS:") usage.currentMb = kb / 1024.0, current = true;
    }
    // Half a reading counts as none, so a caller never mistakes a default 0 for a measured figure.
    if (!peak || !current) return std::nullopt;
    return usage;
}

bool ResetMemoryPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    if (!clear) return false;
    clear << "5";  // 5: reset the peak resident set size to the current one
    // The stream buffers the write; without the flush a refusal by the kernel would not yet show
    // in the state returned below.
    clear.flush();
    return static_cast<bool>(clear);
}

namespace {
// Pictures a memory mark names.
constexpr size_t LARGEST_PICTURES = 6;
}  // namespace

void RegisterMemoryCommands() {
    // With --frame-stats: the frames since the previous frame mark, their longest and how many
    // took over 33 ms ("[FrameStats] mark=tap_to_drag frames=95 over33ms=0 longest=21.3 ms").
    Script::RegisterCommand("frame-mark", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        // Unlike a missing memory figure, missing frame statistics are an error, because the run
        // was started without the option.
        if (!d.frameStatsOn()) return "frame-mark needs --frame-stats";
        d.frameStats().Mark(l.args[0]);
        return {};
    });
    Script::RegisterCommand("memory-mark", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        std::optional<MemoryUsage> usage = ReadMemoryUsage();
        if (!usage) {
            // Returning empty after the warning counts as success, so scripts with memory marks
            // also run on other systems.
            engine::Log::Warning("[Driver::MemoryMark] label={0} peak resident memory is not available on this system", l.args[0]);
            return {};
        }
        engine::Log::Info("[Driver::MemoryMark] label={0} peak_rss_mb={1:0.0} rss_mb={2:0.0}", l.args[0], usage->peakMb, usage->currentMb);
        // What the caches hold now: the heap in use, decoded sounds, rigs, pictures.
        const struct mallinfo2 heap = mallinfo2();
        const engine::AudioClip::DecodedTotals sounds = engine::AudioClip::Decoded();
        // May be null when no graphics service runs; the picture figures are then logged as 0 and
        // the list of largest pictures is left out.
        engine::Graphics* graphics = engine::Runtime::CurrentService<engine::Graphics>();
        engine::Log::Info("[Driver::MemoryMark] label={0} caches heap_mb={1:0.0} sounds_decoded={2} sounds_mb={3:0.0} rigs={4} pictures={5} pictures_mb={6:0.0}", l.args[0],
                          double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0), sounds.clips, double(sounds.bytes) / (1024.0 * 1024.0),
                          engine::SkeletonData::CacheCount(), graphics ? graphics->textures().Count() : 0,
                          graphics ? double(graphics->textures().Bytes()) / (1024.0 * 1024.0) : 0.0);
        // Where the pictures' memory goes: the largest rasters held.
        if (graphics) {
            std::string largest;
            for (const auto& [key, bytes] : graphics->textures().Largest(LARGEST_PICTURES)) {
                // Shortens the keys for the log: with the data root "/data",
                // "/data/art/house/bed.png" becomes "house/bed.png". The + 1 drops the slash after
                // the root.
                const std::string& data = engine::Resources::DataRoot();
                std::string name = key.rfind(data, 0) == 0 ? key.substr(data.size() + 1) : key;
                if (name.rfind("art/", 0) == 0) name = name.substr(4);
                largest += fmt::format("{}{}={:.1f}", largest.empty() ? "" : " ", name, double(bytes) / (1024.0 * 1024.0));
            }
            engine::Log::Info("[Driver::MemoryMark] label={0} largest pictures_mb {1}", l.args[0], largest);
        }
        // Must come after the reading above, or the peak of the stretch just ended would be lost.
        if (!ResetMemoryPeak()) engine::Log::Warning("[Driver::MemoryMark] label={0} the peak cannot be reset; the next mark reports the peak of the whole run", l.args[0]);
        return {};
    });
}

}  // namespace app
