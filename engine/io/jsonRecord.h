// Plain records (declared with ENGINE_JSON_RECORD, see engine/io/jsonSchema.h) to and from
// JSON text by field name.
//
// Reading: the text must be a JSON object. Missing fields keep their current (default) values,
// unknown fields are ignored, and a field whose value has the wrong type (or a number outside
// the field's range) keeps its value and is reported with a warning. A list field is taken
// whole or not at all. Parse failures are returned as an error, never thrown. Reading takes
// time linear in the text; values nested deeper than `maxDepth` are refused as a parse failure.
// Writing: fields in declaration order, indented by 4 spaces (or compact with indent < 0),
// floats in the shortest form that reads back to the same float, no final line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/jsonSchema.h"

namespace engine {

class JsonRecord {
  public:
    // Far deeper than any record nests; a file nested past it is damaged or hostile.
    static constexpr int maxDepth = 64;

    template <class T>
    static std::string write(const T& record, int indent = 4) {
        return writeRecord(T::jsonSchema(), &record, indent);
    }

    // Reads into an existing record; false (record untouched) when the text is not a JSON
    // object. With `error` null the reason is logged as a warning.
    template <class T>
    static bool readInto(T& record, std::string_view text, std::string* error = nullptr) {
        return readRecord(T::jsonSchema(), &record, text, error);
    }

    template <class T>
    static std::optional<T> read(std::string_view text, std::string* error = nullptr) {
        T record{};
        if (!readInto(record, text, error)) return std::nullopt;
        return record;
    }

    static std::string writeRecord(const JsonSchema& schema, const void* record, int indent);
    static bool readRecord(const JsonSchema& schema, void* record, std::string_view text,
                           std::string* error);
};

}  // namespace engine
