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
    std::unordered_map<std::int32_t, std::uint32_t> index_;
    std::vector<std::string> decimals_;
    std::int32_t nextId_ = 1;
};

}  // namespace engine::nrbf
