// A graph as JSON and back, for inspecting and repairing streams by hand. The JSON keeps
// everything a rewrite needs: the root, each object with its id, class name, library, member
// names and declared types, array shapes and every value. Members declared as a primitive
// hold plain JSON values; other values name their kind ({"Int32": 5}, {"ref": 3}, null).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/io/nrbf/nrbfGraph.h"
#include "engine/io/nrbf/nrbfResult.h"

namespace nrbftool {

nlohmann::ordered_json graphToJson(const engine::nrbf::Graph& graph);
engine::nrbf::Result<engine::nrbf::Graph> graphFromJson(const nlohmann::ordered_json& json);

}  // namespace nrbftool
