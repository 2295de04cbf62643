#pragma once
// A scratch folder for the fuzz targets that read files, in memory where the system has one.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

inline std::filesystem::path FuzzFolder(const std::string& name) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::filesystem::path folder = base / ("rh-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFuzzFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
