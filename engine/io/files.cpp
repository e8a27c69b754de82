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

void syncFolder(const std::string& path) {
    const int dir = ::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
    if (path.empty() || path.back() == '/')
        return fail(error, "Could not write '" + path + "': not a file path");
    if (isFolder(path)) return fail(error, "Could not write " + path + ": it is a folder");

    // A unique temporary name in the target's folder, so the final rename stays on one file
    // system and is atomic; O_EXCL keeps two writers from sharing a temporary file.
    static std::atomic<unsigned> counter{0};
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    if (stopped()) return fail(error, "Could not write " + path + ": " + errnoText(EIO));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "Could not write " + path + ": " + errnoText(errno));

    Fault fault = faultAt("write", path);
    if (fault == Fault::stop) {
        // A process killed while writing leaves a torn temporary file behind.
        writeFully(fd, bytes.substr(0, bytes.size() / 2));
        ::close(fd);
        return fail(error, "Could not write " + path + ": " + errnoText(EIO));
    }
    bool ok = !injected(fault) && writeFully(fd, bytes);
    if (ok) {
        fault = faultAt("sync", path);
        ok = !injected(fault) && ::fsync(fd) == 0;
    }
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok) {
        fault = faultAt("rename", path);
        if (injected(fault) || ::rename(temp.c_str(), path.c_str()) != 0) {
            ok = false;
            code = errno;
        }
    }
    if (!ok) {
        if (fault != Fault::stop) ::unlink(temp.c_str());
        return fail(error, "Could not write " + path + ": " + errnoText(code));
    }
    // Make the rename itself durable; a failure here leaves a complete file, so it is not an
    // error for the caller.
    syncFolder(path);
    return true;
}

bool Files::writeDurable(const std::string& path, std::string_view bytes, std::string* error) {
    if (stopped()) return fail(error, "Could not write " + path + ": " + errnoText(EIO));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "Could not write " + path + ": " + errnoText(errno));
    Fault fault = faultAt("write", path);
    if (fault == Fault::stop) writeFully(fd, bytes.substr(0, bytes.size() / 2));
    bool ok = !injected(fault) && writeFully(fd, bytes);
    if (ok) ok = !injected(faultAt("sync", path)) && ::fsync(fd) == 0;
    const int code = ok ? 0 : errno;
    ::close(fd);
    if (!ok) return fail(error, "Could not write " + path + ": " + errnoText(code));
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
