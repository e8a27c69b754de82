/*
 * Moves an unusable file to a free name beside it, giving up rather than replacing an earlier
 * copy.
 */
#include "engine/io/damagedFile.h"

#include <cstdio>

#include "engine/io/files.h"

namespace engine {

std::optional<std::string> DamagedFile::keepAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int n = 1; Files::exists(target) && n < 1000; ++n)
        target = path + ".damaged." + std::to_string(n);
    // Nothing is moved when even ".damaged.999" is taken.
    if (Files::exists(target) || std::rename(path.c_str(), target.c_str()) != 0)
        return std::nullopt;
    return target;
}

}  // namespace engine
