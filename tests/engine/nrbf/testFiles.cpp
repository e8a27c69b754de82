/*
 * Reads and writes test files and runs a Mono program that dumps streams as text, for comparison
 * with another implementation. The program is compiled on first need into a folder named after the
 * process id, and each dump writes its input there before running it through a shell. Failures
 * come back as values, an empty result or a text starting with "FAILED: ", so callers have to look
 * at what they get.
 */
#include "tests/engine/nrbf/testFiles.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace nrbftest {

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string fixturePath(const std::string& name) {
    return std::string(NRBF_FIXTURE_DIR) + "/" + name;
}

namespace {

bool hasProgram(const char* name) {
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Captures standard output only, so a command that wants its errors included adds 2>&1 itself. The
// status is what pclose returns, or -1 if the pipe could not be opened; callers compare it with 0.
std::string runCapture(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    status = pclose(pipe);
    return out;
}

}  // namespace

std::optional<std::string> monoPeer() {
    // Initialised once per process, so a failed lookup or compilation is remembered too and not
    // tried again.
    static const std::optional<std::string> peer = []() -> std::optional<std::string> {
        if (!hasProgram("mcs") || !hasProgram("mono")) return std::nullopt;
        // One folder per test process: ctest runs tests side by side, and a peer being
        // compiled by one process must never be run half-written by another.
        std::string dir = std::string(NRBF_MONO_BUILD_DIR) + "/" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        std::string exe = dir + "/Assembly-CSharp.exe";
        std::string command = "mcs -nologo -out:'" + exe + "' '" + std::string(NRBF_MONO_DIR) +
                              "/NrbfPeer.cs' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return exe;
    }();
    return peer;
}

std::string monoDump(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    auto peer = monoPeer();
    if (!peer) return "FAILED: no mono";
    // The peer's own folder belongs to this process, so equal names in parallel tests do not
    // collide.
    std::string path = std::filesystem::path(*peer).parent_path().string() + "/" + name + ".nrbf";
    writeFile(path, bytes);
    int status = 0;
    std::string text = runCapture("mono '" + *peer + "' dump '" + path + "' 2>&1", status);
    return status == 0 ? text : "FAILED: " + text;
}

}  // namespace nrbftest
