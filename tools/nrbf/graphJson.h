// A graph as JSON and back, for inspecting and repairing streams by hand. The JSON keeps
// everything a rewrite needs: the root, each object with its id, class name, library, member
// names and declared types, array shapes and every value. Members declared as a primitive
// hold plain JSON values; other values name their kind ({"Int32": 5}, {"ref": 3}, null).
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/io/nrbf/nrbfGraph.h"
#include "engine/io/nrbf/nrbfResult.h"

namespace nrbftool {

nlohmann::ordered_json graphToJson(const engine::nrbf::Graph& graph);
// A value that does not fit is named by the object it is in, its path there and its type.
engine::nrbf::Result<engine::nrbf::Graph> graphFromJson(const nlohmann::ordered_json& json);

// The graph's JSON is never nested this deep; deeper text is refused before it is walked.
inline constexpr int maxDepth = 32;

// The graph of JSON text, read in time linear in its length (see engine::OrderedJson), or the
// reason it is not valid JSON or not a graph.
engine::nrbf::Result<engine::nrbf::Graph> graphFromJsonText(std::string_view text);

}  // namespace nrbftool
