// A fuzz target's entry point run once on each file named on the command line, without the
// fuzzing engine: the test suite replays its kept inputs this way. Each file's bytes are handed
// over in an allocation of exactly their size, as the fuzzing engine does, so a read past the
// end is caught by the sanitizers. A fault ends the program (the sanitizers, or the target's own
// checks trapping); a file that cannot be read fails it too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/fuzz/fuzzReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    fuzz::replaying() = true;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size < 0) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const auto copy = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(copy.get()), size)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        LLVMFuzzerTestOneInput(copy.get(), static_cast<std::size_t>(size));
    }
    // The scratch folder the targets write files in (tests/fuzz/fuzzSupport.h).
    std::error_code ignored;
    std::filesystem::remove_all("/tmp/fuzz-" + std::to_string(::getpid()), ignored);
    return 0;
}
