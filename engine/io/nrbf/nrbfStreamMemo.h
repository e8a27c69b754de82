// A typed write's stream kept with where its values went, so that the next write of a value of
// the same shape rewrites only the fixed-width values (numbers, flags, enumerations, dates) in
// the kept stream instead of encoding everything again. A save rewrites whole files of which it
// changed one slot: the other slots' records cost a copy, not an encode.
//
// The shape is what the layout of the bytes depends on besides those values: the lengths of the
// lists, which strings, lists and records are null, and the text of every string (equal texts
// share one string object, so texts decide the ids and references). While the write walks the
// value it lists its leaves in the order it writes them: for each fixed-width value where its
// bytes are, for each text where its bytes are, for each list its length, for each nullable
// value whether it is there. The patch walks the new value in the same order (the same queue of
// records and lists still to write), checks every text, length and presence against the list
// and writes the fixed-width values in place. Any difference ends the patch, and the stream is
// written whole (and kept again), so the bytes are always those of a full write.
//
// For a list of records the leaves are kept by item: the list's own first, then each item's
// subtree in writing order. The writer writes breadth first, so an item's records are spread
// over the stream, but the order of its own leaves is the order of a walk that starts at the
// item: each item can be patched alone. A caller that changed only some items of the list the
// stream was last written from patches only those (see `nrbf::writeInto`).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/byteOrder.h"
#include "engine/io/nrbf/nrbfWriteContext.h"

namespace engine::nrbf {

struct StreamLeaf {
    enum class Kind : std::uint8_t { fixed, text, count };
    std::uint32_t offset = 0;  // fixed, text: where the bytes are in the stream
    std::uint32_t size = 0;    // text: its bytes; count: the length or presence
    Kind kind = Kind::fixed;
};

class StreamMemo {
  public:
    bool empty() const { return type_ == nullptr; }
    // Whether the last write through the memo patched the kept stream (else it wrote it whole).
    bool patchedLast() const { return patched_; }
    void setPatchedLast(bool patched) {
        patched_ = patched;
        ++version_;
    }
    // Changes whenever the kept stream may have: a caller that remembers which value the stream
    // was written from compares it to know whether that still holds.
    std::uint64_t version() const { return version_; }
    void clear() {
        type_ = nullptr;
        bytes.clear();
        leaves.clear();
        itemLeaves.clear();
        ++version_;
    }
    // Whether the leaves are kept by item (a list of records), and how many items it holds.
    bool byItem() const { return !itemLeaves.empty(); }
    std::size_t items() const { return itemLeaves.empty() ? 0 : itemLeaves.size() - 2; }

    // Whether the kept stream was written for a `T` with the same options.
    template <class T>
    bool holds(const WriteOptions& options) const {
        return type_ == typeTag<T>() && shareStrings_ == options.shareStrings &&
               maxElements_ == options.maxElements && maxValueBytes_ == options.maxValueBytes;
    }
    template <class T>
    void keep(const WriteOptions& options) {
        type_ = typeTag<T>();
        shareStrings_ = options.shareStrings;
        maxElements_ = options.maxElements;
        maxValueBytes_ = options.maxValueBytes;
    }

    std::vector<std::uint8_t> bytes;
    std::vector<StreamLeaf> leaves;
    // By item: the list's own leaves are [itemLeaves[0], itemLeaves[1]), item i's
    // [itemLeaves[i + 1], itemLeaves[i + 2]). Empty when the leaves are in writing order.
    std::vector<std::uint32_t> itemLeaves;

    // Puts the leaves, listed in writing order with the owner of each (0 for the list's own,
    // i + 1 for item i's), in item order.
    void groupByItem(const std::vector<std::uint32_t>& owners, std::size_t items) {
        itemLeaves.assign(items + 2, 0);
        for (const std::uint32_t owner : owners) ++itemLeaves[owner + 1];
        for (std::size_t i = 1; i < itemLeaves.size(); ++i) itemLeaves[i] += itemLeaves[i - 1];
        std::vector<std::uint32_t> next(itemLeaves.begin(), itemLeaves.end() - 1);
        std::vector<StreamLeaf> grouped(leaves.size());
        for (std::size_t k = 0; k < leaves.size(); ++k) grouped[next[owners[k]]++] = leaves[k];
        leaves.swap(grouped);
    }

  private:
    template <class T>
    static const void* typeTag() {
        static const char tag = 0;
        return &tag;
    }

    const void* type_ = nullptr;
    bool shareStrings_ = true;
    std::size_t maxElements_ = 0;
    std::size_t maxValueBytes_ = 0;
    bool patched_ = false;
    std::uint64_t version_ = 0;
};

// Walks a new value over a kept stream, in the writer's order.
class StreamPatcher {
  public:
    using PatchFn = void (*)(StreamPatcher&, const void* value);

    explicit StreamPatcher(StreamMemo& memo) : memo_(memo), end_(memo.leaves.size()) {}

    template <class U>
    void fixed(U bits) {
        const StreamLeaf* leaf = next(StreamLeaf::Kind::fixed);
        if (leaf && leaf->offset + sizeof(U) <= memo_.bytes.size())
            byteOrder::storeLittle(bits, memo_.bytes.data() + leaf->offset);
        else
            ok_ = false;
    }
    void text(std::string_view text) {
        const StreamLeaf* leaf = next(StreamLeaf::Kind::text);
        ok_ = ok_ && leaf && leaf->size == text.size() &&
              leaf->offset + text.size() <= memo_.bytes.size() &&
              (text.empty() ||
               std::memcmp(memo_.bytes.data() + leaf->offset, text.data(), text.size()) == 0);
    }
    void count(std::size_t n) {
        const StreamLeaf* leaf = next(StreamLeaf::Kind::count);
        ok_ = ok_ && leaf && leaf->size == n;
    }
    void enqueue(const void* value, PatchFn patch) {
        if (ok_) queue_.push_back({value, patch});
    }
    // Runs the queue; true when the whole value matched the kept shape (every leaf used).
    bool finish() {
        for (std::size_t i = 0; ok_ && i < queue_.size(); ++i)
            queue_[i].patch(*this, queue_[i].value);
        return ok_ && next_ == end_;
    }
    // Walks one value (an item of a list kept by item) over the leaves [begin, end) alone; true
    // when it used exactly those. The patcher can walk the next item afterwards.
    bool walk(const void* value, PatchFn patch, std::size_t begin, std::size_t end) {
        queue_.clear();
        next_ = begin;
        end_ = end;
        ok_ = true;
        queue_.push_back({value, patch});
        return finish();
    }

  private:
    struct Pending {
        const void* value;
        PatchFn patch;
    };
    const StreamLeaf* next(StreamLeaf::Kind kind) {
        if (!ok_ || next_ >= end_ || memo_.leaves[next_].kind != kind) {
            ok_ = false;
            return nullptr;
        }
        return &memo_.leaves[next_++];
    }

    StreamMemo& memo_;
    std::vector<Pending> queue_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ok_ = true;
};

}  // namespace engine::nrbf
