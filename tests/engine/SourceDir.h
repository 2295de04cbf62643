#pragma once
// The source folder, for tests that read files under tests/data or data/: RH_SOURCE_DIR from the
// environment when set, else the folder the tests were built from.

#include <cstdlib>
#include <string>

inline std::string SourceDir() {
    if (const char* root = std::getenv("RH_SOURCE_DIR"); root && *root) return root;
#ifdef RH_SOURCE_DIR_DEFAULT
    return RH_SOURCE_DIR_DEFAULT;
#else
    return ".";
#endif
}
