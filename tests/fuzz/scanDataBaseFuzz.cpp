// Fuzz target for the scanner database ("dataBase.txt"): any bytes read as a list of scanned
// elements or are refused, never a crash; a list that reads writes back and reads the same.
#include "engine/io/nrbf/nrbf.h"
#include "src/powers/scanner/scanElementInfo.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto list = scanElementInfo::parseDataBase(bytes);
    if (!list) return 0;
    const auto written = engine::nrbf::write(*list);
    if (!written) __builtin_trap();
    const std::vector<std::uint8_t>& again = written.value();
    const auto reread = scanElementInfo::parseDataBase(
        std::string_view(reinterpret_cast<const char*>(again.data()), again.size()));
    if (!reread || *reread != *list) __builtin_trap();
    return 0;
}
