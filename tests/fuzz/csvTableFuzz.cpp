// Fuzz target for CSV tables: any text parses, and what the writer makes of the rows parses
// back to the same rows.
#include "engine/io/csvTable.h"
#include "tests/fuzz/fuzzSupport.h"

using engine::CsvTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const CsvTable table = CsvTable::parse(fuzz::text(data, size));
    const std::string written = CsvTable::write(table.rows());
    if (CsvTable::parse(written).rows() != table.rows()) __builtin_trap();
    return 0;
}
