#include "engine/io/staleTemporaryFiles.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The writer's process id in "<pid>-<n>", or 0 when the name is not one writeAtomic makes.
long writerOf(std::string_view suffix) {
    long pid = 0;
    const auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
    if (ec != std::errc() || pid <= 0 || end == suffix.data() + suffix.size() || *end != '-')
        return 0;
    for (const char* c = end + 1; c < suffix.data() + suffix.size(); ++c)
        if (*c < '0' || *c > '9') return 0;
    return end + 1 < suffix.data() + suffix.size() ? pid : 0;
}

bool running(long pid) {
    return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes the temporary files in `folder` whose names start with `prefix` (every temporary file
// when the prefix is empty) and whose writer is gone.
int removeMatching(std::filesystem::path folder, const std::string& prefix) {
    namespace fs = std::filesystem;
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::size_t mark = prefix.size();
        if (prefix.empty()) {
            mark = name.rfind(".tmp-");
            if (mark == std::string::npos || mark == 0) continue;
            mark += 5;
        } else if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const long pid = writerOf(std::string_view(name).substr(mark));
        if (pid == 0 || running(pid)) continue;
        std::error_code removeError;
        if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace

int StaleTemporaryFiles::remove(const std::string& path) {
    const std::filesystem::path file(path);
    return removeMatching(file.parent_path(), file.filename().string() + ".tmp-");
}

int StaleTemporaryFiles::removeInFolder(const std::string& folder) {
    return removeMatching(folder, {});
}

}  // namespace engine
