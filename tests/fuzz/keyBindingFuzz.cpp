// Fuzz target for the key-binding file's typed read: the stream read and the mapping onto the
// binding records stay within their budgets (file size, elements, value memory) for any input.
#include <vector>

#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/gameRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::nrbf::ReadOptions options;
    options.maxValueBytes = std::size_t{8} << 20;
    auto groups = engine::nrbf::read<std::vector<nrbftest::multiAxes>>({data, size}, options);
    if (groups.ok()) (void)engine::nrbf::write(groups.value());
    return 0;
}
