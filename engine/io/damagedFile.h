// Setting aside a data file that could not be used, so a fresh file can be written in its place
// without losing what the player had: the bytes stay next to it for repair.
#pragma once

#include <optional>
#include <string>

namespace engine {

class DamagedFile {
  public:
    // Renames `path` to "<path>.damaged" (or ".damaged.1", ".damaged.2", ... when earlier copies
    // exist; never over one). The new name, or nothing when the file could not be moved, in
    // which case it must not be overwritten.
    static std::optional<std::string> keepAside(const std::string& path);
};

}  // namespace engine
