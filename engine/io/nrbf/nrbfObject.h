// The objects of a graph: class instances (a shared layout plus member values), arrays (shape,
// element type, elements in row-major order) and strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/nrbf/nrbfTypes.h"
#include "engine/io/nrbf/nrbfValue.h"

namespace engine::nrbf {

// What the stream says about a class once: its name, library and members. Instances of one
// class share a layout, which is how class-with-id records reuse metadata.
struct ClassLayout {
    std::string name;
    std::string library;  // full assembly name; empty for system classes
    bool system = false;  // written as a system class record (no library)
    bool typed = true;    // member types are recorded (the "...AndTypes" records)
    std::vector<std::string> memberNames;
    std::vector<TypeSpec> memberTypes;  // one per member when typed, else empty

    bool operator==(const ClassLayout&) const = default;
};

struct ArrayInfo {
    BinaryArrayType shape = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per rank
    std::vector<std::int32_t> lowerBounds;  // one per rank for the offset shapes, else empty
    TypeSpec element;

    bool operator==(const ArrayInfo&) const = default;
};

enum class ObjectKind : std::uint8_t { Class, Array, String };

struct Object {
    std::int32_t id = 0;
    ObjectKind kind = ObjectKind::String;
    std::size_t offset = static_cast<std::size_t>(-1);  // stream offset of its record, if read
    std::string text;                                   // String
    std::shared_ptr<const ClassLayout> layout;          // Class
    std::unique_ptr<ArrayInfo> array;                   // Array
    std::vector<Value> values;                          // Class members or Array elements

    const std::string& className() const;  // "" unless a class instance
    // Index of the member named `name`, or -1.
    int memberIndex(std::string_view name) const;
};

}  // namespace engine::nrbf
