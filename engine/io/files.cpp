#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/core/debug.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    else
        Debug::logWarning(reason);
    return false;
}

std::string errnoText(int code) {
    return std::strerror(code);
}

std::string parentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

Files::FaultHook& faultHook() {
    static Files::FaultHook hook;
    return hook;
}
bool& stopped() {
    static bool value = false;
    return value;
}

// The injected fault of one step; once stopped, every step is.
Files::Fault faultAt(std::string_view step, const std::string& path) {
    if (stopped()) return Files::Fault::stop;
    if (!faultHook()) return Files::Fault::none;
    const Files::Fault fault = faultHook()(step, path);
    if (fault == Files::Fault::stop) stopped() = true;
    return fault;
}

// Sets errno for a step that fails by injection: a full disk, or a process that is gone.
bool injected(Files::Fault fault) {
    if (fault == Files::Fault::none) return false;
    errno = fault == Files::Fault::fail ? ENOSPC : EIO;
    return true;
}

void syncFolderNamed(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void syncFolder(const std::string& path) {
    syncFolderNamed(parentFolder(path));
}

// A unique name beside `path` for the bytes that will replace it.
std::string temporaryPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

// Flushes the files to disk, several at once: the calling thread and up to seven more each take
// the next file not yet flushed. The error code of each file's flush, 0 when it reached the disk.
std::vector<int> flushAll(const std::vector<int>& fds) {
    std::vector<int> codes(fds.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&fds, &codes, &next] {
        for (std::size_t i = next.fetch_add(1); i < fds.size(); i = next.fetch_add(1))
            if (::fsync(fds[i]) != 0) codes[i] = errno;
    };
    constexpr std::size_t kMaxThreads = 8;
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min(fds.size(), kMaxThreads);
    helpers.reserve(wanted);
    try {
        while (helpers.size() + 1 < wanted) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to spare: the threads that started, and this one, do all the flushes.
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    return codes;
}

// Writes all bytes, riding over short writes and signals.
bool writeFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a file's bytes through the fault steps of its write and its flush; a stopped process
// leaves half of them behind, a torn file.
bool writeWithFaults(int fd, const std::string& path, std::string_view bytes) {
    const Files::Fault fault = faultAt("write", path);
    if (fault == Files::Fault::stop) writeFully(fd, bytes.substr(0, bytes.size() / 2));
    return !injected(fault) && writeFully(fd, bytes) && !injected(faultAt("sync", path));
}

}  // namespace

bool Files::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> Files::readAll(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, "Could not read " + path + ": " + errnoText(errno));
        return std::nullopt;
    }
    // Read straight into the result, sized by the file (one byte over, so the read that meets
    // the end needs no room made): a save's sections are read whole at every save and load, and
    // a chunk buffer appended to a growing string copied each of them two or three times over.
    // A file that grows meanwhile, or reports no size, is still read to its end.
    struct stat st {};
    std::size_t room = 64 * 1024;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0)
        room = static_cast<std::size_t>(st.st_size) + 1;
    std::string bytes(room, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            fail(error, "Could not read " + path + ": " + errnoText(code));
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

bool Files::holds(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<std::uint64_t>(st.st_size) == bytes.size();
    constexpr std::size_t kPiece = 64 * 1024;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    std::size_t done = 0;
    // One read past the expected end must meet the end: a file that grew is not the same.
    while (same) {
        const ssize_t n = ::read(fd, piece.get(), kPiece);
        if (n < 0) {
            if (errno == EINTR) continue;
            same = false;
            break;
        }
        if (n == 0) break;
        const auto got = static_cast<std::size_t>(n);
        same =
            got <= bytes.size() - done && std::memcmp(piece.get(), bytes.data() + done, got) == 0;
        done += got;
    }
    ::close(fd);
    return same && done == bytes.size();
}

bool Files::writeAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return writeTogether({{path, bytes, true}}, error);
}

bool Files::writeDurable(const std::string& path, std::string_view bytes, std::string* error) {
    return writeTogether({{path, bytes, false}}, error);
}

bool Files::writeTogether(const std::vector<FileWrite>& files, std::string* error) {
    // The descriptor of each file opened so far, and the temporary file of each atomic one until
    // it is renamed into place.
    std::vector<int> fds;
    std::vector<std::string> temps(files.size());
    fds.reserve(files.size());
    auto abandon = [&](std::string reason) {
        for (const int fd : fds)
            if (fd >= 0) ::close(fd);
        // A killed process leaves its temporary files behind, torn or whole.
        if (!stopped())
            for (const std::string& temp : temps)
                if (!temp.empty()) ::unlink(temp.c_str());
        return fail(error, std::move(reason));
    };

    // Each file is written and its flush announced in turn; the flushes themselves wait below.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileWrite& file = files[i];
        const std::string& path = file.path;
        if (file.atomic && (path.empty() || path.back() == '/'))
            return abandon("Could not write '" + path + "': not a file path");
        if (file.atomic && isFolder(path))
            return abandon("Could not write " + path + ": it is a folder");
        if (stopped()) return abandon("Could not write " + path + ": " + errnoText(EIO));
        // An atomic file goes to a unique temporary name in the target's folder, so the final
        // rename stays on one file system and is atomic; O_EXCL keeps two writers from sharing
        // a temporary file.
        if (file.atomic) temps[i] = temporaryPath(path);
        const int fd = file.atomic
                           ? ::open(temps[i].c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)
                           : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            const std::string reason = "Could not write " + path + ": " + errnoText(errno);
            temps[i].clear();
            return abandon(reason);
        }
        fds.push_back(fd);
        if (!writeWithFaults(fd, path, file.bytes))
            return abandon("Could not write " + path + ": " + errnoText(errno));
    }

    // Every flush is on its way before the first is waited for: the disk's latency is paid once.
    const std::vector<int> codes = flushAll(fds);
    std::string reason;
    for (std::size_t i = 0; i < files.size() && reason.empty(); ++i)
        if (codes[i] != 0) reason = "Could not write " + files[i].path + ": " + errnoText(codes[i]);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A file that replaces another must also have closed cleanly.
        if (::close(fds[i]) != 0 && files[i].atomic && reason.empty())
            reason = "Could not write " + files[i].path + ": " + errnoText(errno);
        fds[i] = -1;
    }
    if (!reason.empty()) return abandon(reason);

    // The names of the files written in place reach the disk before any rename below can.
    std::vector<std::string> inPlaceFolders, atomicFolders;
    for (const FileWrite& file : files) {
        std::vector<std::string>& folders = file.atomic ? atomicFolders : inPlaceFolders;
        std::string folder = parentFolder(file.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    if (!atomicFolders.empty())
        for (const std::string& folder : inPlaceFolders) syncFolderNamed(folder);

    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].atomic) continue;
        if (injected(faultAt("rename", files[i].path)) ||
            ::rename(temps[i].c_str(), files[i].path.c_str()) != 0)
            return abandon("Could not write " + files[i].path + ": " + errnoText(errno));
        temps[i].clear();
    }
    // Make the renames themselves durable; a failure here leaves complete files, so it is not
    // an error for the caller.
    for (const std::string& folder : atomicFolders) syncFolderNamed(folder);
    return true;
}

bool Files::writeDurableTogether(const std::vector<FileWrite>& files, std::string* error) {
    // The descriptors of the files, then of their folders.
    std::vector<int> fds;
    std::vector<std::string> folders;
    fds.reserve(files.size() + 1);
    auto abandon = [&](std::string reason) {
        for (const int fd : fds)
            if (fd >= 0) ::close(fd);
        return fail(error, std::move(reason));
    };
    for (const FileWrite& file : files) {
        const std::string& path = file.path;
        if (stopped()) return abandon("Could not write " + path + ": " + errnoText(EIO));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return abandon("Could not write " + path + ": " + errnoText(errno));
        fds.push_back(fd);
        if (!writeWithFaults(fd, path, file.bytes))
            return abandon("Could not write " + path + ": " + errnoText(errno));
        std::string folder = parentFolder(path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    // Every file's name is in its folder now, so the folder's flush covers all of them.
    for (const std::string& folder : folders) {
        const int dir = injected(faultAt("sync", folder))
                            ? -1
                            : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            return abandon("Could not flush the folder " + folder + ": " + errnoText(errno));
        fds.push_back(dir);
    }

    const std::vector<int> codes = flushAll(fds);
    std::string reason;
    for (std::size_t i = 0; i < fds.size() && reason.empty(); ++i) {
        if (codes[i] == 0) continue;
        if (i < files.size())
            reason = "Could not write " + files[i].path + ": " + errnoText(codes[i]);
        else if (codes[i] != EINVAL && codes[i] != ENOTSUP)
            // A file system that cannot flush a folder on request says so; it keeps names as
            // it keeps them, and that is all there is to wait for.
            reason = "Could not flush the folder " + folders[i - files.size()] + ": " +
                     errnoText(codes[i]);
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (::close(fds[i]) != 0 && i < files.size() && reason.empty())
            reason = "Could not write " + files[i].path + ": " + errnoText(errno);
        fds[i] = -1;
    }
    if (!reason.empty()) return fail(error, reason);
    return true;
}

bool Files::rename(const std::string& from, const std::string& to, std::string* error,
                   bool durable) {
    if (injected(faultAt("rename", to)) || ::rename(from.c_str(), to.c_str()) != 0)
        return fail(error, "Could not rename " + from + " to " + to + ": " + errnoText(errno));
    if (durable) syncFolder(to);
    return true;
}

void Files::syncFolderOf(const std::string& path) {
    if (!stopped()) syncFolder(path);
}

bool Files::flushFolder(const std::string& folder, std::string* error) {
    const int dir = injected(faultAt("sync", folder))
                        ? -1
                        : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return fail(error, "Could not flush the folder " + folder + ": " + errnoText(errno));
    const int code = ::fsync(dir) == 0 ? 0 : errno;
    ::close(dir);
    if (code == 0 || code == EINVAL || code == ENOTSUP) return true;
    return fail(error, "Could not flush the folder " + folder + ": " + errnoText(code));
}

void Files::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
    stopped() = false;
}

bool Files::ensureFolder(const std::string& path, std::string* error) {
    if (path.empty()) return fail(error, "Could not create a folder: the path is empty");
    std::error_code ec;
    fs::create_directories(path, ec);
    if (isFolder(path)) return true;
    return fail(error, "Could not create folder " + path + ": " +
                           (ec ? ec.message() : std::string("a file is in the way")));
}

bool Files::remove(const std::string& path, std::string* error) {
    if (!injected(faultAt("remove", path)) && ::unlink(path.c_str()) == 0) return true;
    return fail(error, "Could not delete " + path + ": " + errnoText(errno));
}

std::vector<std::string> Files::list(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!extension.empty()) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError) || p.extension() != extension) continue;
        }
        names.push_back(p.filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    const bool aSlash = out.back() == '/';
    const bool bSlash = b.front() == '/';
    if (aSlash && bSlash)
        out.append(b.substr(1));
    else if (aSlash || bSlash)
        out.append(b);
    else
        out.append("/").append(b);
    return out;
}

}  // namespace engine
