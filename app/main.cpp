// rescue-hospital: the game's desktop runner.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "engine/platform/LargeBlockPool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are rasterised into blocks of megabytes that come and go as scenes and zooms
    // change. glibc raises its mmap threshold to the size of each such block freed, after which
    // freed rasters stay in the heap and the process keeps its peak: a fixed threshold maps
    // every large block on its own and gives it back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // SDL's scratch surfaces of scaled and rotated copies are kept for the next frame's.
    engine::LargeBlockPool::InstallForSdl();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    app::Driver driver(*options);
    return driver.Run();
}
