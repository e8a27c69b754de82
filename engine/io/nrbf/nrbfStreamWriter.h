// State of one typed write straight to bytes, with no graph in between. It takes two passes
// over the values:
//  1. numbering: ids are handed out depth-first, exactly as the graph mapping hands them out
//     (a record or list before its members, a list's items right after it, strings when first
//     met), into a flat table of nodes, one per record, list, boxed enumeration and string
//     use, each with the end of its subtree;
//  2. writing: records are laid out as the graph writer lays out that graph, the root first and
//     then every referenced record and list in the order first referenced (a queue of the
//     values still to write), strings and boxed enumerations inline where first used.
// A value's node is found by walking its parent's members in order with a cursor that skips
// whole subtrees, so the table is all that is kept per object, and the bytes come out the same
// as the graph writer's for the graph the mapping would build.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/nrbf/nrbfRecordEncoder.h"
#include "engine/io/nrbf/nrbfStreamMemo.h"
#include "engine/io/nrbf/nrbfStringIds.h"
#include "engine/io/nrbf/nrbfWriteContext.h"

namespace engine::nrbf {

class StreamWriter {
  public:
    explicit StreamWriter(const WriteOptions& options);
    ~StreamWriter();
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    // --- numbering ---------------------------------------------------------------------------
    std::uint32_t openNode(std::int32_t id) {
        nodes_.push_back({id, 0});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    void closeNode(std::uint32_t node) {
        nodes_[node].end = static_cast<std::uint32_t>(nodes_.size());
    }
    std::int32_t allocateId() { return nextId_++; }
    std::int32_t allocateValueId() { return nextValueId_--; }
    void numberString(const std::string& text);
    // What a typed read of the value will count: members and list entries, value memory.
    void countElements(std::size_t n) { elements_ += n; }
    void spend(std::size_t bytes) { valueBytes_ += bytes; }

    // --- writing -----------------------------------------------------------------------------
    using WriteFn = void (*)(StreamWriter&, const void* value, std::uint32_t node);

    // Starts the stream (header, root id 1) after numbering; throws a FormatError when the value
    // is over the limits of the options, so nothing is written that a read would refuse.
    void begin();
    RecordEncoder& encoder() { return *encoder_; }
    std::int32_t nodeId(std::uint32_t node) const { return nodes_[node].id; }
    // The node after `node`'s subtree: the next sibling's.
    std::uint32_t skip(std::uint32_t node) const { return nodes_[node].end; }
    // A string in a member or array slot: inline where first written, else a reference.
    void writeString(const std::string& text, std::uint32_t& cursor);
    // A record or list written later as a record of its own, in the order of these calls.
    void enqueue(const void* value, WriteFn write, std::uint32_t node);
    // Writes everything queued, then the end record, and returns the stream.
    std::vector<std::uint8_t> finish();
    // After finish: whether a string's ill-formed UTF-8 was replaced on the way.
    bool replacedText() const { return replacedText_; }

    // --- the leaves of the stream, for a StreamMemo ------------------------------------------
    // While set, the writing pass lists its leaves into `leaves`, in writing order; with
    // `owners` also set, the owner of each leaf into `owners` (0 for the root list's own, i + 1
    // for those under its item i).
    void listLeavesInto(std::vector<StreamLeaf>* leaves,
                        std::vector<std::uint32_t>* owners = nullptr) {
        leaves_ = leaves;
        owners_ = owners;
    }
    // The root list's items are being written: what follows belongs to `owner` (as above).
    void setOwner(std::uint32_t owner) { owner_ = owner; }
    // A fixed-width value about to be written.
    void noteFixed() {
        if (leaves_) note({offset(), 0, StreamLeaf::Kind::fixed});
    }
    // Bytes written from `start` up to now that must stay as they are (a Decimal's text).
    void noteTextSince(std::size_t start) {
        if (leaves_)
            note({static_cast<std::uint32_t>(start),
                  static_cast<std::uint32_t>(encoder_->size() - start), StreamLeaf::Kind::text});
    }
    // A list's length, or whether a nullable value is there.
    void noteCount(std::size_t n) {
        if (leaves_) note({0, static_cast<std::uint32_t>(n), StreamLeaf::Kind::count});
    }

  private:
    struct Node {
        std::int32_t id;
        std::uint32_t end;
    };
    struct Pending {
        const void* value;
        WriteFn write;
        std::uint32_t node;
        std::uint32_t owner;
    };

    // The tables that grow with the stream. They are the thread's working tables, kept from one
    // write to the next (as the encoder's buffer is), so a big write does not allocate and fault
    // in fresh memory for each of them every time; a writer made while another one of the thread
    // is at work has its own.
    struct Tables;
    static Tables& takeTables(std::unique_ptr<Tables>& own, bool& borrowed);

    WriteOptions options_;
    std::unique_ptr<Tables> ownTables_;
    bool borrowed_ = false;
    Tables& tables_;
    std::vector<Node>& nodes_;
    StringIds& strings_;
    std::int32_t nextId_ = 1;
    std::int32_t nextValueId_ = -1;
    std::unique_ptr<RecordEncoder> encoder_;
    std::vector<Pending>& queue_;
    std::vector<bool> written_;  // by string id
    std::size_t head_ = 0;
    std::size_t elements_ = 0;
    std::size_t valueBytes_ = 0;
    bool replacedText_ = false;
    std::vector<StreamLeaf>* leaves_ = nullptr;
    std::vector<std::uint32_t>* owners_ = nullptr;
    std::uint32_t owner_ = 0;  // of what is being written: set from the queue and by setOwner
    std::vector<StreamLeaf> stringLeaves_;  // by string id, while leaves are listed

    std::uint32_t offset() const { return static_cast<std::uint32_t>(encoder_->size()); }
    void note(const StreamLeaf& leaf) {
        leaves_->push_back(leaf);
        if (owners_) owners_->push_back(owner_);
    }
};

}  // namespace engine::nrbf
