/*
 * Turns the stream's codes into names and back, gives the wire size of primitives and checks the
 * text of decimals. Record and member kinds are named by switches. Primitive and array kinds are
 * named by tables indexed by the code, and the reverse lookups scan the same tables, so both
 * directions share one spelling. The functions keep no state and report unknown input through
 * their result, without throwing an error of their own.
 */
#include "engine/io/nrbf/nrbfTypes.h"

#include <array>

namespace engine::nrbf {

std::string_view recordTypeName(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // A code read from a byte may have no enumerator, such as 18 to 20; it matches no case and
    // ends here.
    return "";
}

std::string_view binaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "";
}

namespace {

// The position of a name is its PrimitiveType code, so Int32 must stay at index 8. Codes 0 and 4
// take a place too, or every later name would shift.
constexpr std::array<std::string_view, 19> primitiveNames = {
    "",       "Boolean", "Byte",   "Char",  "",       "Decimal",  "Double",
    "Int16",  "Int32",   "Int64",  "SByte", "Single", "TimeSpan", "DateTime",
    "UInt16", "UInt32",  "UInt64", "Null",  "String"};

// Indexed by the BinaryArrayType code, 0 to 5, so the order must follow the enumeration.
constexpr std::array<std::string_view, 6> arrayNames = {
    "Single", "Jagged", "Rectangular", "SingleOffset", "JaggedOffset", "RectangularOffset"};

}  // namespace

std::string_view primitiveTypeName(PrimitiveType type) {
    auto index = static_cast<std::size_t>(type);
    // The enumeration's byte can hold up to 255 while the table ends at 18, so the bound is
    // checked before indexing.
    return index < primitiveNames.size() ? primitiveNames[index] : std::string_view{};
}

std::string_view arrayTypeName(BinaryArrayType type) {
    auto index = static_cast<std::size_t>(type);
    return index < arrayNames.size() ? arrayNames[index] : std::string_view{};
}

bool primitiveTypeFromName(std::string_view name, PrimitiveType& out) {
    for (std::size_t i = 0; i < primitiveNames.size(); ++i) {
        auto type = static_cast<PrimitiveType>(i);
        // Null and String are in the table but are turned away by isValuePrimitive, so "String"
        // gives false here although primitiveTypeName returns it. On false, `out` keeps its old
        // value.
        if (!name.empty() && primitiveNames[i] == name && isValuePrimitive(type)) {
            out = type;
            return true;
        }
    }
    return false;
}

bool arrayTypeFromName(std::string_view name, BinaryArrayType& out) {
    // The index found is the code itself: "Rectangular" gives 2. An unknown name leaves `out`
    // untouched.
    for (std::size_t i = 0; i < arrayNames.size(); ++i) {
        if (arrayNames[i] == name) {
            out = static_cast<BinaryArrayType>(i);
            return true;
        }
    }
    return false;
}

bool isValuePrimitive(PrimitiveType type) {
    auto code = static_cast<int>(type);
    // Code 4 has no enumerator although it lies inside the range; None (0), Null (17) and String
    // (18) fall outside it.
    return code >= 1 && code <= 16 && code != 4;
}

int primitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::Char:
            // For Char the result is therefore only a lower bound: 100 of them take between 100
            // and 300 bytes.
            return 1;  // one to three bytes of UTF-8; 1 is the minimum
        default:
            // None, Null and String end here as well as Decimal, so 0 means there is no fixed
            // size, not that the kind is Decimal.
            return 0;
    }
}

std::string dotNetTypeName(const TypeSpec& spec) {
    switch (spec.type) {
        case BinaryType::Primitive:
            return "System." + std::string(primitiveTypeName(spec.primitive));
        case BinaryType::String:
            return "System.String";
        case BinaryType::Object:
            return "System.Object";
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // The library is left out, so classes of the same name from two libraries give the
            // same text.
            return spec.className;
        case BinaryType::ObjectArray:
            return "System.Object[]";
        case BinaryType::StringArray:
            return "System.String[]";
        case BinaryType::PrimitiveArray:
            return "System." + std::string(primitiveTypeName(spec.primitive)) + "[]";
    }
    return {};
}

// Walks the text once with `i`: "-12.50" passes the sign, two digits, the point and two more
// digits, and ends at 6, its size. There is no exponent, plus sign or group separator, so "1e3"
// and "+1" are refused.
bool isDecimalText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    // Refuses the empty text, a lone "-" and ".5", which has no digit before the point.
    if (digits == 0) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fraction;
        if (fraction == 0) return false;
    }
    // Anything left over, as the space in "1 ", stops `i` short of the end. The limit of 64 counts
    // the sign and the point too.
    return i == text.size() && text.size() <= 64;
}

}  // namespace engine::nrbf
