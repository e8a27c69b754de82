// Field tables that let plain structs be written to and read from JSON by field name, without
// pulling the JSON library into game headers. A record lists its fields once, in the order they
// are written:
//
//     struct savedButtons {
//         std::vector<float> saveButtonsPosX;
//         std::vector<float> saveButtonsPosY;
//         ENGINE_JSON_RECORD(savedButtons, saveButtonsPosX, saveButtonsPosY)
//     };
//
// Field types: bool, int, float, double, std::string, std::vector of those, another record and
// std::vector of records. JsonRecord (engine/io/jsonRecord.h) does the reading and writing.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

enum class JsonKind { Bool, Int, Float, Double, String, Record, List };

struct JsonSchema;

// How to reach one value (a field, or the elements of a list field).
struct JsonType {
    JsonKind kind = JsonKind::Int;
    const JsonSchema* (*record)() = nullptr;  // Record, or List of records
    // List only: the element's type and access to the vector.
    const JsonType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t n) = nullptr;
    void* (*at)(void* list, std::size_t i) = nullptr;
};

struct JsonField {
    const char* name;
    const JsonType* type;
    void* (*member)(void* record);
};

struct JsonSchema {
    const char* typeName;
    std::vector<JsonField> fields;
};

namespace jsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
constexpr JsonKind scalarKind() {
    if constexpr (std::is_same_v<T, bool>)
        return JsonKind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return JsonKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return JsonKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return JsonKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return JsonKind::String;
    else
        return JsonKind::Record;
}

template <class T>
const JsonType* typeOf() {
    if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        // vector<bool> has no addressable elements.
        static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a list of flags");
        static const JsonType type{
            JsonKind::List,
            nullptr,
            typeOf<E>(),
            [](const void* l) { return static_cast<const T*>(l)->size(); },
            [](void* l, std::size_t n) { static_cast<T*>(l)->resize(n); },
            [](void* l, std::size_t i) -> void* { return &(*static_cast<T*>(l))[i]; }};
        return &type;
    } else if constexpr (scalarKind<T>() == JsonKind::Record) {
        static_assert(
            requires { T::jsonSchema(); },
            "a record field's type needs ENGINE_JSON_RECORD (or is not supported)");
        static const JsonType type{JsonKind::Record, [] { return &T::jsonSchema(); }};
        return &type;
    } else {
        static const JsonType type{scalarKind<T>()};
        return &type;
    }
}

template <class T>
struct MemberTraits;
template <class C, class M>
struct MemberTraits<M C::*> {
    using Class = C;
    using Type = M;
};

template <auto Member>
JsonField field(const char* name) {
    using Traits = MemberTraits<decltype(Member)>;
    return JsonField{name, typeOf<typename Traits::Type>(), [](void* record) -> void* {
                         return &(static_cast<typename Traits::Class*>(record)->*Member);
                     }};
}

}  // namespace jsonDetail

}  // namespace engine

// Declares `static const engine::JsonSchema& jsonSchema()` listing the given fields in order.
#define ENGINE_JSON_RECORD(Type, ...)                                               \
    static const ::engine::JsonSchema& jsonSchema() {                               \
        static const ::engine::JsonSchema schema{                                   \
            #Type, {ENGINE_JSON_FOR_EACH_(ENGINE_JSON_FIELD_, Type, __VA_ARGS__)}}; \
        return schema;                                                              \
    }

#define ENGINE_JSON_FIELD_(Type, name) ::engine::jsonDetail::field<&Type::name>(#name),

// Applies macro(fixed, x) to each further argument (up to 256), by rescanning.
#define ENGINE_JSON_PARENS_ ()
#define ENGINE_JSON_EXPAND_(...) \
    ENGINE_JSON_EXPAND3_(        \
        ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3_(...) \
    ENGINE_JSON_EXPAND2_(         \
        ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2_(...) \
    ENGINE_JSON_EXPAND1_(         \
        ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1_(...) \
    ENGINE_JSON_EXPAND0_(         \
        ENGINE_JSON_EXPAND0_(ENGINE_JSON_EXPAND0_(ENGINE_JSON_EXPAND0_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND0_(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH_(macro, fixed, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND_(ENGINE_JSON_FOR_EACH_STEP_(macro, fixed, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP_(macro, fixed, first, ...) \
    macro(fixed, first)                                      \
        __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN_ ENGINE_JSON_PARENS_(macro, fixed, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN_() ENGINE_JSON_FOR_EACH_STEP_
