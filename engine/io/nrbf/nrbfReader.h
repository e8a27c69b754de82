// Reads a binary object stream into a Graph. Strict and bounded: every length, count, id and
// nesting depth is checked against the bytes left and the limits below before anything is
// allocated; any breach is an Error naming the record offset and the fault. Reading stops at
// the message end record; bytes after it are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/nrbf/nrbfGraph.h"
#include "engine/io/nrbf/nrbfResult.h"

namespace engine::nrbf {

struct ReadOptions {
    int maxDepth = 64;  // records nested inside member values
    // Members and array slots of the whole stream, and again of the typed values once shared
    // entries are expanded (each use of a shared record counts).
    std::size_t maxElements = std::size_t{1} << 22;
    // Memory of the typed values a read maps the graph onto; shared entries count each time.
    std::size_t maxValueBytes = std::size_t{64} << 20;
};

class Reader {
  public:
    // The graph, or the first fault found. Besides the per-record checks, the finished graph
    // must have its root, every reference must name an object of the stream, and no object may
    // reach itself through references (game data is a tree with shared leaves).
    static Result<Graph> read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});
};

}  // namespace engine::nrbf
