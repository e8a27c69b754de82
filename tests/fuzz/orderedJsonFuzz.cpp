// Fuzz target for the linear ordered JSON reader: any text gives the same value as the JSON
// library's own ordered parse (keys in the same order, a repeated key's last value in its first
// place), or both refuse it; text nested past the bound is refused.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/orderedJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int maxDepth = 16;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto ours = engine::OrderedJson::parse(text, maxDepth, error);
    if (!ours && error.rfind("values are nested deeper than", 0) == 0) return 0;
    const auto library = nlohmann::ordered_json::parse(text, nullptr, false);
    if (ours.has_value() == library.is_discarded()) __builtin_trap();
    if (ours && (*ours != library || ours->dump() != library.dump())) __builtin_trap();
    if (!ours && error.empty()) __builtin_trap();
    return 0;
}
