// JSON text to an ordered JSON value in time linear in the text. The JSON library's ordered
// object searches its keys one by one on every insert, so a plain parse of an object with many
// keys takes time quadratic in their number; here each open object with more than a few keys
// gets an index of its keys (JsonKeyIndex) while it is read. Keys keep the order of the text; a key
// given twice keeps its first place and takes its last value, as the library's own parse does.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class OrderedJson {
  public:
    // The value of `text`, or nothing with the reason in `error`: text that is not JSON (the
    // library's message), or arrays and objects nested deeper than `maxDepth` levels (the top
    // level counts as 1), which are refused as soon as the parse reaches that depth.
    static std::optional<nlohmann::ordered_json> parse(std::string_view text, int maxDepth,
                                                       std::string& error);
};

}  // namespace engine
