// nrbf: inspect and repair binary object streams (save sections, the slot list, key bindings).
//
//   nrbf dump <stream> [<json>]    the stream as JSON (standard output without <json>)
//   nrbf write <json> <stream>     a stream from such JSON; it is read back before it is kept
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tools/nrbf/graphJson.h"

namespace {

int usage() {
    std::cerr << "usage: nrbf dump <stream> [<json>]\n       nrbf write <json> <stream>\n";
    return 2;
}

// The whole file, or false with the reason in `why`.
bool readAll(const std::string& path, std::string& out, std::string& why) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = errno ? std::strerror(errno) : "cannot open";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "read error";
        return false;
    }
    return true;
}

bool writeFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces `path` with `bytes` only once they are on disk: a temporary file of a name no other
// run uses, written, flushed to disk and closed without error, then renamed over the target.
// On any failure the temporary file is removed and the target is left as it was.
bool replaceFile(const std::string& path, const std::string_view bytes, std::string& why) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = "cannot create a temporary file next to " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeFully(fd, bytes.data(), bytes.size());
    if (ok) ok = ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        why = "cannot write " + path + ": " + std::strerror(errno ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

int dump(const std::string& input, const char* output) {
    std::string bytes, why;
    if (!readAll(input, bytes, why)) {
        std::cerr << "nrbf: cannot read " << input << ": " << why << "\n";
        return 1;
    }
    auto graph = engine::nrbf::Reader::read(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!graph) {
        std::cerr << "nrbf: " << input << ": " << graph.error().text() << "\n";
        return 1;
    }
    std::string text = nrbftool::graphToJson(graph.value()).dump(2) + "\n";
    if (output == nullptr) {
        std::cout << text;
        return 0;
    }
    if (!replaceFile(output, text, why)) {
        std::cerr << "nrbf: " << why << "\n";
        return 1;
    }
    return 0;
}

int write(const std::string& input, const std::string& output) {
    std::string text, why;
    if (!readAll(input, text, why)) {
        std::cerr << "nrbf: cannot read " << input << ": " << why << "\n";
        return 1;
    }
    auto graph = nrbftool::graphFromJsonText(text);
    if (!graph) {
        std::cerr << "nrbf: " << input << ": " << graph.error().text() << "\n";
        return 1;
    }
    auto bytes = engine::nrbf::Writer::write(graph.value());
    if (!bytes) {
        std::cerr << "nrbf: " << input << ": " << bytes.error().text() << "\n";
        return 1;
    }
    // A repaired file must satisfy the strict reader, or the game would reject it.
    auto check = engine::nrbf::Reader::read(bytes.value());
    if (!check) {
        std::cerr << "nrbf: the written stream does not read back: " << check.error().text()
                  << "\n";
        return 1;
    }
    if (!replaceFile(output,
                     std::string_view(reinterpret_cast<const char*>(bytes.value().data()),
                                      bytes.value().size()),
                     why)) {
        std::cerr << "nrbf: " << why << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "dump")
        return dump(argv[2], argc >= 4 ? argv[3] : nullptr);
    if (argc == 4 && std::string(argv[1]) == "write") return write(argv[2], argv[3]);
    return usage();
}
