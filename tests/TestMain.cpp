// Test entry point: headless SDL drivers, and the log kept off standard error unless
// RH_TEST_LOG=1 (tests read it through LogCapture).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* verbose = std::getenv("RH_TEST_LOG");
    engine::Log::SetStderr(verbose && std::string(verbose) == "1");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
