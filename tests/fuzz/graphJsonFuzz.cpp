// Fuzz target for the nrbf tool's JSON input: any document becomes a graph or an error, and a
// graph that writes reads back.
#include <string_view>

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tools/nrbf/graphJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph =
        nrbftool::graphFromJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!graph) return 0;
    auto bytes = engine::nrbf::Writer::write(graph.value());
    if (bytes) (void)engine::nrbf::Reader::read(bytes.value());
    return 0;
}
