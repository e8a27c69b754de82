// Codes and small value types of the binary object stream: record kinds, member type kinds,
// primitive kinds, array shapes, and the type description a class member or an array carries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a primitive; never written
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Names as the format's documentation spells them; "" for codes outside the enumeration.
std::string_view recordTypeName(RecordType type);
std::string_view binaryTypeName(BinaryType type);
std::string_view primitiveTypeName(PrimitiveType type);
std::string_view arrayTypeName(BinaryArrayType type);

// Inverse lookups for text forms (the JSON tool); false when the name is unknown.
bool primitiveTypeFromName(std::string_view name, PrimitiveType& out);
bool arrayTypeFromName(std::string_view name, BinaryArrayType& out);

// True for the primitive kinds a member or array element may hold (Null and String are only
// markers in the format and never carry a value of their own).
bool isValuePrimitive(PrimitiveType type);

// Bytes one value of the kind takes on the wire; 0 for the variable-length Decimal.
int primitiveSize(PrimitiveType type);

// The declared type of a class member or of array elements. `className` is used by
// SystemClass and Class, `library` (full assembly name) by Class only, `primitive` by Primitive
// and PrimitiveArray.
struct TypeSpec {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::string library;

    static TypeSpec ofPrimitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeSpec ofString() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeSpec ofObject() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeSpec ofSystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeSpec ofClass(std::string name, std::string lib) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(lib)};
    }
    static TypeSpec ofObjectArray() {
        return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}};
    }
    static TypeSpec ofStringArray() {
        return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
    }
    static TypeSpec ofPrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }

    bool operator==(const TypeSpec&) const = default;
};

// The full .NET name of a declared type ("System.Int32", "System.String[]", a class name).
std::string dotNetTypeName(const TypeSpec& spec);

// DateTime as the format stores it: 62 bits of ticks (100 ns since 0001-01-01) and the kind in
// the top two bits (0 unspecified, 1 UTC, 2 local).
struct DateTime {
    std::uint64_t raw = 0;

    static constexpr std::uint64_t ticksMask = (std::uint64_t{1} << 62) - 1;
    static DateTime make(std::int64_t ticks, int kind) {
        return {(static_cast<std::uint64_t>(ticks) & ticksMask) |
                (static_cast<std::uint64_t>(kind & 3) << 62)};
    }
    std::int64_t ticks() const { return static_cast<std::int64_t>(raw & ticksMask); }
    int kind() const { return static_cast<int>(raw >> 62); }
    bool operator==(const DateTime&) const = default;
};

// A time interval in ticks of 100 ns.
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

// A decimal as the format stores it: its invariant-culture text ("-12.50").
struct Decimal {
    std::string text = "0";
    bool operator==(const Decimal&) const = default;
};

// True when `text` is a decimal number the real formatter could have written: an optional
// minus sign, digits, and an optional point followed by digits.
bool isDecimalText(std::string_view text);

// The library name of the game's own record classes.
inline constexpr const char* gameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The library the system classes live in; used inside generic type names.
inline constexpr const char* systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace engine::nrbf
