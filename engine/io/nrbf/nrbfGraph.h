// An in-memory object graph as a stream holds it: objects by id, a root id, and the texts of
// Decimal values. Reading produces one; writing takes one; the typed record mapping builds and
// reads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/nrbf/nrbfObject.h"

namespace engine::nrbf {

class Graph {
  public:
    std::int32_t rootId = 0;
    std::int32_t headerId = -1;  // written in the header; the real formatter uses -1

    const std::vector<Object>& objects() const { return objects_; }
    const Object* find(std::int32_t id) const;
    Object* find(std::int32_t id);
    // Index of the object in objects(), or npos.
    std::size_t position(std::int32_t id) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    const Object* root() const { return find(rootId); }

    // A positive id not used yet (ids handed out count up from 1).
    std::int32_t allocateId();
    // Adds an object under its own id; false (and nothing added) when the id is taken or 0.
    bool add(Object object);
    void reserve(std::size_t objects);

    // Convenience builders; each allocates an id unless one is given, and returns it.
    std::int32_t addString(std::string text, std::int32_t id = 0);
    std::int32_t addClass(std::shared_ptr<const ClassLayout> layout, std::vector<Value> values,
                          std::int32_t id = 0);
    std::int32_t addArray(ArrayInfo info, std::vector<Value> values, std::int32_t id = 0);

    // Decimal values keep their text here.
    Value addDecimal(std::string text);
    const std::string& decimalText(const Value& value) const;  // "" if not a known decimal

  private:
    std::vector<Object> objects_;
    // Ids are mostly small and dense (writers count up from 1): those index a vector, the rest
    // (negative ids of value records, sparse ids) a hash map. The vector never grows beyond a
    // few times the object count, so a stream cannot make it large with one big id.
    std::vector<std::uint32_t> dense_;  // position + 1, 0 when absent
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
    std::vector<std::string> decimals_;
    std::int32_t nextId_ = 1;
};

}  // namespace engine::nrbf
