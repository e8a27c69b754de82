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
    void setPatchedLast(bool patched) { patched_ = patched; }
    void clear() {
        type_ = nullptr;
        bytes.clear();
        leaves.clear();
    }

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
};

// Walks a new value over a kept stream, in the writer's order.
class StreamPatcher {
  public:
    using PatchFn = void (*)(StreamPatcher&, const void* value);

    explicit StreamPatcher(StreamMemo& memo) : memo_(memo) {}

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
        return ok_ && next_ == memo_.leaves.size();
    }

  private:
    struct Pending {
        const void* value;
        PatchFn patch;
    };
    const StreamLeaf* next(StreamLeaf::Kind kind) {
        if (!ok_ || next_ >= memo_.leaves.size() || memo_.leaves[next_].kind != kind) {
            ok_ = false;
            return nullptr;
        }
        return &memo_.leaves[next_++];
    }

    StreamMemo& memo_;
    std::vector<Pending> queue_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

}  // namespace engine::nrbf
