/*
 * Walks a graph from its root and prints it as indented text, a line per value. Printer::value
 * recurses through arrays and class members and appends to one string, while nulls, primitives,
 * strings and enums end on their own line. Arrays and classes are numbered in the order they are
 * first reached, not by stream id, so two streams with different ids but the same content and
 * sharing give the same text.
 */
#include "tests/engine/nrbf/canonicalText.h"

#include <cstdio>
#include <unordered_map>

namespace nrbftest {

using namespace engine::nrbf;

namespace {

// The digits are a minimum width, padded with zeros: 1.0f prints as 0x3F800000.
std::string hex(std::uint64_t v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%0*llX", digits, static_cast<unsigned long long>(v));
    return buf;
}

// UTF-16 code units as the peer escapes them: printable ASCII as is, the rest as \uXXXX.
std::string quote(const std::string& text) {
    std::string out = "\"";
    auto unit = [&](unsigned u) {
        if (u < 0x20 || u > 0x7E || u == '"' || u == '\\') {
            // Room for any unsigned value: the compiler cannot see that a unit has 4 digits.
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u%04X", u);
            out += buf;
        } else {
            out += static_cast<char>(u);
        }
    };
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        unsigned c = p[i];
        unsigned cp = c;
        std::size_t len = 1;
        // The lead byte gives the length and the top bits: E2 82 AC starts as 2 with length 3 and
        // ends as 0x20AC.
        if (c >= 0xF0)
            cp = c & 0x07, len = 4;
        else if (c >= 0xE0)
            cp = c & 0x0F, len = 3;
        else if (c >= 0xC0)
            cp = c & 0x1F, len = 2;
        // The size check stops a sequence cut short at the end of the text from reading past it.
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (p[i + k] & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out + "\"";
}

class Printer {
  public:
    explicit Printer(const Graph& graph) : graph_(graph) {}

    std::string text;

    void value(const Value& v, int indent, const std::string& prefix) {
        if (v.isNull()) return line(indent, prefix, "null");
        if (v.isPrimitive()) return line(indent, prefix, primitive(v));
        const Object& object = *graph_.find(v.referenceId());
        if (object.kind == ObjectKind::String)
            return line(indent, prefix, "String " + quote(object.text));
        // .NET keeps an enum's number in a field called value__. Strings and enums return before
        // the numbering below, so they use up no number.
        if (object.kind == ObjectKind::Class && object.layout->memberNames.size() == 1 &&
            object.layout->memberNames[0] == "value__") {
            return line(
                indent, prefix,
                "Enum " + object.layout->name + " " + std::to_string(object.values[0].asInt64()));
        }
        // The object is recorded before its contents are visited, so a cycle ends in a Ref line
        // instead of endless recursion. The size is taken before the insert, so the first object
        // gets 1.
        auto [it, fresh] = seen_.try_emplace(object.id, static_cast<int>(seen_.size()) + 1);
        std::string number = std::to_string(it->second);
        if (!fresh) return line(indent, prefix, "Ref #" + number);
        if (object.kind == ObjectKind::Array) {
            std::string lengths;
            for (std::int32_t l : object.array->lengths) {
                lengths += (lengths.empty() ? "" : ",") + std::to_string(l);
            }
            line(
                indent, prefix,
                "Array " + dotNetTypeName(object.array->element) + " [" + lengths + "] #" + number);
            for (const Value& element : object.values) value(element, indent + 1, "");
            return;
        }
        line(indent, prefix, "Class " + object.layout->name + " #" + number);
        // Values and member names run in parallel and must have the same length.
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            value(object.values[i], indent + 1, object.layout->memberNames[i] + ": ");
        }
    }

  private:
    void line(int indent, const std::string& prefix, const std::string& body) {
        text.append(static_cast<std::size_t>(indent) * 2, ' ');
        text += prefix;
        text += body;
        text += '\n';
    }

    // Floating point goes out as raw bits, so -0.0 and NaN payloads are compared exactly.
    std::string primitive(const Value& v) {
        std::string name(primitiveTypeName(v.type()));
        switch (v.type()) {
            case PrimitiveType::Boolean:
                return name + (v.asBool() ? " true" : " false");
            case PrimitiveType::Single:
                return name + " " + hex(v.bits() & 0xFFFFFFFFu, 8);
            case PrimitiveType::Double:
                return name + " " + hex(v.bits(), 16);
            case PrimitiveType::Char:
                return name + " " + hex(v.bits(), 4);
            case PrimitiveType::Decimal:
                return name + " " + graph_.decimalText(v);
            case PrimitiveType::DateTime:
                return name + " " + std::to_string(v.asDateTime().ticks()) + " kind " +
                       std::to_string(v.asDateTime().kind());
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64:
                // Read as signed, a UInt64 above the Int64 maximum would print as a negative
                // number.
                return name + " " + std::to_string(v.asUInt64());
            default:
                return name + " " + std::to_string(v.asInt64());
        }
    }

    // Held by reference, so the graph must outlive the printer.
    const Graph& graph_;
    std::unordered_map<std::int32_t, int> seen_;
};

}  // namespace

std::string canonicalText(const Graph& graph) {
    Printer printer(graph);
    printer.value(Value::reference(graph.rootId), 0, "");
    return printer.text;
}

}  // namespace nrbftest
