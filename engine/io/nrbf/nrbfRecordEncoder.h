// The byte level of writing a stream, shared by the graph writer and the typed writer so both
// lay records out the same way: the header, library records (each written once, just before
// the first record that names it), class records whose metadata is written once per layout and
// reused by id after that, array records in their shortest form, and the value records of
// members and object array slots.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/byteOrder.h"
#include "engine/io/nrbf/nrbfObject.h"
#include "engine/io/nrbf/nrbfTypes.h"
#include "engine/io/nrbf/nrbfValue.h"

namespace engine::nrbf {

class RecordEncoder {
  public:
    // Library ids count up after `maxObjectId`; `idInUse` answers for the rare stream whose
    // object ids reach the largest id, where libraries take the smallest free positive ids.
    RecordEncoder(std::int32_t maxObjectId, std::function<bool(std::int32_t)> idInUse);
    ~RecordEncoder();
    RecordEncoder(const RecordEncoder&) = delete;
    RecordEncoder& operator=(const RecordEncoder&) = delete;

    void reserve(std::size_t bytes) {
        if (bytes > out_.size()) out_.resize(bytes);
    }
    std::vector<std::uint8_t> finish();         // the message end record, then the bytes
    std::size_t size() const { return used_; }  // the bytes written so far

    void header(std::int32_t rootId, std::int32_t headerId);
    // A class record for `id`: full metadata for the first instance of a layout, else a
    // class-with-id naming that first instance. The member values follow.
    void classHeader(std::int32_t id, const ClassLayout& layout);
    // An array record for `id`. The elements follow: primitives (primitive()) for a primitive
    // element type, else value records.
    void arrayHeader(std::int32_t id, BinaryArrayType shape, std::span<const std::int32_t> lengths,
                     std::span<const std::int32_t> lowerBounds, const TypeSpec& element);

    void stringRecord(std::int32_t id, std::string_view text);  // a string written inline
    void memberReference(std::int32_t id);
    void objectNull();
    void nullRun(std::size_t count);  // `count` null slots of an array, compressed
    void memberPrimitiveTyped(const Value& value, const std::string& decimalText);
    // A primitive's bytes; a Decimal's text is `decimalText`.
    void primitive(const Value& value, const std::string& decimalText);
    void decimal(const std::string& text);
    // A primitive of fixed width straight from its bits (`U` is 1, 2, 4 or 8 bytes wide): what
    // primitive() writes for the same value, without going through a Value.
    template <class U>
    void primitiveBits(U bits) {
        byteOrder::storeLittle(bits, room(sizeof(U)));
    }
    // Whether a string had ill-formed UTF-8 replaced: the stream then reads back as a value
    // that differs from the one written.
    bool replacedText() const { return replacedText_; }

  private:
    void put(RecordType tag) { putByte(static_cast<std::uint8_t>(tag)); }
    void putByte(std::uint8_t b) { *room(1) = b; }
    // Room for `n` more bytes at the end of the stream, the write position moved past them.
    std::uint8_t* room(std::size_t n) {
        if (out_.size() - used_ < n) grow(n);
        std::uint8_t* at = out_.data() + used_;
        used_ += n;
        return at;
    }
    void grow(std::size_t n);
    void putBytes(const void* bytes, std::size_t n);
    template <class T>
    void putRaw(T value);
    void putInt32(std::int32_t v) { putRaw(v); }
    void putString(std::string_view text);
    void putStringBytes(std::string_view bytes);
    void putTypeInfo(const TypeSpec& spec);
    void announce(const TypeSpec& spec);
    std::int32_t libraryId(const std::string& name);
    std::int32_t freshLibraryId();
    std::int32_t metadataId(const ClassLayout* layout);
    std::int32_t findMetadataId(const ClassLayout* layout);

    // The stream so far is the first `used_` bytes; the buffer past them is room to write into,
    // so a value costs a copy of its bytes and no resize of its own. The buffer is the thread's
    // working buffer, kept from one stream to the next (a save writes several), so the room is
    // not cleared and faulted in again for every stream; an encoder made while another one of
    // the thread is at work has its own.
    std::vector<std::uint8_t> ownBuffer_;
    bool borrowed_ = false;
    std::vector<std::uint8_t>& out_;
    std::size_t used_ = 0;
    std::function<bool(std::int32_t)> idInUse_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<const ClassLayout*, std::int32_t> layoutIds_;
    std::int64_t nextLibraryId_ = 1;
    std::int32_t lowLibraryId_ = 1;
    const ClassLayout* lastLayout_ = nullptr;
    std::int32_t lastLayoutId_ = 0;
    bool replacedText_ = false;
};

}  // namespace engine::nrbf
