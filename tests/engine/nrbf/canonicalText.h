// Canonical text of a graph, line for line what the mono peer prints for the same stream after
// the real formatter has read it (NrbfPeer.cs, class Dumper). Comparing the two texts compares
// every value, every class and member name and the sharing of objects.
#pragma once

#include <string>

#include "engine/io/nrbf/nrbfGraph.h"

namespace nrbftest {

std::string canonicalText(const engine::nrbf::Graph& graph);

}  // namespace nrbftest
