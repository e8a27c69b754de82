/*
 * Converts records to and from JSON by walking a schema's field table and casting untyped pointers
 * according to JsonKind. Writing builds a whole JSON value first, with recordToJson and toJson
 * calling each other for nested records and lists, and then prints it. Reading parses the text
 * first, then passes each field found through fits before store, which calls readFields again for
 * nested records. The path handed down names the value in warnings, as in "slots[2].pos".
 */
#include "engine/io/jsonRecord.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/io/jsonError.h"
#include "engine/io/jsonFloat.h"
#include "engine/io/orderedJson.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Names a list's elements for describe. Only one level is told: a list of lists of floats reads
// "an array of arrays".
std::string plural(const JsonType& type) {
    switch (type.kind) {
        case JsonKind::Bool:
            return "booleans";
        case JsonKind::Int:
            return "integers";
        case JsonKind::Float:
        case JsonKind::Double:
            return "numbers";
        case JsonKind::String:
            return "strings";
        case JsonKind::Record:
            return "objects";
        case JsonKind::List:
            return "arrays";
    }
    return "values";
}

std::string describe(const JsonType& type) {
    switch (type.kind) {
        case JsonKind::Bool:
            return "a boolean";
        case JsonKind::Int:
            return "an integer";
        case JsonKind::Float:
        case JsonKind::Double:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Record:
            return "an object";
        case JsonKind::List:
            return "an array of " + plural(*type.element);
    }
    return "a value";
}

// ---- writing ----

Json toJson(const JsonType& type, const void* value, const std::string& path);

// Members come out in schema order because ordered_json keeps insertion order.
Json recordToJson(const JsonSchema& schema, const void* record, const std::string& path) {
    Json object = Json::object();
    for (const JsonField& f : schema.fields) {
        // The accessor takes a mutable pointer because reading shares it; here it only computes
        // the member's address.
        const void* member = f.member(const_cast<void*>(record));
        object[f.name] = toJson(*f.type, member, path.empty() ? f.name : path + "." + f.name);
    }
    return object;
}

// `value` must point to the C++ type that `type.kind` stands for, since the casts below check
// nothing.
Json toJson(const JsonType& type, const void* value, const std::string& path) {
    switch (type.kind) {
        case JsonKind::Bool:
            return *static_cast<const bool*>(value);
        case JsonKind::Int:
            return *static_cast<const int*>(value);
        case JsonKind::Float: {
            const float f = *static_cast<const float*>(value);
            // toJsonNumber requires a finite value, and JSON has no form for NaN or infinity. The
            // null written instead does not fit a number field, so reading it back gives a warning
            // and keeps the default.
            if (std::isfinite(f)) return JsonFloat::toJsonNumber(f);
            Debug::logWarning("JSON field '" + path + "' is not a finite number; written as null");
            return nullptr;
        }
        case JsonKind::Double: {
            const double d = *static_cast<const double*>(value);
            if (std::isfinite(d)) return d;
            Debug::logWarning("JSON field '" + path + "' is not a finite number; written as null");
            return nullptr;
        }
        case JsonKind::String:
            return *static_cast<const std::string*>(value);
        case JsonKind::Record:
            return recordToJson(*type.record(), value, path);
        case JsonKind::List: {
            Json array = Json::array();
            void* list = const_cast<void*>(value);
            const std::size_t n = type.size(list);
            for (std::size_t i = 0; i < n; ++i)
                array.push_back(
                    toJson(*type.element, type.at(list, i), path + "[" + std::to_string(i) + "]"));
            return array;
        }
    }
    return nullptr;
}

// ---- reading ----

void readFields(const JsonSchema& schema, void* record, const Json& object,
                const std::string& path);

// Whether `j` can be stored in a value of `type`, checked before anything is written so a list
// is replaced whole or not at all. Records only need to be objects: their fields are lenient.
bool fits(const JsonType& type, const Json& j) {
    switch (type.kind) {
        case JsonKind::Bool:
            return j.is_boolean();
        case JsonKind::Int:
            // The parser stores non-negative integers as unsigned, so they are compared as
            // unsigned first: 18446744073709551615 read as int64 would turn into -1 and pass the
            // range check below.
            if (j.is_number_unsigned())
                return j.get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            if (j.is_number_integer()) {
                const auto i = j.get<std::int64_t>();
                return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
            }
            // A number written as 3.0 or 1e2 is held as floating point and is refused here, whole
            // or not.
            return false;
        case JsonKind::Float:
            return j.is_number() && JsonFloat::fitsFloat(j.get<double>());
        case JsonKind::Double:
            return j.is_number();
        case JsonKind::String:
            return j.is_string();
        case JsonKind::Record:
            return j.is_object();
        case JsonKind::List:
            if (!j.is_array()) return false;
            // One bad element refuses the list: [1, "x"] does not fit a list of floats. An empty
            // array fits.
            for (const Json& e : j)
                if (!fits(*type.element, e)) return false;
            return true;
    }
    return false;
}

// Call only after fits accepted the same `type` and `j`: the getters throw on a wrong kind, and
// the narrowing casts rely on the range having been checked.
void store(const JsonType& type, void* value, const Json& j, const std::string& path) {
    switch (type.kind) {
        case JsonKind::Bool:
            *static_cast<bool*>(value) = j.get<bool>();
            break;
        case JsonKind::Int:
            *static_cast<int*>(value) = static_cast<int>(j.get<std::int64_t>());
            break;
        case JsonKind::Float:
            *static_cast<float*>(value) = static_cast<float>(j.get<double>());
            break;
        case JsonKind::Double:
            *static_cast<double*>(value) = j.get<double>();
            break;
        case JsonKind::String:
            *static_cast<std::string*>(value) = j.get<std::string>();
            break;
        case JsonKind::Record:
            readFields(*type.record(), value, j, path);
            break;
        case JsonKind::List:
            // Going straight from 3 records to 2 would keep the first two as they were, and fields
            // missing from the JSON would show their old values.
            type.resize(value, 0);  // records in the list start from their defaults
            type.resize(value, j.size());
            // The list has its final size before the loop, so filling one element does not move
            // the others.
            for (std::size_t i = 0; i < j.size(); ++i)
                store(*type.element, type.at(value, i), j[i], path + "[" + std::to_string(i) + "]");
            break;
    }
}

// A number is shown by value because it may be of the right kind but out of range, as 3000000000
// is for an int. Other kinds read "a string", "a null" or "an array".
std::string kindOf(const Json& j) {
    if (j.is_number()) return "the number " + j.dump();
    return std::string("a") + (j.is_object() || j.is_array() ? "n " : " ") + j.type_name();
}

// Each field is judged alone, so a bad one does not stop those after it. This holds inside nested
// records too, where fits has only checked that the value is an object.
void readFields(const JsonSchema& schema, void* record, const Json& object,
                const std::string& path) {
    for (const JsonField& f : schema.fields) {
        // The schema drives the lookup, which is why unknown keys pass without a warning.
        const auto it = object.find(f.name);
        if (it == object.end()) continue;
        const std::string fieldPath = path.empty() ? f.name : path + "." + f.name;
        // An explicit null counts as present, so unlike a missing key it is reported as a
        // mismatch.
        if (!fits(*f.type, *it)) {
            Debug::logWarning("JSON field '" + fieldPath + "' of " + schema.typeName +
                              " should be " + describe(*f.type) + ", not " + kindOf(*it) +
                              "; it keeps its default");
            continue;
        }
        store(*f.type, f.member(record), *it, fieldPath);
    }
}

// Returns false so that callers can report and return in one statement. A caller that passes
// `error` gets the bare reason and nothing is logged.
bool fail(std::string* error, const JsonSchema& schema, std::string reason) {
    if (error)
        *error = std::move(reason);
    else
        Debug::logWarning("Could not read " + std::string(schema.typeName) +
                          " from JSON: " + reason);
    return false;
}

}  // namespace

std::string JsonRecord::writeRecord(const JsonSchema& schema, const void* record, int indent) {
    return recordToJson(schema, record, "")
        .dump(indent < 0 ? -1 : indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonRecord::readRecord(const JsonSchema& schema, void* record, std::string_view text,
                            std::string* error) {
    std::string reason;
    std::optional<Json> parsed = OrderedJson::parse(text, maxDepth, reason);
    if (!parsed) return fail(error, schema, reason);
    const Json& root = *parsed;
    // Both refusals, for unparsable text and for a root that is no object, come before the first
    // write to `record`. Past this point bad fields only cause warnings, and the result is still
    // true.
    if (!root.is_object())
        return fail(error, schema, "expected a JSON object, found " + kindOf(root));
    try {
        readFields(schema, record, root, "");
    } catch (const Json::exception& e) {
        // Not expected: every value is checked before it is read.
        return fail(error, schema, JsonError::describe(e));
    }
    return true;
}

}  // namespace engine
