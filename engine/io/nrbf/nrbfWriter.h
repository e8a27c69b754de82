// Writes a Graph as a binary object stream the way the real formatter lays one out: the root
// record first, then every referenced class instance and array as a record of its own in the
// order first referenced; strings are written where first used and referenced after that;
// the first instance of a class carries its member list and types, later ones reuse it by id;
// runs of null array slots are compressed. Class instances with negative ids (boxed value
// types, such as enumerations) are written inline, as the real formatter does.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/nrbf/nrbfGraph.h"
#include "engine/io/nrbf/nrbfResult.h"

namespace engine::nrbf {

class Writer {
  public:
    // The stream, or an Error when the graph is inconsistent: a missing root or reference
    // target, a value that does not fit its declared type, an array whose element count does
    // not match its lengths, or a Decimal whose text is not a number.
    static Result<std::vector<std::uint8_t>> write(const Graph& graph);
};

}  // namespace engine::nrbf
