// The packed read-only assets shipped with the game (Application::streamingAssetsPath()).
//
// Paths are relative to the assets folder, separated by "/". Absolute paths, ".." components
// and paths that leave the folder through a symbolic link are refused with a warning, so data
// that names an asset can never reach another file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
  public:
    // The asset's bytes as text (a byte-order mark is kept). A path without an extension also
    // finds "<path>.<any extension>" (the first by name) when no file has the exact name.
    static std::optional<std::string> readText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> readBytes(std::string_view path);
    static bool exists(std::string_view path);
    // Names directly inside a folder of the assets (empty: the top), sorted.
    static std::vector<std::string> list(std::string_view folder = {});

    // The file-system path of an asset, or nothing (with a warning) when the path is refused.
    static std::optional<std::string> resolve(std::string_view path);
};

}  // namespace engine
