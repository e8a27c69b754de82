// State of one typed read: the graph, the path to the value being read (for messages such as
// "[3].saveDate: expected DateTime, found Int64") and the class layouts already checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/nrbf/nrbfGraph.h"

namespace engine::nrbf {

class ReadContext {
  public:
    // `budget` bounds the memory the typed values may take in all, in bytes: shared references
    // let a small stream expand into far more than it holds.
    // `maxElements` bounds the members and list entries of the typed values, counted per use.
    explicit ReadContext(const Graph& graph, std::size_t budget = SIZE_MAX,
                         std::size_t maxElements = SIZE_MAX)
        : graph_(graph), budget_(budget), elementsLeft_(maxElements), maxElements_(maxElements) {}

    const Graph& graph() const { return graph_; }

    // Throws a FormatError carrying the offset of the object being read and the path.
    [[noreturn]] void fail(const std::string& what) const;

    // The object `value` refers to, which must be of `kind`; `what` names the expected thing.
    const Object& object(const Value& value, ObjectKind kind, const char* what);

    // Charges `bytes` of typed output to the budget; fails once it is spent.
    void spend(std::size_t bytes);
    // Counts `n` members or list entries of the typed values; fails past the limit.
    void countElements(std::size_t n);

    // Path bookkeeping: a member name or an element index.
    void enterMember(const char* name) { path_.push_back({name, 0}); }
    void enterIndex(std::size_t index) { path_.push_back({nullptr, index}); }
    void leave() { path_.pop_back(); }

    // Layout checks are done once per (expected type, layout) pair.
    bool wasVerified(const void* key, const ClassLayout* layout) const;
    void markVerified(const void* key, const ClassLayout* layout);

    // Checks that `object` has the expected class name, library and member names in order.
    void checkLayout(const Object& object, const void* key, const std::string& name,
                     const char* library, const std::vector<std::string>& members);

    static std::string describe(const Value& value, const Graph& graph);

  private:
    struct Step {
        const char* member;
        std::size_t index;
    };
    const Graph& graph_;
    std::vector<Step> path_;
    std::vector<std::size_t> offsets_;  // offsets of the objects being read, innermost last
    std::vector<std::pair<const void*, const ClassLayout*>> verified_;
    std::size_t budget_;
    std::size_t elementsLeft_;
    std::size_t maxElements_;

    friend class ObjectScope;
};

// Marks the object whose members are being read, so errors give its offset.
class ObjectScope {
  public:
    ObjectScope(ReadContext& context, const Object& object) : context_(context) {
        context_.offsets_.push_back(object.offset);
    }
    ~ObjectScope() { context_.offsets_.pop_back(); }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

  private:
    ReadContext& context_;
};

}  // namespace engine::nrbf
