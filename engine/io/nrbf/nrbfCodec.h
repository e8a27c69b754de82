// The typed mapping between C++ values and graph values. A game record declares its stream
// class name and its members in declaration order:
//
//     struct saveStationInfo {
//         static constexpr auto nrbfClassName = "saveGameSystem+saveStationInfo";
//         std::optional<std::string> chapterNumberAndName;
//         int saveNumber = 0;
//         static constexpr auto nrbfMembers() {
//             return std::tuple{nrbf::member("chapterNumberAndName",
//             &saveStationInfo::chapterNumberAndName),
//                               nrbf::member("saveNumber", &saveStationInfo::saveNumber)};
//         }
//     };
//
// and may set `nrbfLibrary` (the game library by default). Types map as the real formatter
// writes them: bool Boolean, int8_t SByte, uint8_t Byte, char16_t Char, int16_t/uint16_t,
// int32_t/uint32_t, int64_t/uint64_t, float Single, double Double, DateTime, TimeSpan, Decimal,
// std::string String, std::vector<T> the generic list (List`1 with _items, _size, _version),
// records a class. std::optional<T> of a string, list or record keeps null; without it a null
// reads as the empty value. An enumeration is an Int32, or, when an `nrbfEnumName(E)` is found
// by argument-dependent lookup, the real formatter's boxed enumeration (a class of that name
// with one Int32 member `value__`); reading accepts both forms.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/io/nrbf/nrbfReadContext.h"
#include "engine/io/nrbf/nrbfStreamMemo.h"
#include "engine/io/nrbf/nrbfStreamWriter.h"
#include "engine/io/nrbf/nrbfUtf8.h"
#include "engine/io/nrbf/nrbfWriteContext.h"

namespace engine::nrbf {

// One entry of a record's member table. Keeping the owning class and member type as template
// parameters lets the record codec pick Codec<MemberType> at compile time and reach the field with
// record.*(m.pointer).
template <class C, class M>
struct MemberDef {
    using MemberType = M;
    // Only the pointer is kept, so the text has to outlive the table; string literals, as in the
    // example above, do.
    const char* name;
    M C::*pointer;
};

// Deduces both template parameters from the member pointer, so a table entry never spells out the
// field's type. The order of the entries becomes the order of members in the stream, and reading
// is positional against it.
template <class C, class M>
constexpr MemberDef<C, M> member(const char* name, M C::*pointer) {
    return {name, pointer};
}

// Both members must be static, since they are reached without an object. The tuple's content is
// not checked here: a wrong entry shows up only when a Codec<T> function expands it.
template <class T>
concept Record = requires {
    { T::nrbfClassName } -> std::convertible_to<const char*>;
    T::nrbfMembers();
};

// The unqualified call is what enables the argument-dependent lookup. This concept and its
// negation select between the two enumeration codecs below, so exactly one of them matches a given
// enumeration.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { nrbfEnumName(e) } -> std::convertible_to<const char*>;
};

// Each specialization offers the same set of functions. write builds graph values, and read turns
// them back into C++. The direct path bypasses the graph: number walks the data first and hands
// out ids and nodes, then emit walks it again in the same order and writes bytes, finding its
// nodes through a cursor. patch makes a third walk that supplies new values for the places emit
// noted. A change to the order or the notes in one of these walks has to be made in the others
// too.
template <class T, class Enable = void>
struct Codec;  // not defined: the type has no stream form

namespace detail {

// Despite the name this tests nothing: callers check the kind first and come here only on a
// mismatch. Because it never returns, they can go on to use the value right after the call.
[[noreturn]] inline void expectPrimitive(ReadContext& context, const Value& v, PrimitiveType p) {
    context.fail("expected " + std::string(primitiveTypeName(p)) + ", found " +
                 ReadContext::describe(v, context.graph()));
}

// Shared codec of the kinds whose value stands directly in its slot. Such a value has no object
// id, so number does nothing and emit leaves the cursor where it was.
template <class T, PrimitiveType P>
struct PrimitiveCodec {
    // Found by isPrimitiveCodec(), which decides whether std::optional is allowed and which array
    // type a list of this kind declares.
    static constexpr bool isPrimitive = true;
    static constexpr PrimitiveType primitive = P;
    static TypeSpec typeSpec() { return TypeSpec::ofPrimitive(P); }
    // The form used between the brackets of a generic type name: std::int32_t gives "System.Int32,
    // " followed by the system library.
    static std::string qualifiedName() {
        return "System." + std::string(primitiveTypeName(P)) + ", " + systemLibrary;
    }
    static Value write(WriteContext&, const T& v) { return value(v); }
    static void number(StreamWriter&, const T&) {}
    // What is noted here has to match what patch supplies: noteFixed pairs with fixed(),
    // noteTextSince with text(). noteFixed comes before the bytes and noteTextSince after them,
    // since the latter needs the start and the end.
    static void emit(StreamWriter& w, const T& v, std::uint32_t&) {
        // Fixed-width kinds go straight to the stream, in the bytes primitive() writes for them.
        if constexpr (P == PrimitiveType::Char) {
            static const std::string noDecimal;
            // A char takes a varying number of bytes in UTF-8, for example one for 'a' and three
            // for U+20AC, so it is noted as text from this position on instead of as a fixed-width
            // value.
            const std::size_t start = w.encoder().size();
            w.encoder().primitive(value(v), noDecimal);
            w.noteTextSince(start);
        } else {
            // The integer type passed to primitiveBits sets the width. An int16_t of -2 has the
            // bits 0xFFFFFFFFFFFFFFFE and is cut to 0xFFFE, two bytes. The 64-bit integers,
            // Double, DateTime and TimeSpan reach the last branch and keep all eight.
            w.noteFixed();
            const std::uint64_t bits = value(v).bits();
            if constexpr (P == PrimitiveType::Boolean || P == PrimitiveType::Byte ||
                          P == PrimitiveType::SByte)
                w.encoder().primitiveBits(static_cast<std::uint8_t>(bits));
            else if constexpr (P == PrimitiveType::Int16 || P == PrimitiveType::UInt16)
                w.encoder().primitiveBits(static_cast<std::uint16_t>(bits));
            else if constexpr (P == PrimitiveType::Int32 || P == PrimitiveType::UInt32 ||
                               P == PrimitiveType::Single)
                w.encoder().primitiveBits(static_cast<std::uint32_t>(bits));
            else
                w.encoder().primitiveBits(bits);
        }
    }
    // Repeats the width choice of emit case by case. A kind moved to another width there must move
    // here as well, or the new value would not fit the bytes it replaces.
    static void patch(StreamPatcher& p, const T& v) {
        if constexpr (P == PrimitiveType::Char) {
            std::string text;
            utf8::appendCodeUnit(text, v);
            p.text(text);
        } else {
            const std::uint64_t bits = value(v).bits();
            if constexpr (P == PrimitiveType::Boolean || P == PrimitiveType::Byte ||
                          P == PrimitiveType::SByte)
                p.fixed(static_cast<std::uint8_t>(bits));
            else if constexpr (P == PrimitiveType::Int16 || P == PrimitiveType::UInt16)
                p.fixed(static_cast<std::uint16_t>(bits));
            else if constexpr (P == PrimitiveType::Int32 || P == PrimitiveType::UInt32 ||
                               P == PrimitiveType::Single)
                p.fixed(static_cast<std::uint32_t>(bits));
            else
                p.fixed(bits);
        }
    }
    // Signed integers are widened through int64_t, so the sign fills the upper bits: an int8_t of
    // -1 becomes 0xFFFFFFFFFFFFFFFF. Narrowing the bits again, in emit or in read, gives -1 back.
    // Unsigned kinds and char16_t are extended with zeros.
    static Value value(const T& v) {
        if constexpr (P == PrimitiveType::Boolean)
            return Value::ofBool(v);
        else if constexpr (P == PrimitiveType::Single)
            return Value::ofSingle(v);
        else if constexpr (P == PrimitiveType::Double)
            return Value::ofDouble(v);
        else if constexpr (P == PrimitiveType::DateTime)
            return Value::ofDateTime(v);
        else if constexpr (P == PrimitiveType::TimeSpan)
            return Value::ofTimeSpan(v);
        else if constexpr (std::is_signed_v<T>)
            return Value::primitive(P, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
        else
            return Value::primitive(P, static_cast<std::uint64_t>(v));
    }
    // The kind must match exactly; there is no widening, so an Int16 in the stream does not read
    // into an int32_t member. This exactness is also what makes the narrowing cast at the end
    // lossless for integers.
    static void read(ReadContext& context, const Value& v, T& out) {
        if (!v.isPrimitive(P)) expectPrimitive(context, v, P);
        if constexpr (P == PrimitiveType::Boolean)
            out = v.asBool();
        else if constexpr (P == PrimitiveType::Single)
            out = v.asSingle();
        else if constexpr (P == PrimitiveType::Double)
            out = v.asDouble();
        else if constexpr (P == PrimitiveType::DateTime)
            out = v.asDateTime();
        else if constexpr (P == PrimitiveType::TimeSpan)
            out = v.asTimeSpan();
        else
            out = static_cast<T>(v.bits());
    }
};

// Strings, lists and records are references; only they may be null.
template <class T>
constexpr bool isPrimitiveCodec() {
    // Testing for the member first lets codecs without the flag answer false instead of failing to
    // compile. Enumerations with a stream name are among them: they are boxed, so a list of them
    // gets a class array type.
    if constexpr (requires { Codec<T>::isPrimitive; })
        return Codec<T>::isPrimitive;
    else
        return false;
}

// Lets the list codec recognise elements that may be null, whose empty slots it gathers into runs.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// Covers the plain and the nullable string alike, because a list of either declares the same
// string array type.
template <class T>
struct IsString : std::false_type {};
template <>
struct IsString<std::string> : std::true_type {};
template <>
struct IsString<std::optional<std::string>> : std::true_type {};

}  // namespace detail

template <>
struct Codec<bool> : detail::PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<std::int8_t> : detail::PrimitiveCodec<std::int8_t, PrimitiveType::SByte> {};
template <>
struct Codec<std::uint8_t> : detail::PrimitiveCodec<std::uint8_t, PrimitiveType::Byte> {};
// Apart from Decimal, the one kind here with a varying length in the stream, which is why
// PrimitiveCodec treats it separately in emit and patch.
template <>
struct Codec<char16_t> : detail::PrimitiveCodec<char16_t, PrimitiveType::Char> {};
template <>
struct Codec<std::int16_t> : detail::PrimitiveCodec<std::int16_t, PrimitiveType::Int16> {};
template <>
struct Codec<std::uint16_t> : detail::PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16> {};
template <>
struct Codec<std::int32_t> : detail::PrimitiveCodec<std::int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<std::uint32_t> : detail::PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32> {};
template <>
struct Codec<std::int64_t> : detail::PrimitiveCodec<std::int64_t, PrimitiveType::Int64> {};
template <>
struct Codec<std::uint64_t> : detail::PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64> {};
template <>
struct Codec<float> : detail::PrimitiveCodec<float, PrimitiveType::Single> {};
template <>
struct Codec<double> : detail::PrimitiveCodec<double, PrimitiveType::Double> {};
template <>
struct Codec<DateTime> : detail::PrimitiveCodec<DateTime, PrimitiveType::DateTime> {};
template <>
struct Codec<TimeSpan> : detail::PrimitiveCodec<TimeSpan, PrimitiveType::TimeSpan> {};

// A decimal is carried as text, not as bits, so it cannot use PrimitiveCodec. In the graph the
// value is made by addDecimal and its text is fetched back through the graph that holds it.
template <>
struct Codec<Decimal> {
    static constexpr bool isPrimitive = true;
    static constexpr PrimitiveType primitive = PrimitiveType::Decimal;
    static TypeSpec typeSpec() { return TypeSpec::ofPrimitive(PrimitiveType::Decimal); }
    static std::string qualifiedName() { return std::string("System.Decimal, ") + systemLibrary; }
    static Value write(WriteContext& context, const Decimal& v) {
        return context.graph.addDecimal(v.text);
    }
    static void number(StreamWriter&, const Decimal&) {}
    static void emit(StreamWriter& w, const Decimal& v, std::uint32_t&) {
        w.encoder().decimal(v.text);
        // The start of the text is found by counting back from the end, which leaves out whatever
        // decimal() put before it. This relies on the text being the last thing decimal() writes.
        w.noteTextSince(w.encoder().size() - v.text.size());
    }
    static void patch(StreamPatcher& p, const Decimal& v) { p.text(v.text); }
    static void read(ReadContext& context, const Value& v, Decimal& out) {
        if (!v.isPrimitive(PrimitiveType::Decimal)) {
            detail::expectPrimitive(context, v, PrimitiveType::Decimal);
        }
        out.text = context.graph().decimalText(v);
    }
};

// Enumerations without a stream name: their value as an Int32.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E> && !NamedEnum<E>>> {
    // Up to four bytes the trip through Int32 keeps every value. With an unsigned 32-bit base,
    // 0xFFFFFFFF is written as -1 and the cast on reading restores it.
    static_assert(sizeof(E) <= 4, "enumerations are written as Int32");
    static constexpr bool isPrimitive = true;
    static constexpr PrimitiveType primitive = PrimitiveType::Int32;
    static TypeSpec typeSpec() { return TypeSpec::ofPrimitive(PrimitiveType::Int32); }
    static std::string qualifiedName() { return std::string("System.Int32, ") + systemLibrary; }
    static Value write(WriteContext&, const E& v) {
        return Value::ofInt32(static_cast<std::int32_t>(v));
    }
    // An unboxed enumeration is a plain Int32 in its slot and needs neither id nor node.
    static void number(StreamWriter&, const E&) {}
    static void emit(StreamWriter& w, const E& v, std::uint32_t&) {
        w.noteFixed();
        w.encoder().primitiveBits(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
    }
    static void patch(StreamPatcher& p, const E& v) {
        p.fixed(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
    }
    // Defined further down, after detail::readEnum: a qualified name must be declared before the
    // template body that calls it.
    static void read(ReadContext& context, const Value& v, E& out);
};

// Enumerations with a stream name: a boxed value record, written inline.
template <class E>
struct Codec<E, std::enable_if_t<NamedEnum<E>>> {
    // The name is asked for with E{} throughout this codec, so nrbfEnumName has to give the same
    // name for whatever value it is passed.
    static TypeSpec typeSpec() { return TypeSpec::ofClass(nrbfEnumName(E{}), gameLibrary); }
    static std::string qualifiedName() {
        return std::string(nrbfEnumName(E{})) + ", " + gameLibrary;
    }
    // Built on the first call and then shared by the graph objects and the emitted headers of this
    // enumeration.
    static const std::shared_ptr<const ClassLayout>& layout() {
        static const std::shared_ptr<const ClassLayout> value = [] {
            auto l = std::make_shared<ClassLayout>();
            l->name = nrbfEnumName(E{});
            l->library = gameLibrary;
            l->memberNames = {"value__"};
            l->memberTypes = {TypeSpec::ofPrimitive(PrimitiveType::Int32)};
            return l;
        }();
        return value;
    }
    // The id comes from allocateValueId, not from the allocateId that records and lists use.
    // number draws from the matching call of the writer, so both ways of writing number boxed
    // values alike.
    static Value write(WriteContext& context, const E& v) {
        std::int32_t id = context.graph.addClass(
            layout(), {Value::ofInt32(static_cast<std::int32_t>(v))}, context.allocateValueId());
        return Value::reference(id);
    }
    static void number(StreamWriter& w, const E&) {
        w.countElements(1);
        // The node is closed as soon as it is opened because a boxed value has nothing beneath it.
        // That is why emit can step over it with a plain cursor++.
        w.closeNode(w.openNode(w.allocateValueId()));
    }
    // Boxed values are written inline where they stand.
    static void emit(StreamWriter& w, const E& v, std::uint32_t& cursor) {
        w.encoder().classHeader(w.nodeId(cursor++), *layout());
        // Noted after the class header, directly before the number, so the note marks the four
        // bytes that patch supplies and not the header.
        w.noteFixed();
        w.encoder().primitiveBits(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
    }
    static void patch(StreamPatcher& p, const E& v) {
        p.fixed(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
    }
    static void read(ReadContext& context, const Value& v, E& out);
};

namespace detail {

// Both enumeration forms: an Int32, or a boxed value record with `value__`.
template <class E>
void readEnum(ReadContext& context, const Value& v, E& out, const char* name) {
    if (v.isPrimitive(PrimitiveType::Int32)) {
        out = static_cast<E>(v.asInt32());
        return;
    }
    if (v.isReference()) {
        // Charged before the lookup, and only for the boxed form, matching the one element that
        // number counts for a boxed value.
        context.countElements(1);
        const Object* object = context.graph().find(v.referenceId());
        // The order of the tests matters: the object must exist and hold exactly one value before
        // its first name and value are looked at. Any mismatch, a null value included, falls
        // through to the failure below.
        if (object != nullptr && object->kind == ObjectKind::Class &&
            (name == nullptr || object->className() == name) && object->values.size() == 1 &&
            object->layout->memberNames[0] == "value__" &&
            object->values[0].isPrimitive(PrimitiveType::Int32)) {
            out = static_cast<E>(object->values[0].asInt32());
            return;
        }
    }
    context.fail(std::string("expected an enumeration ") + (name ? name : "") + " (Int32), found " +
                 ReadContext::describe(v, context.graph()));
}

}  // namespace detail

template <class E>
void Codec<E, std::enable_if_t<std::is_enum_v<E> && !NamedEnum<E>>>::read(ReadContext& context,
                                                                          const Value& v, E& out) {
    detail::readEnum(context, v, out, nullptr);
}

template <class E>
void Codec<E, std::enable_if_t<NamedEnum<E>>>::read(ReadContext& context, const Value& v, E& out) {
    detail::readEnum(context, v, out, nrbfEnumName(E{}));
}

// Strings are references with ids of their own, so unlike primitives they take part in numbering
// and move the cursor. An empty string is written as a string, not as null.
template <>
struct Codec<std::string> {
    static TypeSpec typeSpec() { return TypeSpec::ofString(); }
    static std::string qualifiedName() { return std::string("System.String, ") + systemLibrary; }
    static Value write(WriteContext& context, const std::string& v) { return context.string(v); }
    static void number(StreamWriter& w, const std::string& v) {
        // The same amount that read charges for this text; keep the two in step.
        w.spend(v.size());
        w.numberString(v);
    }
    static void emit(StreamWriter& w, const std::string& v, std::uint32_t& cursor) {
        w.writeString(v, cursor);
    }
    static void patch(StreamPatcher& p, const std::string& v) { p.text(v); }
    static void read(ReadContext& context, const Value& v, std::string& out) {
        if (v.isNull()) {
            out.clear();
            return;
        }
        const std::string& text = context.object(v, ObjectKind::String, "a string").text;
        // Charged before the copy, so a text that exceeds the budget fails before memory is taken
        // for it.
        context.spend(text.size());
        out = text;
    }
};

// A string, list or record that may be null.
template <class T>
struct Codec<std::optional<T>> {
    // A primitive stands directly in its slot, where the stream has no way to say null. The test
    // goes by the codec's flag, so a boxed enumeration passes it.
    static_assert(!detail::isPrimitiveCodec<T>(), "only strings, lists and records can be null");
    static TypeSpec typeSpec() { return Codec<T>::typeSpec(); }
    static std::string qualifiedName() { return Codec<T>::qualifiedName(); }
    static Value write(WriteContext& context, const std::optional<T>& v) {
        return v ? Codec<T>::write(context, *v) : Value::null();
    }
    // An empty optional takes no id and no node. emit must then leave the cursor alone in the same
    // case, or later siblings would pick up the wrong ids.
    static void number(StreamWriter& w, const std::optional<T>& v) {
        if (v) Codec<T>::number(w, *v);
    }
    static void emit(StreamWriter& w, const std::optional<T>& v, std::uint32_t& cursor) {
        // Presence is noted as a count of 1 or 0, before the value itself. patch reports the same
        // count first, so both sequences line up even where the value is absent.
        w.noteCount(v ? 1 : 0);
        if (v)
            Codec<T>::emit(w, *v, cursor);
        else
            w.encoder().objectNull();
    }
    static void patch(StreamPatcher& p, const std::optional<T>& v) {
        p.count(v ? 1 : 0);
        if (v) Codec<T>::patch(p, *v);
    }
    static void read(ReadContext& context, const Value& v, std::optional<T>& out) {
        // Has to come before the inner codec: those of strings and lists turn null into an empty
        // value, and the difference would be lost.
        if (v.isNull()) {
            out.reset();
            return;
        }
        // emplace() makes a default-constructed T and hands it on to be filled in place, so
        // nothing is copied afterwards.
        Codec<T>::read(context, v, out.emplace());
    }
};

// A record is an object of its own: its slot holds a reference, and its members are written in a
// separate step. The functions below expand the tuple from nrbfMembers() with comma folds, which
// run strictly left to right; ids, nodes and noted places depend on that order.
template <Record T>
struct Codec<T> {
    static const char* library() {
        if constexpr (requires { T::nrbfLibrary; })
            return T::nrbfLibrary;
        else
            return gameLibrary;
    }
    static TypeSpec typeSpec() { return TypeSpec::ofClass(T::nrbfClassName, library()); }
    static std::string qualifiedName() { return std::string(T::nrbfClassName) + ", " + library(); }
    // Names and types come from the same tuple, so index i means the same member in both and in
    // the object's values. Member types are described by name only, without asking for their
    // layout, so a record holding a list of its own type does not recurse here.
    static const std::shared_ptr<const ClassLayout>& layout() {
        static const std::shared_ptr<const ClassLayout> value = [] {
            auto l = std::make_shared<ClassLayout>();
            l->name = T::nrbfClassName;
            l->library = library();
            std::apply(
                [&](const auto&... m) {
                    (l->memberNames.push_back(m.name), ...);
                    (l->memberTypes.push_back(
                         Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::typeSpec()),
                     ...);
                },
                T::nrbfMembers());
            return l;
        }();
        return value;
    }
    static Value write(WriteContext& context, const T& record) {
        // Taken before the members are written, so a parent has a lower id than the records and
        // lists beneath it. addClass has to wait until the values exist, which is why the id is
        // passed in at the end.
        std::int32_t id = context.allocateId();
        std::vector<Value> values;
        values.reserve(std::tuple_size_v<decltype(T::nrbfMembers())>);
        std::apply(
            [&](const auto&... m) {
                (values.push_back(
                     Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::write(
                         context, record.*(m.pointer))),
                 ...);
            },
            T::nrbfMembers());
        context.graph.addClass(layout(), std::move(values), id);
        return Value::reference(id);
    }
    static void number(StreamWriter& w, const T& record) {
        w.countElements(std::tuple_size_v<decltype(T::nrbfMembers())>);
        // The id is drawn before those of the members, as in write. The node stays open while they
        // are numbered, so closing it marks where its subtree ends.
        const std::uint32_t node = w.openNode(w.allocateId());
        std::apply(
            [&](const auto&... m) {
                (Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::number(
                     w, record.*(m.pointer)),
                 ...);
            },
            T::nrbfMembers());
        w.closeNode(node);
    }
    // In a slot: a reference, the record itself written later.
    static void emit(StreamWriter& w, const T& record, std::uint32_t& cursor) {
        const std::uint32_t node = cursor;
        // Moves the cursor past everything beneath this record to its next sibling. If the record
        // is node 1 and its children are nodes 2 and 3, the cursor goes from 1 to 4, while the
        // queued writeRecord starts from node 1.
        cursor = w.skip(node);
        w.encoder().memberReference(w.nodeId(node));
        // Queued, not written here, because the parent's member values must stay contiguous. Only
        // the address is kept: the record must neither move nor change until the queue has run.
        w.enqueue(&record, &writeRecord, node);
    }
    // Queues in the same places as emit does, so the new values arrive in the order in which the
    // old ones were noted. No node is passed on, as ids are not patched.
    static void patch(StreamPatcher& p, const T& record) { p.enqueue(&record, &patchRecord); }
    static void patchRecord(StreamPatcher& p, const void* value) {
        const T& record = *static_cast<const T*>(value);
        std::apply(
            [&](const auto&... m) {
                (Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::patch(
                     p, record.*(m.pointer)),
                 ...);
            },
            T::nrbfMembers());
    }
    static void writeRecord(StreamWriter& w, const void* value, std::uint32_t node) {
        // The type was erased for the queue. The cast holds because this function is only ever
        // queued together with the address of a T.
        const T& record = *static_cast<const T*>(value);
        w.encoder().classHeader(w.nodeId(node), *layout());
        // Numbering goes depth first, so the first child's node directly follows the record's own.
        // Each member's emit then moves the cursor on for the next one.
        std::uint32_t cursor = node + 1;
        std::apply(
            [&](const auto&... m) {
                (Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::emit(
                     w, record.*(m.pointer), cursor),
                 ...);
            },
            T::nrbfMembers());
    }
    static void read(ReadContext& context, const Value& v, T& out) {
        const Object& object = context.object(v, ObjectKind::Class, T::nrbfClassName);
        const auto& expected = layout();
        // Values are taken by position below, so the names have to be compared with the expected
        // order before the first one is read.
        context.checkLayout(object, &expected, expected->name, library(), expected->memberNames);
        // Lives until the function returns and so spans the reads of all nested members.
        ObjectScope scope(context, object);
        context.countElements(std::tuple_size_v<decltype(T::nrbfMembers())>);
        std::size_t i = 0;
        std::apply(
            [&](const auto&... m) {
                ((context.enterMember(m.name),
                  Codec<typename std::remove_cvref_t<decltype(m)>::MemberType>::read(
                      context, object.values[i++], out.*(m.pointer)),
                  context.leave()),
                 ...);
            },
            T::nrbfMembers());
    }
};

// The generic list: a system class with `_items` (an array whose length is the capacity),
// `_size` (the entries in use) and `_version`.
template <class T>
struct Codec<std::vector<T>> {
    using Element = Codec<T>;
    // The element's qualified name stands inside the double brackets, so nesting works by itself:
    // a list of lists of Int32 contains the complete inner list name and its library.
    static std::string listName() {
        return "System.Collections.Generic.List`1[[" + Element::qualifiedName() + "]]";
    }
    static TypeSpec typeSpec() { return TypeSpec::ofSystemClass(listName()); }
    static std::string qualifiedName() { return listName() + ", " + systemLibrary; }
    // The declared type of `_items`, and of the array's elements.
    static TypeSpec itemsSpec() {
        if constexpr (detail::isPrimitiveCodec<T>()) {
            return TypeSpec::ofPrimitiveArray(Element::primitive);
        } else if constexpr (detail::IsString<T>::value) {
            // Strings have an array type of their own, so no class name is needed.
            return TypeSpec::ofStringArray();
        } else {
            TypeSpec spec = Element::typeSpec();
            // The element's class name becomes that of its array: for the record in the example
            // above, "saveGameSystem+saveStationInfo[]".
            spec.className += "[]";
            return spec;
        }
    }
    static const std::shared_ptr<const ClassLayout>& layout() {
        static const std::shared_ptr<const ClassLayout> value = [] {
            auto l = std::make_shared<ClassLayout>();
            l->name = listName();
            l->system = true;
            l->memberNames = {"_items", "_size", "_version"};
            l->memberTypes = {itemsSpec(), TypeSpec::ofPrimitive(PrimitiveType::Int32),
                              TypeSpec::ofPrimitive(PrimitiveType::Int32)};
            return l;
        }();
        return value;
    }
    static Value write(WriteContext& context, const std::vector<T>& list) {
        std::int32_t id = context.allocateId();
        // Must directly follow the list's own id, before the elements take theirs. The direct
        // writer does not store the array's id but computes it as the list's id plus one.
        std::int32_t itemsId = context.allocateId();
        std::vector<Value> elements;
        elements.reserve(list.size());
        for (const auto& item : list) elements.push_back(Element::write(context, item));
        ArrayInfo info;
        info.lengths = {static_cast<std::int32_t>(list.size())};
        info.element = Element::typeSpec();
        context.graph.addArray(std::move(info), std::move(elements), itemsId);
        auto size = static_cast<std::int32_t>(list.size());
        // Capacity, _size and _version all come from the entry count: three entries give an array
        // of length 3 and the numbers 3 and 3. An empty list still gets an array, of length 0.
        context.graph.addClass(
            layout(), {Value::reference(itemsId), Value::ofInt32(size), Value::ofInt32(size)}, id);
        return Value::reference(id);
    }
    static void number(StreamWriter& w, const std::vector<T>& list) {
        // Three members plus the entries, and below it their storage: the same sums read charges.
        // Keep both sides equal.
        w.countElements(3 + list.size());
        w.spend(list.size() * sizeof(T));
        const std::uint32_t node = w.openNode(w.allocateId());
        // The array has an id but no node, so the elements' nodes start right after the list's.
        w.allocateId();  // the items array
        for (const auto& item : list) Element::number(w, item);
        w.closeNode(node);
    }
    // In a slot: a reference, the list itself written later.
    static void emit(StreamWriter& w, const std::vector<T>& list, std::uint32_t& cursor) {
        const std::uint32_t node = cursor;
        cursor = w.skip(node);
        w.encoder().memberReference(w.nodeId(node));
        w.enqueue(&list, &writeList, node);
    }
    static void patch(StreamPatcher& p, const std::vector<T>& list) {
        p.enqueue(&list, &patchList);
    }
    static void patchList(StreamPatcher& p, const void* value) {
        const auto& list = *static_cast<const std::vector<T>*>(value);
        // Matches the noteCount at the start of writeList. _size and _version are not reported
        // separately, because writeList does not note them either.
        p.count(list.size());
        // A second step in the queue, as in writeList. Patching the items right here would put
        // them ahead of things queued earlier, out of step with the order in which they were
        // noted.
        p.enqueue(&list, &patchItems);
    }
    static void patchItems(StreamPatcher& p, const void* value) {
        const auto& list = *static_cast<const std::vector<T>*>(value);
        // std::vector<bool> packs its entries and has no bool objects to refer to, so they are
        // taken by value. Other types must be walked by reference, because records and lists put
        // the address of the item in the queue.
        if constexpr (std::is_same_v<T, bool>) {
            for (bool item : list) Element::patch(p, item);
        } else {
            for (const T& item : list) Element::patch(p, item);
        }
    }
    static void writeList(StreamWriter& w, const void* value, std::uint32_t node) {
        const auto& list = *static_cast<const std::vector<T>*>(value);
        const std::int32_t id = w.nodeId(node);
        const auto size = static_cast<std::int32_t>(list.size());
        w.noteCount(list.size());
        w.encoder().classHeader(id, *layout());
        w.encoder().memberReference(id + 1);
        // Only queued at this point, so the two numbers below still land inside the list's class
        // record, right after the reference to the array.
        w.enqueue(&list, &writeItems, node);
        w.encoder().primitiveBits(static_cast<std::uint32_t>(size));
        w.encoder().primitiveBits(static_cast<std::uint32_t>(size));
    }
    static void writeItems(StreamWriter& w, const void* value, std::uint32_t node) {
        static const TypeSpec element = Element::typeSpec();
        const auto& list = *static_cast<const std::vector<T>*>(value);
        const std::int32_t length = static_cast<std::int32_t>(list.size());
        w.encoder().arrayHeader(w.nodeId(node) + 1, BinaryArrayType::Single,
                                std::span<const std::int32_t>(&length, 1), {}, element);
        // Slots without a node, such as primitives and nulls, leave this where it is.
        std::uint32_t cursor = node + 1;
        if constexpr (std::is_same_v<T, bool>) {
            for (bool item : list) Element::emit(w, item, cursor);
        } else if constexpr (detail::IsOptional<T>::value) {
            // Runs of null slots are written as one record.
            for (std::size_t i = 0; i < list.size();) {
                // For the slots a, null, null, null, b this writes a, one run of 3, then b. Null
                // slots were given no nodes, so b finds the cursor just past a.
                if (list[i]) {
                    Element::emit(w, list[i++], cursor);
                    continue;
                }
                std::size_t run = 1;
                while (i + run < list.size() && !list[i + run]) ++run;
                for (std::size_t k = 0; k < run; ++k) w.noteCount(0);  // as the items' emit notes
                w.encoder().nullRun(run);
                i += run;
            }
        } else if constexpr (Record<T>) {
            // The root list's items own what is written under them (node 0 is the root's).
            if (node != 0) {
                for (const T& item : list) Element::emit(w, item, cursor);
                return;
            }
            // Items are numbered from 1, so three items get the owners 1, 2 and 3, and 0 is set
            // again afterwards. The owner must be set before emit, which is where the item is put
            // in the queue.
            std::uint32_t owner = 0;
            for (const T& item : list) {
                w.setOwner(++owner);
                Element::emit(w, item, cursor);
            }
            w.setOwner(0);
        } else {
            for (const T& item : list) Element::emit(w, item, cursor);
        }
    }
    static void read(ReadContext& context, const Value& v, std::vector<T>& out) {
        // Cleared up front, so a null list, or one without an array, ends as empty whatever the
        // vector held before.
        out.clear();
        if (v.isNull()) return;
        const auto& expected = layout();
        const Object& object = context.object(v, ObjectKind::Class, "a list");
        // No library is passed, since the list is a system class. After this check the members are
        // known by position: 0 is _items, 1 is _size. _version is not used.
        context.checkLayout(object, &expected, expected->name, nullptr, expected->memberNames);
        ObjectScope scope(context, object);
        const Value& sizeValue = object.values[1];
        // _size is read ahead of _items because the checks on the array depend on it.
        context.enterMember("_size");
        if (!sizeValue.isPrimitive(PrimitiveType::Int32)) {
            detail::expectPrimitive(context, sizeValue, PrimitiveType::Int32);
        }
        std::int32_t size = sizeValue.asInt32();
        if (size < 0) context.fail("list size " + std::to_string(size) + " is negative");
        context.leave();
        context.enterMember("_items");
        // A list without an array is accepted only when it claims no entries. The early return
        // needs its own leave() to keep the path balanced.
        if (object.values[0].isNull()) {
            if (size != 0)
                context.fail("list of " + std::to_string(size) + " entries has no items");
            context.leave();
            return;
        }
        const Object& items = context.object(object.values[0], ObjectKind::Array, "an array");
        if (items.array->lengths.size() != 1 || !items.array->lowerBounds.empty() ||
            items.array->shape != BinaryArrayType::Single) {
            context.fail("the items of a list must be a single-dimension array");
        }
        // _size may be smaller than the array but not larger: 2 entries in an array of 4 are fine,
        // 5 entries are not. size is known not to be negative here, so the cast keeps its value.
        if (items.values.size() < static_cast<std::size_t>(size)) {
            context.fail("list size " + std::to_string(size) + " exceeds its capacity " +
                         std::to_string(items.values.size()));
        }
        ObjectScope itemsScope(context, items);
        // Both charges come before the resize, so a size over the limits fails before the vector
        // grows.
        context.countElements(3 + static_cast<std::size_t>(size));
        context.spend(static_cast<std::size_t>(size) * sizeof(T));
        // Only the first `_size` slots are entries; the rest is unused capacity.
        out.resize(static_cast<std::size_t>(size));
        // Each slot is checked by the element's own read, so a wrong kind fails with its index in
        // the path. With _size 2 and an array of 4, slots 2 and 3 are never looked at.
        for (std::size_t i = 0; i < out.size(); ++i) {
            context.enterIndex(i);
            if constexpr (std::is_same_v<T, bool>) {
                // out[i] is a proxy object here and cannot bind to the bool& that read fills,
                // hence the local variable.
                bool item = false;
                Element::read(context, items.values[i], item);
                out[i] = item;
            } else {
                Element::read(context, items.values[i], out[i]);
            }
            context.leave();
        }
        context.leave();
    }
};

}  // namespace engine::nrbf
