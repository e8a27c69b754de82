// Fuzz target for a file set commit's journal as recovery reads it at start: any bytes in the
// journal's place, beside two old files and their pending new ones, are finished or dropped
// without a crash, a hang or a file touched outside the folder; when recovery reports success
// the journal is gone, and each of the two files holds its old or its new bytes. When the
// first input byte is odd, the journal's closing checksum is made to match what precedes it,
// so the fuzzer reaches past the journal's own check. tools/fuzz-all.sh builds and runs it.
#include <zlib.h>

#include <filesystem>
#include <string>

#include "engine/io/fileSetCommit.h"
#include "engine/io/files.h"
#include "tests/fuzz/fuzzSupport.h"

namespace {

std::string hex8(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return out;
}

// The journal with its last "end " line's checksum replaced by that of the bytes before it.
std::string withMatchingChecksum(std::string journal) {
    const auto end = journal.rfind("end ");
    if (end == std::string::npos) return journal;
    const auto crc = static_cast<std::uint32_t>(
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(journal.data()), end));
    return journal.substr(0, end) + "end " + hex8(crc) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    if (size == 0) return 0;
    const std::string outside = fuzz::scratchFolder() + "/outside.txt";
    const std::string folder = fuzz::scratchFolder() + "/set/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Files::writeAtomic(outside, "outside");
    for (const char* name : {"a.txt", "b.txt"}) {
        engine::Files::writeAtomic(folder + name, std::string("old ") + name);
        engine::Files::writeAtomic(folder + name + ".pending", std::string("new ") + name);
    }
    std::string journal = fuzz::text(data + 1, size - 1);
    if (data[0] & 1) journal = withMatchingChecksum(std::move(journal));
    const std::string journalPath = folder + "set.journal";
    engine::Files::writeAtomic(journalPath, journal);

    const bool recovered = engine::FileSetCommit::recover(journalPath);
    if (recovered && engine::Files::exists(journalPath)) __builtin_trap();
    if (engine::Files::readAll(outside) != std::optional<std::string>("outside")) __builtin_trap();
    for (const char* name : {"a.txt", "b.txt"}) {
        const auto bytes = engine::Files::readAll(folder + name);
        if (!bytes ||
            (*bytes != std::string("old ") + name && *bytes != std::string("new ") + name))
            __builtin_trap();
    }
    return 0;
}
