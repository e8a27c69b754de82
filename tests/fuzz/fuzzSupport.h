// Shared by the fuzz targets: a quiet log (warnings are the expected outcome of bad input) and
// a scratch file for readers that take a path.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/debug.h"

namespace fuzz {

inline void quietLog() {
    static const bool done = [] {
        engine::Debug::setSink([](const engine::LogEntry&) {});
        return true;
    }();
    (void)done;
}

// A folder of this process for scratch files.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string f = "/tmp/fuzz-" + std::to_string(::getpid());
        ::mkdir(f.c_str(), 0700);
        return f;
    }();
    return folder;
}

inline std::string writeScratch(const std::string& name, const std::uint8_t* data,
                                std::size_t size) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
