// Test entry point: headless SDL drivers, the data folder of this source tree, and the log
// kept off standard error unless RH_TEST_LOG=1 (tests read it through LogCapture).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Fonts.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* verbose = std::getenv("RH_TEST_LOG");
    engine::Log::SetStderr(verbose && std::string(verbose) == "1");
    // The shipped data of this source tree, wherever the build folder is.
    const char* source = std::getenv("RH_SOURCE_DIR");
#ifdef RH_SOURCE_DIR_DEFAULT
    if (!source) source = RH_SOURCE_DIR_DEFAULT;
#endif
    if (source) engine::Resources::SetDataRoot(std::string(source) + "/data");
    ::testing::InitGoogleTest(&argc, argv);
    int status = RUN_ALL_TESTS();
    engine::Fonts::CloseAll();  // the font cache lives as long as the program
    return status;
}
