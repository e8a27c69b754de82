/*
 * Appends the records of one stream to a growing byte buffer, little-endian, with every write
 * claiming its space through room(). The caller writes the header, then the records and their
 * values, then calls finish(), which closes the stream and hands out the bytes. Two tables, of
 * library names and of class layouts, decide whether a record carries full metadata or just an id.
 * Looking up a new library writes a record of its own, so libraries are resolved before the record
 * that names them is begun. A FormatError can leave a half-written record in the buffer, so the
 * stream is unusable after one.
 */
#include "engine/io/nrbf/nrbfRecordEncoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/byteOrder.h"
#include "engine/io/nrbf/nrbfFormatError.h"
#include "engine/io/nrbf/nrbfUtf8.h"

namespace engine::nrbf {

namespace {

// The thread's working buffer, and whether an encoder holds it.
struct WorkingBuffer {
    // Keeps its size and old contents between streams, so its size says nothing about how long a
    // stream is; the encoder's used_ does.
    std::vector<std::uint8_t> bytes;
    bool busy = false;
};
WorkingBuffer& workingBuffer() {
    // One buffer per thread needs no lock, but an encoder must be destroyed on the thread that
    // made it: the destructor looks the buffer up again and would otherwise release another
    // thread's.
    thread_local WorkingBuffer buffer;
    return buffer;
}
// A buffer larger than this is given back after its stream, so a rare big stream does not keep
// its memory for the rest of the run.
constexpr std::size_t kKeptBufferBytes = std::size_t{32} << 20;

std::vector<std::uint8_t>& takeBuffer(std::vector<std::uint8_t>& own, bool& borrowed) {
    WorkingBuffer& shared = workingBuffer();
    // Leaves `borrowed` false, which tells finish() and the destructor that the shared buffer
    // belongs to someone else.
    if (shared.busy) return own;
    shared.busy = true;
    borrowed = true;
    return shared.bytes;
}

}  // namespace

// ownBuffer_ and borrowed_ must stay declared before out_: members are initialised in declaration
// order, and a borrowed_ initialised later would reset the flag takeBuffer() just set. The id is
// widened before the addition because 2147483647 + 1 does not fit 32 bits.
RecordEncoder::RecordEncoder(std::int32_t maxObjectId, std::function<bool(std::int32_t)> idInUse)
    : out_(takeBuffer(ownBuffer_, borrowed_)),
      idInUse_(std::move(idInUse)),
      nextLibraryId_(std::int64_t(maxObjectId) + 1) {}  // library ids stay clear of object ids

RecordEncoder::~RecordEncoder() {
    if (!borrowed_) return;
    WorkingBuffer& shared = workingBuffer();
    // Swapping with an empty vector releases the memory; clear() would keep the capacity. The
    // buffer is marked free only afterwards.
    if (shared.bytes.capacity() > kKeptBufferBytes) std::vector<std::uint8_t>().swap(shared.bytes);
    shared.busy = false;
}

std::vector<std::uint8_t> RecordEncoder::finish() {
    put(RecordType::MessageEnd);
    // Taken after the end record so that its byte is counted. Only the write position is reset
    // here; the library and layout tables stay filled, so an encoder serves one stream.
    const std::size_t used = used_;
    used_ = 0;
    // A buffer that is not kept for the next stream (the encoder's own, or a working buffer too
    // big to keep) becomes the stream itself: copying a big stream costs as much again as
    // writing it, and its pages would be touched twice.
    if (!borrowed_ || out_.capacity() > kKeptBufferBytes) {
        std::vector<std::uint8_t> stream = std::move(out_);
        // Puts the moved-from vector into a known empty state, so a later room() grows it from
        // size 0.
        out_.clear();
        // Cuts off the unused room past the last byte written.
        stream.resize(used);
        return stream;
    }
    return std::vector<std::uint8_t>(out_.begin(),
                                     out_.begin() + static_cast<std::ptrdiff_t>(used));
}

// Doubles the buffer (at least to the bytes asked for), so growth costs amortised O(1) a byte.
void RecordEncoder::grow(std::size_t n) {
    // With 250 bytes used of 256 and 10 more wanted, the candidates are 260, 512 and 256, so the
    // size becomes 512. Resizing may move the buffer, so a pointer from room() is good only until
    // the next call.
    out_.resize(std::max({used_ + n, out_.size() * 2, std::size_t(256)}));
}

void RecordEncoder::putBytes(const void* bytes, std::size_t n) {
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n != 0) std::memcpy(room(n), bytes, n);
}

template <class T>
void RecordEncoder::putRaw(T value) {
    byteOrder::storeLittle(value, room(sizeof(T)));  // the format is little-endian
}

void RecordEncoder::putString(std::string_view text) {
    if (!utf8::isValid(text)) {
        replacedText_ = true;
        // The length prefix is computed from the sanitized text, whose size may differ from the
        // original's.
        putStringBytes(utf8::sanitize(text));
    } else {
        putStringBytes(text);
    }
}

void RecordEncoder::putStringBytes(std::string_view bytes) {
    if (bytes.size() > 0x7FFFFFFF) throw FormatError("a string is longer than 2^31 - 1 bytes");
    auto length = static_cast<std::uint32_t>(bytes.size());
    // Seven bits per byte, lowest first, with the high bit set on all but the last. 300 gives 0xAC
    // (its low seven bits, 0x2C, plus 0x80), then 300 >> 7 = 2, so the bytes are AC 02. An empty
    // string is a single 0.
    while (length >= 0x80) {
        putByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    putByte(static_cast<std::uint8_t>(length));
    putBytes(bytes.data(), bytes.size());
}

void RecordEncoder::header(std::int32_t rootId, std::int32_t headerId) {
    put(RecordType::SerializedStreamHeader);
    putInt32(rootId);
    putInt32(headerId);
    putInt32(1);
    putInt32(0);
}

// --- libraries and layouts -------------------------------------------------------------------

std::int32_t RecordEncoder::libraryId(const std::string& name) {
    // Writes a library record when the name is new, so a first call must fall between records,
    // never inside one.
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    const std::int32_t id = freshLibraryId();
    libraries_.emplace(name, id);
    put(RecordType::BinaryLibrary);
    putInt32(id);
    putString(name);
    return id;
}

// Library ids count up after the largest object id; when that is the largest id a stream can
// hold, they take the smallest positive ids that no object uses.
std::int32_t RecordEncoder::freshLibraryId() {
    // With object ids reaching 2147483647 the counter starts past the limit at once. If objects
    // then use 1 and 2, the first library gets 3, and the search resumes at 4, so no low id is
    // handed out twice. An empty idInUse_ counts as no id being taken.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    if (nextLibraryId_ <= limit) return static_cast<std::int32_t>(nextLibraryId_++);
    while (idInUse_ && idInUse_(lowLibraryId_)) ++lowLibraryId_;
    return lowLibraryId_++;
}

// Library records for a type must come before the record that names them.
void RecordEncoder::announce(const TypeSpec& spec) {
    if (spec.type == BinaryType::Class) libraryId(spec.library);
}

void RecordEncoder::putTypeInfo(const TypeSpec& spec) {
    // Kinds that reach the default, such as String and Object, are fully described by their type
    // byte and add nothing here.
    switch (spec.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!isValuePrimitive(spec.primitive))
                throw FormatError("a member or array type names no primitive kind");
            putByte(static_cast<std::uint8_t>(spec.primitive));
            break;
        case BinaryType::SystemClass:
            putString(spec.className);
            break;
        case BinaryType::Class:
            putString(spec.className);
            // Must find the library already written by announce(); a new one would put its record
            // in the middle of this one.
            putInt32(libraryId(spec.library));
            break;
        default:
            break;
    }
}

// The id of an earlier instance with the same layout, or 0.
std::int32_t RecordEncoder::metadataId(const ClassLayout* layout) {
    // Runs of instances with one layout skip the hash lookup. A miss is not remembered, since
    // classHeader() is about to register the layout.
    if (layout == lastLayout_) return lastLayoutId_;
    std::int32_t id = findMetadataId(layout);
    if (id != 0) {
        lastLayout_ = layout;
        lastLayoutId_ = id;
    }
    return id;
}

std::int32_t RecordEncoder::findMetadataId(const ClassLayout* layout) {
    // Keyed by address, and the loop below reads through the stored pointers, so every layout
    // passed in must outlive the encoder's use and stay unchanged.
    auto it = layoutIds_.find(layout);
    if (it != layoutIds_.end()) return it->second;
    // Layouts built apart but equal still share metadata.
    for (auto& [known, id] : layoutIds_) {
        if (known->name == layout->name && *known == *layout) {
            // Records the second address so its next lookup is direct. Inserting may rehash and
            // invalidate the loop's iterators, so the loop must end here; `id` refers to an
            // element and remains valid.
            layoutIds_.emplace(layout, id);
            return id;
        }
    }
    return 0;
}

// --- records ---------------------------------------------------------------------------------

void RecordEncoder::classHeader(std::int32_t id, const ClassLayout& layout) {
    std::int32_t reuse = metadataId(&layout);
    if (reuse != 0) {
        put(RecordType::ClassWithId);
        putInt32(id);
        putInt32(reuse);
        return;
    }
    // This object's id becomes the metadata id. If objects 5 and 9 share a layout, 5 is written in
    // full and 9 becomes ClassWithId, 9, 5.
    layoutIds_.emplace(&layout, id);
    std::int32_t ownLibrary = 0;
    if (!layout.system) ownLibrary = libraryId(layout.library);
    if (layout.typed) {
        // An untyped layout writes no member types, so it has no member libraries to introduce.
        for (const TypeSpec& spec : layout.memberTypes) announce(spec);
    }
    put(layout.system
            ? (layout.typed ? RecordType::SystemClassWithMembersAndTypes
                            : RecordType::SystemClassWithMembers)
            : (layout.typed ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithMembers));
    putInt32(id);
    putString(layout.name);
    putInt32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) putString(name);
    if (layout.typed) {
        // All type bytes come first, then all the extra information, as the format lays them out.
        // For an Int32 and a String member that is two type bytes followed by one byte for the
        // Int32 kind.
        for (const TypeSpec& spec : layout.memberTypes)
            putByte(static_cast<std::uint8_t>(spec.type));
        for (const TypeSpec& spec : layout.memberTypes) putTypeInfo(spec);
    }
    if (!layout.system) putInt32(ownLibrary);
}

void RecordEncoder::arrayHeader(std::int32_t id, BinaryArrayType shape,
                                std::span<const std::int32_t> lengths,
                                std::span<const std::int32_t> lowerBounds,
                                const TypeSpec& element) {
    // The short records have no field for rank or lower bounds, so only a plain one-dimensional
    // array may use them.
    const bool single = shape == BinaryArrayType::Single && lengths.size() == 1;
    if (single && element.type == BinaryType::Primitive) {
        put(RecordType::ArraySinglePrimitive);
        putInt32(id);
        putInt32(lengths[0]);
        putTypeInfo(element);
    } else if (single && element.type == BinaryType::String) {
        put(RecordType::ArraySingleString);
        putInt32(id);
        putInt32(lengths[0]);
    } else if (single && element.type == BinaryType::Object) {
        put(RecordType::ArraySingleObject);
        putInt32(id);
        putInt32(lengths[0]);
    } else {
        announce(element);
        put(RecordType::BinaryArray);
        putInt32(id);
        putByte(static_cast<std::uint8_t>(shape));
        putInt32(static_cast<std::int32_t>(lengths.size()));
        for (std::int32_t length : lengths) putInt32(length);
        // Relies on the shapes with offsets being the last values of BinaryArrayType. The bounds
        // carry no count of their own: a reader expects as many as the rank written above, so
        // lowerBounds must be as long as lengths.
        if (shape >= BinaryArrayType::SingleOffset) {
            for (std::int32_t bound : lowerBounds) putInt32(bound);
        }
        putByte(static_cast<std::uint8_t>(element.type));
        putTypeInfo(element);
    }
}

void RecordEncoder::stringRecord(std::int32_t id, std::string_view text) {
    put(RecordType::BinaryObjectString);
    putInt32(id);
    putString(text);
}

void RecordEncoder::memberReference(std::int32_t id) {
    put(RecordType::MemberReference);
    putInt32(id);
}

void RecordEncoder::objectNull() {
    put(RecordType::ObjectNull);
}

void RecordEncoder::nullRun(std::size_t count) {
    if (count == 1) {
        put(RecordType::ObjectNull);
    } else if (count < 256) {
        // The count must fit one byte: 255 nulls take two bytes in this form, while 256 take five
        // in the next, a tag and a 32-bit count.
        put(RecordType::ObjectNullMultiple256);
        putByte(static_cast<std::uint8_t>(count));
    } else {
        put(RecordType::ObjectNullMultiple);
        putInt32(static_cast<std::int32_t>(count));
    }
}

void RecordEncoder::memberPrimitiveTyped(const Value& value, const std::string& decimalText) {
    put(RecordType::MemberPrimitiveTyped);
    // The kind is stored with the value because the slot's declared type does not tell a reader
    // which primitive follows.
    putByte(static_cast<std::uint8_t>(value.type()));
    primitive(value, decimalText);
}

void RecordEncoder::decimal(const std::string& text) {
    // Checked before anything is appended, since a Decimal travels as text and its bytes alone
    // would not show a malformed number.
    if (!isDecimalText(text)) throw FormatError("Decimal text \"" + text + "\" is not a number");
    putString(text);
}

void RecordEncoder::primitive(const Value& v, const std::string& decimalText) {
    // Signed, unsigned and floating kinds of one width share a case because only the bit pattern
    // matters. Narrowing keeps the low bits: an Int16 of -2 goes out as FE FF.
    std::uint64_t bits = v.bits();
    switch (v.type()) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            putByte(static_cast<std::uint8_t>(bits));
            return;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            putRaw(static_cast<std::uint16_t>(bits));
            return;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            putRaw(static_cast<std::uint32_t>(bits));
            return;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            putRaw(bits);
            return;
        // Written as UTF-8 with no length in front, so its width varies, unlike the cases above:
        // 'A' takes one byte, U+20AC three.
        case PrimitiveType::Char: {
            std::string text;
            utf8::appendCodeUnit(text, v.asChar());
            putBytes(text.data(), text.size());
            return;
        }
        case PrimitiveType::Decimal:
            decimal(decimalText);
            return;
        default:
            break;
    }
    throw FormatError("a value has no primitive kind that can be written");
}

}  // namespace engine::nrbf
