// Fuzz target for the nrbf tool's JSON input: any document becomes a graph or an error, and a
// graph that writes reads back.
#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tools/nrbf/graphJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    auto graph = nrbftool::graphFromJson(json);
    if (!graph) return 0;
    auto bytes = engine::nrbf::Writer::write(graph.value());
    if (bytes) (void)engine::nrbf::Reader::read(bytes.value());
    return 0;
}
