/*
 * Writes a graph of numbered objects as a JSON document and reads such a document back into a
 * graph. On the way out each object becomes one entry of a flat list, and a link between objects
 * is written as the id of its target, so cycles need no special handling. A value whose declared
 * type is primitive is written bare; other non-null values are wrapped in an object whose one key
 * tells what they are. The reader therefore settles a member's or element's type before its value.
 * Reading helpers report a misfit by throwing, and graphFromJson turns the exception into an error
 * result that names the object and the path within it.
 */
#include "tools/nrbf/graphJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/io/nrbf/nrbfUtf8.h"
#include "engine/io/orderedJson.h"

namespace nrbftool {

using namespace engine::nrbf;
using Json = nlohmann::ordered_json;

namespace {

// Must be called beneath the try block of graphFromJson, which turns the exception into a returned
// Error. Being noreturn, it lets callers go on after a failed check as if the check had passed,
// and lets primitiveFromJson end without a return.
[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error(what);
}

// --- to JSON -------------------------------------------------------------------------------

Json typeToJson(const TypeSpec& t) {
    // Types without a class name become plain strings, a primitive array being its element's name
    // plus "[]". Types with a class name become objects whose keys tell the two sorts apart.
    // typeFromJson must accept exactly these spellings, so change the two together.
    switch (t.type) {
        case BinaryType::Primitive:
            return std::string(primitiveTypeName(t.primitive));
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::ObjectArray:
            return "Object[]";
        case BinaryType::StringArray:
            return "String[]";
        case BinaryType::PrimitiveArray:
            return std::string(primitiveTypeName(t.primitive)) + "[]";
        case BinaryType::SystemClass:
            return Json{{"system", t.className}};
        case BinaryType::Class:
            return Json{{"class", t.className}, {"library", t.library}};
    }
    // Reached only for a type outside the cases above. It gives JSON null, which typeFromJson
    // refuses as not being a string.
    return nullptr;
}

// NaN keeps its bits ("NaN:0x7FC00000"), since the real formatter writes any payload.
Json realToJson(double v, bool single, std::uint64_t bits) {
    // JSON numbers cannot express NaN or the infinities, so these travel as strings that
    // realFromJson recognises. The payload is printed from `bits`, not from `v`, because widening
    // a float's NaN to double changes its bit pattern.
    if (std::isnan(v)) {
        char buf[32];
        // Pads to the width of the type, 8 hex digits for a float and 16 for a double. The longest
        // text is 6 + 16 characters and the terminator, 23 bytes, which fits the buffer.
        std::snprintf(buf, sizeof buf, single ? "NaN:0x%08llX" : "NaN:0x%016llX",
                      static_cast<unsigned long long>(bits));
        return buf;
    }
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (!single) return v;
    // The shortest text that reads back as this float, so 0.1f prints as 0.1.
    char buf[32];
    // Widened directly, 0.1f would print as 0.10000000149011612. to_chars gives the text "0.1" for
    // the float, and strtod reads that as the double 0.1. to_chars writes no terminator, hence the
    // string built from the range.
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v)).ptr;
    return std::strtod(std::string(buf, end).c_str(), nullptr);
}

// Gives the value without its kind, so the result can be read back only where the kind is known,
// from a declared type or from the wrapping key that valueToJson adds. The graph is needed for
// decimals, whose text is asked of it.
Json plainPrimitive(const Graph& graph, const Value& v) {
    switch (v.type()) {
        case PrimitiveType::Boolean:
            return v.asBool();
        case PrimitiveType::Single:
            return realToJson(v.asSingle(), true, v.bits());
        case PrimitiveType::Double:
            return realToJson(v.asDouble(), false, v.bits());
        case PrimitiveType::Char: {
            std::string text;
            utf8::appendCodeUnit(text, v.asChar());
            return text;
        }
        case PrimitiveType::Decimal:
            return graph.decimalText(v);
        case PrimitiveType::DateTime:
            return Json{{"ticks", v.asDateTime().ticks()}, {"kind", v.asDateTime().kind()}};
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Unsigned kinds stay unsigned in the JSON; a UInt64 above 9223372036854775807 would
            // turn negative if it took the signed path below.
            return v.asUInt64();
        default:
            return v.asInt64();  // signed kinds and TimeSpan ticks
    }
}

// Null and references are tested before the declared type, so they look the same in typed and
// untyped places. A primitive 5 is written as 5 where its type is declared, and as {"<kind>": 5}
// elsewhere, since the number alone would not tell an Int32 from a Byte.
Json valueToJson(const Graph& graph, const Value& v, bool declaredPrimitive) {
    if (v.isNull()) return nullptr;
    if (v.isReference()) return Json{{"ref", v.referenceId()}};
    if (declaredPrimitive) return plainPrimitive(graph, v);
    return Json{{std::string(primitiveTypeName(v.type())), plainPrimitive(graph, v)}};
}

// --- from JSON -----------------------------------------------------------------------------
//
// A value that does not fit is named by its path within its object and its type, never by
// printing it: it may be nested arbitrarily deep or be very long.

// `text` in JSON quotes, shortened past 40 bytes.
std::string quoted(const std::string& text) {
    constexpr std::size_t shown = 40;
    // The cut counts bytes and may fall inside a multi-byte UTF-8 character. The replace handler
    // in the dump below puts a replacement character there; the default handler would throw, and
    // the message being built would be lost.
    const Json cut = text.size() > shown ? text.substr(0, shown) : text;
    return cut.dump(-1, ' ', false, Json::error_handler_t::replace) +
           (text.size() > shown ? "..." : "");
}

// Adds a plain "s" for anything but one: "1 value", "0 values", "3 members".
std::string count(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// The type of `j` and, for scalars, the value.
std::string describe(const Json& j) {
    // Arrays and objects are described by their size alone, which keeps the message short and
    // avoids walking into them.
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "the boolean true" : "the boolean false";
        case Json::value_t::string:
            return "the string " + quoted(j.get_ref<const std::string&>());
        case Json::value_t::array:
            return "an array of " + count(j.size(), "value");
        case Json::value_t::object:
            return "an object of " + count(j.size(), "member");
        default:
            return j.is_number() ? "the number " + j.dump() : std::string("a ") + j.type_name();
    }
}

// With the prefix from graphFromJson, a full message reads "object 7: members[2].value: the number
// 300 is out of range", as for a Byte member given 300.
[[noreturn]] void badValue(const std::string& path, const Json& j, const std::string& why) {
    bad(path + ": " + describe(j) + " " + why);
}

// The result refers to the string inside `j`, so it must not outlive that JSON value.
const std::string& text(const Json& j, const std::string& path) {
    if (!j.is_string()) badValue(path, j, "is not a string");
    return j.get_ref<const std::string&>();
}

TypeSpec typeFromJson(const Json& j, const std::string& path) {
    if (j.is_object()) {
        // An object with a "system" key is taken as a system class whatever else it holds;
        // otherwise both "class" and "library" must be there. A missing key makes at() throw,
        // which ends in the same error result as a failed check.
        if (j.contains("system"))
            return TypeSpec::ofSystemClass(text(j.at("system"), path + ".system"));
        return TypeSpec::ofClass(text(j.at("class"), path + ".class"),
                                 text(j.at("library"), path + ".library"));
    }
    const std::string& name = text(j, path);
    if (name == "String") return TypeSpec::ofString();
    if (name == "Object") return TypeSpec::ofObject();
    if (name == "Object[]") return TypeSpec::ofObjectArray();
    if (name == "String[]") return TypeSpec::ofStringArray();
    // The length test keeps a bare "[]" from counting as an array of a type with an empty name.
    // "Object[]" and "String[]" have to be matched before this point, as the remaining names are
    // looked up among the primitive types.
    bool array = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0;
    PrimitiveType p;
    if (!primitiveTypeFromName(array ? name.substr(0, name.size() - 2) : name, p))
        badValue(path, j, "is not a known type");
    return array ? TypeSpec::ofPrimitiveArray(p) : TypeSpec::ofPrimitive(p);
}

// A number, "Infinity", "-Infinity", "NaN" or "NaN:0x<bits>"; NaN bits go to `nanBits`.
double realFromJson(const Json& j, const std::string& path, bool& hasBits, std::uint64_t& nanBits) {
    // `nanBits` means something only when this comes back true. A plain "NaN" leaves it false, and
    // the caller then uses the returned NaN itself.
    hasBits = false;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::nan("");
        // At least one character must follow the prefix. For a bare "NaN:0x", strtoull would stop
        // at the terminator and the text would pass as 0; instead it falls through to the error
        // below.
        if (s.rfind("NaN:0x", 0) == 0 && s.size() > 6) {
            char* end = nullptr;
            nanBits = std::strtoull(s.c_str() + 6, &end, 16);
            if (*end != '\0') badValue(path, j, "is not a number");
            hasBits = true;
            return std::nan("");
        }
        if (s == "Infinity") return INFINITY;
        if (s == "-Infinity") return -INFINITY;
        badValue(path, j, "is not a number");
    }
    if (!j.is_number()) badValue(path, j, "is not a number");
    // Integers are accepted too, so 1 reads as 1.0.
    return j.get<double>();
}

template <class T>
T integer(const Json& j, const std::string& path) {
    // A number stored as floating point is refused even when it is whole: 1.0 does not pass for 1.
    if (!j.is_number_integer()) badValue(path, j, "is not an integer");
    if constexpr (std::is_signed_v<T>) {
        // Large unsigned numbers must be caught before the signed read below. 18446744073709551615
        // would otherwise wrap to -1 there and pass as a valid Int32.
        if (j.is_number_unsigned() &&
            j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            badValue(path, j, "is out of range");
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            badValue(path, j, "is out of range");
        return static_cast<T>(v);
    } else {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > std::numeric_limits<T>::max()) badValue(path, j, "is out of range");
            return static_cast<T>(v);
        }
        // Negative numbers are refused before the cast, which would turn -1 into 255 for a Byte.
        if (j.get<std::int64_t>() < 0) badValue(path, j, "is out of range");
        return static_cast<T>(j.get<std::int64_t>());
    }
}

std::string at(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A list of Int32 values, each checked like any other integer.
std::vector<std::int32_t> int32List(const Json& j, const std::string& path) {
    // The index goes into the path, so a bad second length is reported as "lengths[1]".
    if (!j.is_array()) badValue(path, j, "is not a list");
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(integer<std::int32_t>(j[i], at(path, i)));
    return out;
}

// The elements of the array `j` (a member of an object, at `path`).
const Json& list(const Json& j, const std::string& path) {
    // The size alone would not reveal a wrong type: JSON null has size 0 and would pass for an
    // empty list in the callers' loops.
    if (!j.is_array()) badValue(path, j, "is not a list");
    return j;
}

// Reads the bare form that plainPrimitive writes. `type` comes from the declared type or from the
// wrapping key, and the JSON has to fit it: no conversion is made between strings, booleans and
// numbers, apart from the special spellings of reals.
Value primitiveFromJson(Graph& graph, PrimitiveType type, const Json& j, const std::string& path) {
    switch (type) {
        case PrimitiveType::Boolean:
            if (!j.is_boolean()) badValue(path, j, "is not a boolean");
            return Value::ofBool(j.get<bool>());
        case PrimitiveType::Byte:
            return Value::ofByte(integer<std::uint8_t>(j, path));
        case PrimitiveType::SByte:
            return Value::ofSByte(integer<std::int8_t>(j, path));
        case PrimitiveType::Int16:
            return Value::ofInt16(integer<std::int16_t>(j, path));
        case PrimitiveType::Int32:
            return Value::ofInt32(integer<std::int32_t>(j, path));
        case PrimitiveType::Int64:
            return Value::ofInt64(integer<std::int64_t>(j, path));
        case PrimitiveType::UInt16:
            return Value::ofUInt16(integer<std::uint16_t>(j, path));
        case PrimitiveType::UInt32:
            return Value::ofUInt32(integer<std::uint32_t>(j, path));
        case PrimitiveType::UInt64:
            return Value::ofUInt64(integer<std::uint64_t>(j, path));
        case PrimitiveType::TimeSpan:
            return Value::ofTimeSpan({integer<std::int64_t>(j, path)});
        case PrimitiveType::Single:
        case PrimitiveType::Double: {
            bool hasBits = false;
            std::uint64_t bits = 0;
            double v = realFromJson(j, path, hasBits, bits);
            // When the text gave NaN bits, the value is built from them directly and `v` is
            // dropped, which keeps the payload.
            if (type == PrimitiveType::Double) {
                return hasBits ? Value::primitive(type, bits) : Value::ofDouble(v);
            }
            if (hasBits && bits > 0xFFFFFFFFu) badValue(path, j, "has more than 32 bits");
            // Values past the largest float round to it up to half a step beyond; further out
            // they have no float.
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
                // The largest float needs this: its shortest text is 3.4028235e+38, slightly above
                // its exact value of about 3.40282347e+38, so what realToJson writes for it lands
                // here. Clamping brings it back, and copysign does the same for the negative end.
                // The limit is 2^128 - 2^103, halfway to the next step, and is itself refused.
                if (std::fabs(v) >= 0x1.ffffffp127) badValue(path, j, "is out of range for Single");
                v = std::copysign(double(std::numeric_limits<float>::max()), v);
            }
            return hasBits ? Value::primitive(type, bits) : Value::ofSingle(static_cast<float>(v));
        }
        case PrimitiveType::Decimal: {
            const std::string& decimal = text(j, path);
            // Checked first, so that text which is no decimal never reaches the graph.
            if (!isDecimalText(decimal)) badValue(path, j, "is not a decimal number");
            return graph.addDecimal(decimal);
        }
        case PrimitiveType::DateTime: {
            if (!j.is_object()) badValue(path, j, "is not a date");
            auto ticks = integer<std::int64_t>(j.at("ticks"), path + ".ticks");
            auto kind = integer<std::int32_t>(j.at("kind"), path + ".kind");
            // Both ends are inclusive: ticks from 0 to the mask and kind from 0 to 3. They are
            // checked here, before make joins the two into one date.
            if (ticks < 0 || ticks > static_cast<std::int64_t>(DateTime::ticksMask))
                badValue(path + ".ticks", j.at("ticks"), "is out of range for a date");
            if (kind < 0 || kind > 3)
                badValue(path + ".kind", j.at("kind"), "is out of range for a date");
            return Value::ofDateTime(DateTime::make(ticks, kind));
        }
        case PrimitiveType::Char: {
            const std::string& unitText = text(j, path);
            char16_t unit = 0;
            std::size_t used = utf8::decodeCodeUnit(
                reinterpret_cast<const std::uint8_t*>(unitText.data()), unitText.size(), unit);
            // The decoded unit has to use up the whole string, so "ab" is refused after one of its
            // two bytes. The test for 0 is separate because, for an empty string, 0 would equal
            // the size.
            if (used == 0 || used != unitText.size()) badValue(path, j, "is not one char");
            return Value::ofChar(unit);
        }
        default:
            break;
    }
    bad(path + ": no value of kind " + std::string(primitiveTypeName(type)));
}

// Undoes valueToJson. `declared` may be null, as for members of an untyped class; then, or when it
// is not primitive, the value must be wrapped. Null is accepted ahead of the declared type, even
// for a primitive.
Value valueFromJson(Graph& graph, const Json& j, const TypeSpec* declared,
                    const std::string& path) {
    if (j.is_null()) return Value::null();
    if (declared != nullptr && declared->type == BinaryType::Primitive) {
        return primitiveFromJson(graph, declared->primitive, j, path);
    }
    // Exactly one member is required, because its key alone decides how the rest is read; with two
    // keys the choice would be ambiguous.
    if (!j.is_object() || j.size() != 1)
        badValue(path, j, "is neither null, {\"ref\": id} nor {\"<kind>\": value}");
    auto it = j.begin();
    if (it.key() == "ref")
        return Value::reference(integer<std::int32_t>(it.value(), path + ".ref"));
    PrimitiveType p;
    // The key comes from the document and can be of any length, so it is shortened by quoted
    // before it enters the message.
    if (!primitiveTypeFromName(it.key(), p))
        bad(path + ": the value kind " + quoted(it.key()) + " is not known");
    return primitiveFromJson(graph, p, it.value(), path + "." + it.key());
}

}  // namespace

// Objects keep the graph's order and the ordered JSON type keeps the order in which keys are set,
// so the same graph gives the same document.
Json graphToJson(const Graph& graph) {
    Json objects = Json::array();
    for (const Object& o : graph.objects()) {
        Json j;
        j["id"] = o.id;
        if (o.kind == ObjectKind::String) {
            j["kind"] = "string";
            j["value"] = o.text;
        } else if (o.kind == ObjectKind::Class) {
            const ClassLayout& l = *o.layout;
            j["kind"] = "class";
            j["name"] = l.name;
            // The absence of "library" is what marks a system class to the reader, so the key must
            // be left out for those and written for other classes, even when the name is empty.
            if (!l.system) j["library"] = l.library;
            // Written only when false, since the reader takes a class without this key as typed.
            if (!l.typed) j["typed"] = false;
            Json members = Json::array();
            // Names, values and, in a typed layout, types are parallel lists sharing one index. An
            // untyped layout's types are not touched.
            for (std::size_t i = 0; i < l.memberNames.size(); ++i) {
                Json m;
                m["name"] = l.memberNames[i];
                // Stays false for an untyped class, so its primitives carry their kind with them.
                bool primitive = false;
                if (l.typed) {
                    m["type"] = typeToJson(l.memberTypes[i]);
                    primitive = l.memberTypes[i].type == BinaryType::Primitive;
                }
                m["value"] = valueToJson(graph, o.values[i], primitive);
                members.push_back(std::move(m));
            }
            j["members"] = std::move(members);
        } else {
            const ArrayInfo& a = *o.array;
            j["kind"] = "array";
            j["shape"] = std::string(arrayTypeName(a.shape));
            j["lengths"] = a.lengths;
            if (!a.lowerBounds.empty()) j["lowerBounds"] = a.lowerBounds;
            j["element"] = typeToJson(a.element);
            // One element type covers the whole array, so the choice between bare and wrapped
            // values is made once, not per value as for class members.
            bool primitive = a.element.type == BinaryType::Primitive;
            Json values = Json::array();
            for (const Value& v : o.values) values.push_back(valueToJson(graph, v, primitive));
            j["values"] = std::move(values);
        }
        objects.push_back(std::move(j));
    }
    return Json{
        {"root", graph.rootId}, {"header", graph.headerId}, {"objects", std::move(objects)}};
}

// Either the whole graph is returned or an Error; a graph partly filled when something fails is
// dropped.
Result<Graph> graphFromJson(const Json& json) {
    Graph graph;
    std::string where = "document";
    try {
        if (!json.is_object()) badValue("the top level", json, "is not an object");
        graph.rootId = integer<std::int32_t>(json.at("root"), "root");
        // Optional in the document; without it the graph keeps the header id it was constructed
        // with.
        if (json.contains("header"))
            graph.headerId = integer<std::int32_t>(json.at("header"), "header");
        const Json& objects = list(json.at("objects"), "objects");
        for (std::size_t index = 0; index < objects.size(); ++index) {
            const Json& j = objects[index];
            where = "document";
            // The position in the list is used in the message because the id is not known yet.
            // Resetting `where` for each entry keeps such an error from being blamed on the object
            // before it. Once the id is read, paths start at the object itself.
            if (!j.is_object()) badValue(at("objects", index), j, "is not an object");
            Object o;
            o.id = integer<std::int32_t>(j.at("id"), at("objects", index) + ".id");
            where = "object " + std::to_string(o.id);
            const std::string& kind = text(j.at("kind"), "kind");
            if (kind == "string") {
                o.kind = ObjectKind::String;
                o.text = utf8::sanitize(text(j.at("value"), "value"));
            } else if (kind == "class") {
                o.kind = ObjectKind::Class;
                auto l = std::make_shared<ClassLayout>();
                l->name = text(j.at("name"), "name");
                l->system = !j.contains("library");
                if (!l->system) l->library = text(j.at("library"), "library");
                // A "typed" that is present but not a boolean makes value() throw, and is reported
                // like other misfits.
                l->typed = j.value("typed", true);
                const Json& members = list(j.at("members"), "members");
                for (std::size_t i = 0; i < members.size(); ++i) {
                    const Json& m = members[i];
                    const std::string path = at("members", i);
                    if (!m.is_object()) badValue(path, m, "is not an object");
                    l->memberNames.push_back(text(m.at("name"), path + ".name"));
                    // The type has to be stored before the value is read, as the call below is
                    // given a pointer to it. That pointer is good for this one call: the next
                    // push_back may move the list.
                    if (l->typed)
                        l->memberTypes.push_back(typeFromJson(m.at("type"), path + ".type"));
                    o.values.push_back(valueFromJson(graph, m.at("value"),
                                                     l->typed ? &l->memberTypes.back() : nullptr,
                                                     path + ".value"));
                }
                o.layout = std::move(l);
            } else if (kind == "array") {
                o.kind = ObjectKind::Array;
                auto a = std::make_unique<ArrayInfo>();
                if (!arrayTypeFromName(text(j.at("shape"), "shape"), a->shape))
                    badValue("shape", j.at("shape"), "is not a known array shape");
                a->lengths = int32List(j.at("lengths"), "lengths");
                if (j.contains("lowerBounds"))
                    a->lowerBounds = int32List(j.at("lowerBounds"), "lowerBounds");
                a->element = typeFromJson(j.at("element"), "element");
                // Null for a non-primitive element type, in which case each value must be null, a
                // reference or wrapped with its kind.
                const TypeSpec* declared =
                    a->element.type == BinaryType::Primitive ? &a->element : nullptr;
                const Json& values = list(j.at("values"), "values");
                for (std::size_t i = 0; i < values.size(); ++i)
                    o.values.push_back(valueFromJson(graph, values[i], declared, at("values", i)));
                o.array = std::move(a);
            } else {
                badValue("kind", j.at("kind"), "is not a known object kind");
            }
            // The object is added only after it has been read completely. A refused id shows up in
            // the message through `where`, for example "object 0: the id is 0 or used twice".
            if (!graph.add(std::move(o))) bad("the id is 0 or used twice");
        }
    } catch (const std::exception& e) {
        // Catches the JSON library's own exceptions, such as a missing key or a wrong type, along
        // with those thrown by bad.
        return Error{Error::noOffset, where + ": " + e.what()};
    }
    return graph;
}

// Text that does not parse, with `maxDepth` passed as the parser's depth limit, is reported apart
// from a well-formed document that does not describe a graph. The parser's reason arrives in
// `why`.
Result<Graph> graphFromJsonText(std::string_view text) {
    std::string why;
    const std::optional<Json> json = engine::OrderedJson::parse(text, maxDepth, why);
    if (!json) return Error{Error::noOffset, "not valid JSON: " + why};
    return graphFromJson(*json);
}

}  // namespace nrbftool
