// Entry points of the typed mapping: a value (a list of records, a record) to stream bytes and
// back. See nrbfCodec.h for how records declare their stream form, nrbfReader.h for the
// strictness rules.
#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "engine/io/nrbf/nrbfFormatError.h"
#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"

namespace engine::nrbf {

// The graph the real formatter would write for `root`.
template <class T>
Graph toGraph(const T& root, const WriteOptions& options = {}) {
    WriteContext context(options);
    Value value = Codec<T>::write(context, root);
    context.graph.rootId = value.referenceId();
    return std::move(context.graph);
}

namespace detail {

// The straight write of a record or list; with `leaves` set it lists them for a StreamMemo.
template <class T>
Result<std::vector<std::uint8_t>> writeStream(const T& root, const WriteOptions& options,
                                              std::vector<StreamLeaf>* leaves, bool& replaced) {
    try {
        StreamWriter writer(options);
        Codec<T>::number(writer, root);
        writer.begin();
        writer.listLeavesInto(leaves);
        if constexpr (Record<T>)
            Codec<T>::writeRecord(writer, &root, 0);
        else
            Codec<T>::writeList(writer, &root, 0);
        auto bytes = writer.finish();
        replaced = writer.replacedText();
        if (options.readsBackExactly) *options.readsBackExactly = !replaced;
        return bytes;
    } catch (const FormatError& e) {
        return e.toError();
    }
}

}  // namespace detail

// The stream of `root`, byte for byte what Writer::write(toGraph(root)) gives, written
// straight from the values in time and memory linear in its size. Roots other than a record or
// a list go through the graph.
template <class T>
Result<std::vector<std::uint8_t>> write(const T& root, const WriteOptions& options = {}) {
    if constexpr (Record<T> || detail::IsList<T>::value) {
        bool replaced = false;
        return detail::writeStream(root, options, nullptr, replaced);
    } else {
        return Writer::write(toGraph(root, options));
    }
}

// The same bytes, by way of `memo`: when it holds the stream of an earlier `T` of the same shape
// (see nrbfStreamMemo.h), only the fixed-width values are rewritten in it; otherwise the stream
// is written whole and kept in `memo` for the next call. `memo` is left empty after an error.
template <class T>
Result<std::vector<std::uint8_t>> write(const T& root, const WriteOptions& options,
                                        StreamMemo& memo) {
    static_assert(Record<T> || detail::IsList<T>::value, "a memo keeps a record's or a list's");
    if (memo.holds<T>(options)) {
        StreamPatcher patcher(memo);
        if constexpr (Record<T>)
            Codec<T>::patchRecord(patcher, &root);
        else
            Codec<T>::patchList(patcher, &root);
        if (patcher.finish()) {
            if (options.readsBackExactly) *options.readsBackExactly = true;
            memo.setPatchedLast(true);
            return memo.bytes;
        }
    }
    memo.clear();
    memo.setPatchedLast(false);
    bool replaced = false;
    auto bytes = detail::writeStream(root, options, &memo.leaves, replaced);
    // A stream whose text was replaced is not kept: its bytes no longer show the texts compared.
    if (!bytes || replaced) {
        memo.clear();
        return bytes;
    }
    memo.bytes = bytes.value();
    memo.keep<T>(options);
    return bytes;
}

// Maps a graph onto `T`; a class name, member list or value type that differs from the
// declaration is an Error, and so are values over `options.maxValueBytes`.
template <class T>
Result<T> fromGraph(const Graph& graph, const ReadOptions& options = {}) {
    try {
        ReadContext context(graph, options.maxValueBytes, options.maxElements);
        T out{};
        const Object* root = graph.root();
        if (root == nullptr) return Error{Error::noOffset, "the graph has no root object"};
        Codec<T>::read(context, Value::reference(root->id), out);
        return out;
    } catch (const FormatError& e) {
        return e.toError();
    } catch (const std::bad_alloc&) {
        return Error{Error::noOffset, "the values do not fit in memory"};
    }
}

template <class T>
Result<T> read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {}) {
    Result<Graph> graph = Reader::read(bytes, options);
    if (!graph) return graph.error();
    return fromGraph<T>(graph.value(), options);
}

}  // namespace engine::nrbf
