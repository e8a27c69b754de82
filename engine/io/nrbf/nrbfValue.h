// One member or array element of an object graph: null, a primitive, or a reference to an
// object (class instance, array or string) by its object id. Small and trivially copyable, so
// large arrays stay cheap; a Decimal keeps its text in the graph and holds its index here.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/io/nrbf/nrbfTypes.h"

namespace engine::nrbf {

enum class ValueKind : std::uint8_t { Null, Primitive, Reference };

class Value {
  public:
    Value() = default;  // null

    static Value null() { return {}; }
    static Value reference(std::int32_t id) {
        return Value(ValueKind::Reference, PrimitiveType::None, static_cast<std::uint32_t>(id));
    }
    // `bits` as described at bits(); the reader and the writer move values through this.
    static Value primitive(PrimitiveType type, std::uint64_t bits) {
        return Value(ValueKind::Primitive, type, bits);
    }

    static Value ofBool(bool v) { return primitive(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value ofByte(std::uint8_t v) { return primitive(PrimitiveType::Byte, v); }
    static Value ofSByte(std::int8_t v) { return signedValue(PrimitiveType::SByte, v); }
    static Value ofChar(char16_t v) { return primitive(PrimitiveType::Char, v); }
    static Value ofInt16(std::int16_t v) { return signedValue(PrimitiveType::Int16, v); }
    static Value ofInt32(std::int32_t v) { return signedValue(PrimitiveType::Int32, v); }
    static Value ofInt64(std::int64_t v) { return signedValue(PrimitiveType::Int64, v); }
    static Value ofUInt16(std::uint16_t v) { return primitive(PrimitiveType::UInt16, v); }
    static Value ofUInt32(std::uint32_t v) { return primitive(PrimitiveType::UInt32, v); }
    static Value ofUInt64(std::uint64_t v) { return primitive(PrimitiveType::UInt64, v); }
    static Value ofSingle(float v) {
        return primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v));
    }
    static Value ofDouble(double v) {
        return primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v));
    }
    static Value ofTimeSpan(TimeSpan v) { return signedValue(PrimitiveType::TimeSpan, v.ticks); }
    static Value ofDateTime(DateTime v) { return primitive(PrimitiveType::DateTime, v.raw); }

    ValueKind kind() const { return kind_; }
    PrimitiveType type() const { return type_; }
    bool isNull() const { return kind_ == ValueKind::Null; }
    bool isPrimitive() const { return kind_ == ValueKind::Primitive; }
    bool isReference() const { return kind_ == ValueKind::Reference; }
    bool isPrimitive(PrimitiveType type) const { return isPrimitive() && type_ == type; }

    // Signed kinds hold their sign-extended value, unsigned kinds, Boolean and Char their value,
    // Single and Double their IEEE bits, TimeSpan its ticks, DateTime its raw 64 bits, Decimal
    // its index in the graph's text table.
    std::uint64_t bits() const { return bits_; }

    std::int32_t referenceId() const { return static_cast<std::int32_t>(bits_); }
    bool asBool() const { return bits_ != 0; }
    std::int64_t asInt64() const { return static_cast<std::int64_t>(bits_); }
    std::int32_t asInt32() const { return static_cast<std::int32_t>(bits_); }
    std::uint64_t asUInt64() const { return bits_; }
    char16_t asChar() const { return static_cast<char16_t>(bits_); }
    float asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits_)); }
    double asDouble() const { return std::bit_cast<double>(bits_); }
    DateTime asDateTime() const { return {bits_}; }
    TimeSpan asTimeSpan() const { return {asInt64()}; }

    bool operator==(const Value&) const = default;

  private:
    Value(ValueKind kind, PrimitiveType type, std::uint64_t bits)
        : bits_(bits), kind_(kind), type_(type) {}
    static Value signedValue(PrimitiveType type, std::int64_t v) {
        return primitive(type, static_cast<std::uint64_t>(v));
    }

    std::uint64_t bits_ = 0;
    ValueKind kind_ = ValueKind::Null;
    PrimitiveType type_ = PrimitiveType::None;
};

}  // namespace engine::nrbf
