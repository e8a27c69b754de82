// State of one typed write: the graph being built, id counters and the table of strings
// already written (equal strings are written once and referenced after that).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/nrbf/nrbfGraph.h"

namespace engine::nrbf {

// The limits match ReadOptions': a typed write refuses a value that a typed read with the same
// limits would refuse, counted the same way (members, list entries, value memory).
struct WriteOptions {
    bool shareStrings = true;  // equal strings become one string object
    std::size_t maxElements = std::size_t{1} << 22;
    std::size_t maxValueBytes = std::size_t{64} << 20;
    // When set, a typed write of a record or list stores here whether reading the stream gives
    // back exactly the value written (false when ill-formed UTF-8 in a string was replaced).
    bool* readsBackExactly = nullptr;
};

class WriteContext {
  public:
    explicit WriteContext(const WriteOptions& options) : options_(options) {}

    Graph graph;

    std::int32_t allocateId() { return nextId_++; }
    // Ids of inline value records (enumerations) count down from -1, as the real formatter's.
    std::int32_t allocateValueId() { return nextValueId_--; }
    // A reference to a string object holding `text`. The table of shared strings keeps views
    // of the caller's strings, so `text` must outlive the context (a typed write reads from
    // records that stay put until it returns).
    Value string(const std::string& text);

  private:
    WriteOptions options_;
    std::int32_t nextId_ = 1;
    std::int32_t nextValueId_ = -1;
    std::unordered_map<std::string_view, std::int32_t> strings_;
};

}  // namespace engine::nrbf
