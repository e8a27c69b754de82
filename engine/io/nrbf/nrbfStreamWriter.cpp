#include "engine/io/nrbf/nrbfStreamWriter.h"

#include <memory>
#include <string>

#include "engine/io/nrbf/nrbfFormatError.h"

namespace engine::nrbf {

struct StreamWriter::Tables {
    std::vector<Node> nodes;
    std::vector<Pending> queue;
    StringIds strings;
    bool busy = false;
};

namespace {

// Tables larger than this are given back after their write, so a rare huge stream does not keep
// its memory for the rest of the run.
constexpr std::size_t kKeptTableBytes = std::size_t{32} << 20;

template <class T>
void keepOrRelease(std::vector<T>& table) {
    table.clear();
    if (table.capacity() * sizeof(T) > kKeptTableBytes) std::vector<T>().swap(table);
}

}  // namespace

StreamWriter::Tables& StreamWriter::takeTables(std::unique_ptr<Tables>& own, bool& borrowed) {
    thread_local Tables shared;
    if (!shared.busy) {
        shared.busy = true;
        borrowed = true;
        return shared;
    }
    own = std::make_unique<Tables>();
    return *own;
}

StreamWriter::StreamWriter(const WriteOptions& options)
    : options_(options),
      tables_(takeTables(ownTables_, borrowed_)),
      nodes_(tables_.nodes),
      strings_(tables_.strings),
      queue_(tables_.queue) {
    nodes_.clear();
    queue_.clear();
    strings_.reset();
}

StreamWriter::~StreamWriter() {
    if (!borrowed_) return;
    keepOrRelease(nodes_);
    keepOrRelease(queue_);
    strings_.reset();
    if (strings_.capacityBytes() > kKeptTableBytes) strings_.release();
    tables_.busy = false;
}

void StreamWriter::numberString(const std::string& text) {
    // Every use is a node: the writing pass finds the id at the cursor, with no look-up.
    const std::int32_t id =
        options_.shareStrings ? strings_.idOf(text, [this] { return allocateId(); }) : allocateId();
    closeNode(openNode(id));
}

void StreamWriter::begin() {
    if (elements_ > options_.maxElements)
        throw FormatError("the values hold " + std::to_string(elements_) +
                          " members and entries, more than the limit of " +
                          std::to_string(options_.maxElements));
    if (valueBytes_ > options_.maxValueBytes)
        throw FormatError("the values take more memory than allowed (" +
                          std::to_string(valueBytes_) + " bytes, the limit is " +
                          std::to_string(options_.maxValueBytes) + ")");
    const std::int32_t maxId = nextId_ - 1;
    // Object ids are 1..maxId (and negative for boxed values): libraries only need to avoid
    // those in the rare stream that reaches the largest id.
    encoder_ = std::make_unique<RecordEncoder>(
        maxId, [maxId](std::int32_t id) { return id >= 1 && id <= maxId; });
    encoder_->reserve(nodes_.size() * 32 + 64);
    strings_.reset();  // numbering is done: the written flags are all that is needed
    written_.assign(static_cast<std::size_t>(maxId) + 1, false);
    encoder_->header(1, -1);
}

void StreamWriter::writeString(const std::string& text, std::uint32_t& cursor) {
    const std::int32_t id = nodeId(cursor++);
    const auto slot = static_cast<std::size_t>(id);
    if (written_[slot]) {
        encoder_->memberReference(id);
        // A reference stands for the text where it was first written.
        if (leaves_) note(stringLeaves_[slot]);
        return;
    }
    written_[slot] = true;
    encoder_->stringRecord(id, text);
    if (leaves_) {
        // The text is the record's last bytes (a stream with replaced text is not kept).
        const StreamLeaf leaf{static_cast<std::uint32_t>(encoder_->size() - text.size()),
                              static_cast<std::uint32_t>(text.size()), StreamLeaf::Kind::text};
        if (stringLeaves_.size() <= slot) stringLeaves_.resize(written_.size());
        stringLeaves_[slot] = leaf;
        note(leaf);
    }
}

void StreamWriter::enqueue(const void* value, WriteFn write, std::uint32_t node) {
    // The written front is dropped once it is half the queue, so the queue holds about what is
    // still to write.
    if (head_ >= 1024 && head_ * 2 >= queue_.size()) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    queue_.push_back({value, write, node, owner_});
}

std::vector<std::uint8_t> StreamWriter::finish() {
    while (head_ < queue_.size()) {
        const Pending next = queue_[head_++];
        owner_ = next.owner;
        next.write(*this, next.value, next.node);
    }
    replacedText_ = encoder_->replacedText();
    return encoder_->finish();
}

}  // namespace engine::nrbf
