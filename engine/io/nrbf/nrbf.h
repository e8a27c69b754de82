// Entry points of the typed mapping: a value (a list of records, a record) to stream bytes and
// back. See nrbfCodec.h for how records declare their stream form, nrbfReader.h for the
// strictness rules.
#pragma once

#include <cstdint>
#include <new>
#include <optional>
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

template <class T>
struct IsRecordList : std::false_type {};
template <Record R>
struct IsRecordList<std::vector<R>> : std::true_type {};

// The straight write of a record or list; with `leaves` set it lists them for a StreamMemo (and
// with `owners` the owner of each).
template <class T>
Result<std::vector<std::uint8_t>> writeStream(const T& root, const WriteOptions& options,
                                              std::vector<StreamLeaf>* leaves, bool& replaced,
                                              std::vector<std::uint32_t>* owners = nullptr) {
    try {
        StreamWriter writer(options);
        Codec<T>::number(writer, root);
        writer.begin();
        writer.listLeavesInto(leaves, owners);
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

// Writes `root`'s fixed-width values into the kept stream of a value of `T`; false when its
// shape differs. A list of records kept by item is walked item by item, and with `changed` only
// those items are walked.
template <class T>
bool patchKept(const T& root, StreamMemo& memo,
               const std::optional<std::span<const std::size_t>>& changed) {
    StreamPatcher patcher(memo);
    if constexpr (IsRecordList<T>::value) {
        if (memo.byItem()) {
            using Item = Codec<typename T::value_type>;
            // The list's own leaf is its length, which the item count of the memo gives.
            if (root.size() != memo.items()) return false;
            const std::vector<std::uint32_t>& at = memo.itemLeaves;
            const auto walk = [&](std::size_t i) {
                return i < root.size() &&
                       patcher.walk(&root[i], &Item::patchRecord, at[i + 1], at[i + 2]);
            };
            if (changed) {
                for (const std::size_t i : *changed)
                    if (!walk(i)) return false;
                return true;
            }
            for (std::size_t i = 0; i < root.size(); ++i)
                if (!walk(i)) return false;
            return true;
        }
    }
    if constexpr (Record<T>)
        Codec<T>::patchRecord(patcher, &root);
    else
        Codec<T>::patchList(patcher, &root);
    return patcher.finish();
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

// The stream of `root` in `memo.bytes`, by way of the memo: when it holds the stream of an
// earlier `T` of the same shape (see nrbfStreamMemo.h), only the fixed-width values are rewritten
// in it; otherwise the stream is written whole and kept for the next call. The result views
// `memo.bytes` and holds until the memo's next use. `memo` is left empty after an error; after a
// stream whose text was replaced it holds the bytes only, to be written whole the next time.
//
// For a list of records, `changedItems` names the items that may differ from the list the kept
// stream was last written or patched from; the caller vouches for the others, and only the named
// ones are walked (a save that changed one slot of a file walks that slot alone). Without it
// every item is walked and checked.
template <class T>
Result<std::span<const std::uint8_t>> writeInto(
    StreamMemo& memo, const T& root, const WriteOptions& options,
    std::optional<std::span<const std::size_t>> changedItems = std::nullopt) {
    static_assert(Record<T> || detail::IsList<T>::value, "a memo keeps a record's or a list's");
    if (memo.holds<T>(options) && detail::patchKept(root, memo, changedItems)) {
        if (options.readsBackExactly) *options.readsBackExactly = true;
        memo.setPatchedLast(true);
        return std::span<const std::uint8_t>(memo.bytes);
    }
    memo.clear();
    memo.setPatchedLast(false);
    bool replaced = false;
    std::vector<std::uint32_t> owners;
    constexpr bool byItem = detail::IsRecordList<T>::value;
    auto bytes =
        detail::writeStream(root, options, &memo.leaves, replaced, byItem ? &owners : nullptr);
    if (!bytes) {
        memo.clear();
        return bytes.error();
    }
    std::vector<std::uint8_t> stream = std::move(bytes.value());
    // A stream whose text was replaced is not kept: its bytes no longer show the texts compared.
    if (replaced) {
        memo.clear();
        memo.bytes = std::move(stream);
        return std::span<const std::uint8_t>(memo.bytes);
    }
    if constexpr (byItem) memo.groupByItem(owners, root.size());
    memo.bytes = std::move(stream);
    memo.keep<T>(options);
    return std::span<const std::uint8_t>(memo.bytes);
}

// The same bytes as `write(root, options)`, by way of `memo` as `writeInto` above.
template <class T>
Result<std::vector<std::uint8_t>> write(const T& root, const WriteOptions& options,
                                        StreamMemo& memo) {
    auto bytes = writeInto(memo, root, options);
    if (!bytes) return bytes.error();
    std::vector<std::uint8_t> copy(bytes.value().begin(), bytes.value().end());
    if (memo.empty()) memo.clear();  // a stream not kept is not held either
    return copy;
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
