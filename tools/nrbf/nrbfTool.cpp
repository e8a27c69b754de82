// nrbf: inspect and repair binary object streams (save sections, the slot list, key bindings).
//
//   nrbf dump <stream> [<json>]    the stream as JSON (standard output without <json>)
//   nrbf write <json> <stream>     a stream from such JSON; it is read back before it is kept
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tools/nrbf/graphJson.h"

namespace {

int usage() {
    std::cerr << "usage: nrbf dump <stream> [<json>]\n       nrbf write <json> <stream>\n";
    return 2;
}

bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int dump(const std::string& input, const char* output) {
    std::string bytes;
    if (!readAll(input, bytes)) {
        std::cerr << "nrbf: cannot read " << input << "\n";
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
    std::ofstream out(output, std::ios::binary);
    out << text;
    return out ? 0 : 1;
}

int write(const std::string& input, const std::string& output) {
    std::string text;
    if (!readAll(input, text)) {
        std::cerr << "nrbf: cannot read " << input << "\n";
        return 1;
    }
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << "nrbf: " << input << ": not valid JSON\n";
        return 1;
    }
    auto graph = nrbftool::graphFromJson(json);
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
    std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.value().data()),
                  static_cast<std::streamsize>(bytes.value().size()));
        if (!out) {
            std::cerr << "nrbf: cannot write " << temporary << "\n";
            return 1;
        }
    }
    return std::rename(temporary.c_str(), output.c_str()) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "dump")
        return dump(argv[2], argc >= 4 ? argv[3] : nullptr);
    if (argc == 4 && std::string(argv[1]) == "write") return write(argv[2], argv[3]);
    return usage();
}
