/*
 * Turns relative asset paths into file-system paths and reads the files behind them. A path passes
 * a check of its text first, then a check of its real location on disk, which catches symbolic
 * links. Reading goes through a search that can supply a missing extension and logs an error on a
 * miss, while the existence test and the listing take the name as given. No state is kept here:
 * the assets folder is asked for again on each call.
 */
#include "engine/io/assets.h"

#include <filesystem>
#include <system_error>

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Why a relative asset path is refused, or empty when it is acceptable.
std::string pathProblem(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return "it contains a NUL byte";
    if (!path.empty() && path.front() == '/') return "it is absolute";
    if (path.find('\\') != std::string_view::npos) return "it contains a backslash";
    std::size_t start = 0;
    // `<=` lets an empty last component end the loop normally. "a/.." gives "a" (0 to 1), then
    // ".." (2 to 4) and is refused; "a..b" is one component and passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return "it leaves the assets folder";
        start = end + 1;
    }
    return {};
}

// Compares whole components, so "/data/content2" is not inside "/data/content", though the text
// starts the same.
bool inside(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), i = p.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == p.end() || *i != *r) return false;
    return true;
}

std::optional<std::string> resolveQuiet(std::string_view path, std::string& problem) {
    problem = pathProblem(path);
    if (!problem.empty()) return std::nullopt;
    const std::string root = Application::streamingAssetsPath();
    const std::string full = Files::join(root, path);
    // A link inside the assets may point anywhere; the real location must stay inside too.
    std::error_code ec;
    // The weak form accepts a path whose tail does not exist, so a missing asset is not refused
    // here. An error from either call refuses the path.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    const fs::path realFull = ec ? fs::path() : fs::weakly_canonical(full, ec);
    if (ec || !inside(realRoot, realFull)) {
        problem = "it leaves the assets folder";
        return std::nullopt;
    }
    return full;
}

void refuse(std::string_view path, const std::string& problem) {
    Debug::logWarning("Asset path '" + std::string(path) + "' was refused: " + problem);
}

// The exact file, or the first "<name>.<ext>" beside it when the name has no extension.
std::optional<std::string> findFile(std::string_view path) {
    std::string problem;
    auto full = resolveQuiet(path, problem);
    if (!full) {
        refuse(path, problem);
        return std::nullopt;
    }
    if (Files::exists(*full) && !Files::isFolder(*full)) return full;
    const fs::path p(*full);
    if (!p.has_extension()) {
        const std::string stem = p.filename().string();
        for (const std::string& name : Files::list(p.parent_path().string())) {
            const fs::path candidate = p.parent_path() / name;
            // "menu" matches "menu.json" but not "menu.en.json", whose stem is "menu.en".
            if (candidate.stem() == stem && candidate.has_extension() &&
                !Files::isFolder(candidate.string()))
                return resolveQuiet(Files::join(fs::path(path).parent_path().string(), name),
                                    problem);
        }
    }
    Debug::logError("Asset '" + std::string(path) + "' was not found in " +
                    Application::streamingAssetsPath());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Assets::resolve(std::string_view path) {
    std::string problem;
    auto full = resolveQuiet(path, problem);
    if (!full) refuse(path, problem);
    return full;
}

std::optional<std::string> Assets::readText(std::string_view path) {
    const auto file = findFile(path);
    if (!file) return std::nullopt;
    return Files::readAll(*file);
}

std::optional<std::vector<std::uint8_t>> Assets::readBytes(std::string_view path) {
    const auto text = readText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Assets::exists(std::string_view path) {
    const auto full = resolve(path);
    // Tries no extensions: "menu" can be absent here while readText finds "menu.json".
    return full && Files::exists(*full);
}

std::vector<std::string> Assets::list(std::string_view folder) {
    const auto full = resolve(folder);
    if (!full) return {};
    return Files::list(*full);
}

}  // namespace engine
