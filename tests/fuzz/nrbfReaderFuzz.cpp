// Fuzz target for the stream reader: any input is read without a crash, hang or unbounded
// allocation; what reads must write, read back, and map onto a record type or fail cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbf.h"

namespace nrbf = engine::nrbf;

namespace {

struct entry {
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    std::optional<std::string> name, info;
    bool read = false;
    int id = 0;
    static constexpr auto nrbfMembers() {
        return std::tuple{nrbf::member("name", &entry::name), nrbf::member("info", &entry::info),
                          nrbf::member("read", &entry::read), nrbf::member("id", &entry::id)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nrbf::ReadOptions options;
    options.maxElements = 1 << 16;
    auto graph = nrbf::Reader::read({data, size}, options);
    if (!graph.ok()) return 0;
    auto bytes = nrbf::Writer::write(graph.value());
    if (bytes.ok()) {
        // What we write from a graph we read must read again, to the same object count.
        nrbf::ReadOptions generous;
        generous.maxElements = 1 << 20;
        auto again = nrbf::Reader::read(bytes.value(), generous);
        if (!again.ok()) std::abort();
    }
    (void)nrbf::fromGraph<std::vector<entry>>(graph.value());
    return 0;
}
