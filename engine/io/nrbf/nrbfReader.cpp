/*
 * Decodes a byte span into a Graph in one forward pass, then checks the finished graph.
 * Reader::read builds a Parser and turns its format and memory exceptions into an Error. run reads
 * the header and then top-level records up to the end record; readObject sends object records to
 * the class, array or string code, and classes and arrays call readValueRecord, which can call
 * readObject again for a nested record. These methods share the read position, the current record,
 * the open object ids and the element count. References are checked only at the end, because they
 * may name objects that come later.
 */
#include "engine/io/nrbf/nrbfReader.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/byteOrder.h"
#include "engine/io/nrbf/nrbfFormatError.h"
#include "engine/io/nrbf/nrbfUtf8.h"

namespace engine::nrbf {

namespace {

// One pass over the bytes. Records are parsed by recursive descent (a record inside a member
// value is parsed where it stands), with the depth bounded by the options.
class Parser {
  public:
    Parser(std::span<const std::uint8_t> bytes, const ReadOptions& options)
        : data_(bytes.data()), size_(bytes.size()), options_(options) {}

    // Runs once per Parser, because the graph is moved out at the end. Reading stops at the end
    // record, and bytes after it are not looked at.
    Graph run() {
        readHeader();
        while (true) {
            beginRecord();
            // Thrown directly instead of through fail, because record_ still names the previous
            // record at this point.
            if (left() == 0)
                throw FormatError(pos_, "the stream ends before its message end record");
            auto tag = static_cast<RecordType>(readByte());
            // Set before any check on the tag, so that a failure names this record and not the one
            // before.
            record_ = tag;
            if (tag == RecordType::MessageEnd) break;
            if (tag == RecordType::BinaryLibrary) {
                readLibrary();
                continue;
            }
            if (!isObjectRecord(tag)) fail("not allowed outside a member value or array");
            readObject(tag);
        }
        validate();
        // The explicit move is needed: graph_ is a member, so it would not be moved implicitly,
        // and a Graph cannot be copied because its objects hold a unique_ptr.
        return std::move(graph_);
    }

  private:
    // --- bytes -------------------------------------------------------------------------------

    std::size_t left() const { return size_ - pos_; }

    // Keeps pos_ at or below size_, which left() relies on for its unsigned subtraction. Comparing
    // against left() instead of adding n to pos_ means a huge n cannot overflow the test.
    void need(std::size_t n) {
        if (left() < n) {
            fail("stream ends inside the record (" + std::to_string(n) + " more bytes needed, " +
                 std::to_string(left()) + " left)");
        }
    }

    std::uint8_t readByte() {
        need(1);
        return data_[pos_++];
    }

    template <class T>
    T readRaw() {
        need(sizeof(T));
        const T value = byteOrder::loadLittle<T>(data_ + pos_);  // the format is little-endian
        pos_ += sizeof(T);
        return value;
    }

    std::int32_t readInt32() { return readRaw<std::int32_t>(); }

    // A count or length: not negative, and each item needs at least `minBytes` bytes.
    std::int32_t readCount(const char* what, std::size_t minBytes) {
        std::int32_t n = readInt32();
        if (n < 0) fail(std::string(what) + " " + std::to_string(n) + " is negative");
        // The product is taken in 64 bits so it cannot wrap at 32. A count of 1000 items of at
        // least one byte with 40 bytes left fails here, before the caller reserves memory for
        // them.
        if (static_cast<std::uint64_t>(n) * minBytes > left()) {
            fail(std::string(what) + " " + std::to_string(n) + " exceeds the " +
                 std::to_string(left()) + " bytes left");
        }
        return n;
    }

    std::string readString() {
        // Length as 7-bit groups, low first, at most five bytes and below 2^31.
        std::uint32_t length = 0;
        // Each byte gives seven bits, and a clear top bit ends the prefix. The bytes AC 02 (hex)
        // give 2C, which is 44, plus 2 shifted left by 7, which is 256, so the length is 300.
        for (int shift = 0;; shift += 7) {
            if (shift == 35) fail("string length prefix is longer than five bytes");
            std::uint8_t b = readByte();
            // Four bytes have filled 28 bits, so the fifth may add only three more to stay within
            // 31. A set continuation bit also makes the byte larger than 07 and fails here.
            if (shift == 28 && b > 0x07) fail("string length prefix exceeds 2^31 - 1");
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > left()) {
            fail("string of " + std::to_string(length) + " bytes exceeds the " +
                 std::to_string(left()) + " bytes left");
        }
        // The view points into the input, so its length must be checked first. pos_ advances by
        // the raw length, whatever the length of the string that sanitize returns.
        std::string_view raw(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return utf8::sanitize(raw);
    }

    std::int32_t readObjectId() {
        std::int32_t id = readInt32();
        if (id == 0) fail("object id 0 is not allowed");
        if (graph_.find(id) != nullptr) fail("object id " + std::to_string(id) + " is used twice");
        // Classes and arrays enter the graph only after their values are read, so the graph lookup
        // cannot see an enclosing object. This scan catches a nested record that takes the id of
        // one; it stays short because the depth limit bounds openIds_. Negative ids are accepted.
        for (std::int32_t open : openIds_) {
            if (open == id) fail("object id " + std::to_string(id) + " is used twice");
        }
        return id;
    }

    // --- diagnostics -------------------------------------------------------------------------

    void beginRecord() { recordStart_ = pos_; }

    // Reports the start of the current record, not the byte where reading stopped, so recordStart_
    // and record_ must describe the same record whenever this is called.
    [[noreturn]] void fail(const std::string& what) const {
        std::string name(recordTypeName(record_));
        if (name.empty()) name = "record type " + std::to_string(static_cast<int>(record_));
        throw FormatError(recordStart_, name + ": " + what);
    }

    void spendElements(std::uint64_t n) {
        // elements_ does not exceed the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 counted, 10 more pass and 11 fail. The total runs over the whole stream, not per
        // object.
        if (n > options_.maxElements - elements_) {
            fail(std::to_string(n) + " more members or array slots exceed the limit of " +
                 std::to_string(options_.maxElements));
        }
        elements_ += static_cast<std::size_t>(n);
    }

    // --- records -----------------------------------------------------------------------------

    static bool isObjectRecord(RecordType tag) {
        switch (tag) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void readHeader() {
        beginRecord();
        // Set before the first read so that a failure in a short stream is reported against the
        // header.
        record_ = RecordType::SerializedStreamHeader;
        if (readByte() != 0) fail("the stream does not start with a header record");
        graph_.rootId = readInt32();
        graph_.headerId = readInt32();
        std::int32_t major = readInt32();
        std::int32_t minor = readInt32();
        if (major != 1 || minor != 0) {
            fail("version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
        // Only zero can be refused now. Whether the root object exists is known once all records
        // are read, so validate checks that.
        if (graph_.rootId == 0) fail("root id is 0");
    }

    void readLibrary() {
        std::int32_t id = readInt32();
        if (id <= 0) fail("library id " + std::to_string(id) + " is not positive");
        std::string name = readString();
        // emplace leaves an existing entry alone and reports it through second, so a repeated id
        // fails and does not replace the earlier name.
        if (!libraries_.emplace(id, std::move(name)).second) {
            fail("library id " + std::to_string(id) + " is defined twice");
        }
    }

    // The library record must come before its first use. The returned reference stays valid when
    // more libraries are added, because unordered_map does not move its elements on a rehash.
    const std::string& library(std::int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) fail("unknown library id " + std::to_string(id));
        return it->second;
    }

    PrimitiveType readPrimitiveType() {
        auto type = static_cast<PrimitiveType>(readByte());
        if (!isValuePrimitive(type)) {
            fail("invalid primitive type code " + std::to_string(static_cast<int>(type)));
        }
        return type;
    }

    // Used for typed class members, for primitive records that carry their own type code, and for
    // array elements whose size or content must be checked one at a time. The type code has
    // already been consumed by the caller.
    Value readPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                std::uint8_t b = readByte();
                if (b > 1) fail("Boolean byte " + std::to_string(b) + " is neither 0 nor 1");
                return Value::ofBool(b != 0);
            }
            case PrimitiveType::Byte:
                return Value::ofByte(readByte());
            case PrimitiveType::SByte:
                return Value::ofSByte(readRaw<std::int8_t>());
            case PrimitiveType::Char: {
                char16_t unit = 0;
                // A Char takes a varying number of bytes, so the decoder is given what is left and
                // reports how many it used. Zero means failure and leaves pos_ where it was.
                std::size_t used = utf8::decodeCodeUnit(data_ + pos_, left(), unit);
                if (used == 0) fail("Char is not a well-formed UTF-8 sequence of one code unit");
                pos_ += used;
                return Value::ofChar(unit);
            }
            case PrimitiveType::Decimal: {
                std::string text = readString();
                if (!isDecimalText(text)) fail("Decimal text \"" + text + "\" is not a number");
                // The text goes to the graph being built, and the value returned holds only its
                // index there.
                return graph_.addDecimal(std::move(text));
            }
            case PrimitiveType::Double:
                return Value::ofDouble(readRaw<double>());
            case PrimitiveType::Int16:
                return Value::ofInt16(readRaw<std::int16_t>());
            case PrimitiveType::Int32:
                return Value::ofInt32(readInt32());
            case PrimitiveType::Int64:
                return Value::ofInt64(readRaw<std::int64_t>());
            case PrimitiveType::Single:
                return Value::ofSingle(readRaw<float>());
            case PrimitiveType::TimeSpan:
                return Value::ofTimeSpan({readRaw<std::int64_t>()});
            case PrimitiveType::DateTime:
                return Value::ofDateTime({readRaw<std::uint64_t>()});
            case PrimitiveType::UInt16:
                return Value::ofUInt16(readRaw<std::uint16_t>());
            case PrimitiveType::UInt32:
                return Value::ofUInt32(readRaw<std::uint32_t>());
            case PrimitiveType::UInt64:
                return Value::ofUInt64(readRaw<std::uint64_t>());
            default:
                break;
        }
        fail("invalid primitive type code " + std::to_string(static_cast<int>(type)));
    }

    BinaryType readBinaryType() {
        std::uint8_t code = readByte();
        // One upper bound is enough because PrimitiveArray is taken as the highest code; a new
        // enumerator above it would be refused until this test changes.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            fail("invalid member type code " + std::to_string(code));
        }
        return static_cast<BinaryType>(code);
    }

    // The additional information that follows the type codes, for one type.
    void readTypeInfo(TypeSpec& spec) {
        switch (spec.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                spec.primitive = readPrimitiveType();
                break;
            case BinaryType::SystemClass:
                spec.className = readString();
                break;
            case BinaryType::Class:
                spec.className = readString();
                spec.library = library(readInt32());
                break;
            // The other types carry no additional information, so nothing may be consumed for them
            // or the following fields would be read from the wrong place.
            default:
                break;
        }
    }

    std::shared_ptr<ClassLayout> readClassInfo(std::int32_t& id) {
        id = readObjectId();
        auto layout = std::make_shared<ClassLayout>();
        layout->name = readString();
        // Each name needs at least its one-byte length prefix, hence the minimum of 1. Both this
        // check and the element limit come before the reserve, so a large count fails without
        // allocating.
        std::int32_t count = readCount("member count", 1);
        spendElements(static_cast<std::uint64_t>(count));
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(readString());
        return layout;
    }

    void readMemberTypes(ClassLayout& layout) {
        std::size_t count = layout.memberNames.size();
        need(count);
        layout.memberTypes.resize(count);
        // The stream holds the type codes of all members first and the additional information
        // after them, so the two loops cannot be merged. For a Primitive and a String member that
        // is two member type codes, then one primitive type code.
        for (auto& spec : layout.memberTypes) spec.type = readBinaryType();
        for (auto& spec : layout.memberTypes) readTypeInfo(spec);
    }

    // Reads the record whose tag byte was just consumed, adds it to the graph and returns its id.
    // The depth is the number of enclosing open objects: with maxDepth 2, a record inside two open
    // objects fails, even if it is a string.
    std::int32_t readObject(RecordType tag) {
        if (static_cast<int>(openIds_.size()) >= options_.maxDepth) {
            fail("records nest deeper than " + std::to_string(options_.maxDepth));
        }
        switch (tag) {
            case RecordType::BinaryObjectString: {
                Object object;
                object.offset = recordStart_;
                object.id = readObjectId();
                object.kind = ObjectKind::String;
                object.text = readString();
                return addObject(std::move(object));
            }
            case RecordType::BinaryArray:
                return readBinaryArray();
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return readSingleArray(tag);
            default:
                return readClass(tag);
        }
    }

    std::int32_t readClass(RecordType tag) {
        Object object;
        object.offset = recordStart_;
        object.kind = ObjectKind::Class;
        std::shared_ptr<const ClassLayout> layout;
        if (tag == RecordType::ClassWithId) {
            object.id = readObjectId();
            std::int32_t metadataId = readInt32();
            // Layouts that came with their own metadata are in layouts_, including those of
            // objects still open. The graph covers the other case, a metadata id that names a
            // finished object which itself borrowed a layout. An open object with a borrowed
            // layout is found in neither.
            auto it = layouts_.find(metadataId);
            const Object* earlier = graph_.find(metadataId);
            if (it != layouts_.end()) {
                layout = it->second;
            } else if (earlier != nullptr && earlier->kind == ObjectKind::Class) {
                layout = earlier->layout;
            } else {
                fail("metadata id " + std::to_string(metadataId) + " names no earlier class");
            }
            // Borrowed metadata costs few bytes in the stream, yet each instance gets its own
            // values, so its members are counted again.
            spendElements(layout->memberNames.size());
        } else {
            auto fresh = readClassInfo(object.id);
            bool system = tag == RecordType::SystemClassWithMembers ||
                          tag == RecordType::SystemClassWithMembersAndTypes;
            bool typed = tag == RecordType::SystemClassWithMembersAndTypes ||
                         tag == RecordType::ClassWithMembersAndTypes;
            fresh->system = system;
            fresh->typed = typed;
            // Member types come before the library id in the stream, and the system forms have no
            // library id, so the order of these two reads is fixed.
            if (typed) readMemberTypes(*fresh);
            if (!system) fresh->library = library(readInt32());
            layout = std::move(fresh);
            layouts_[object.id] = layout;  // before the values: a nested record may reuse it
        }
        object.layout = layout;

        // Open from here until its values are read, which makes nested records count towards the
        // depth and keeps them from reusing this id.
        openIds_.push_back(object.id);
        std::size_t count = layout->memberNames.size();
        object.values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // typed is tested first because memberTypes is empty for untyped layouts. Primitive
            // members stand as raw values without a record tag; other members are full records,
            // even when they hold null.
            if (layout->typed && layout->memberTypes[i].type == BinaryType::Primitive) {
                object.values.push_back(readPrimitive(layout->memberTypes[i].primitive));
            } else {
                // Required by the signature only. Passing no slot count makes a null run fail, as
                // a member stands for exactly one value.
                std::int64_t nullRun = 0;
                object.values.push_back(readValueRecord(nullptr, nullRun));
            }
        }
        openIds_.pop_back();
        return addObject(std::move(object));
    }

    std::int32_t readBinaryArray() {
        Object object;
        object.offset = recordStart_;
        object.kind = ObjectKind::Array;
        object.id = readObjectId();
        auto info = std::make_unique<ArrayInfo>();
        std::uint8_t shape = readByte();
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            fail("invalid array shape code " + std::to_string(shape));
        }
        info->shape = static_cast<BinaryArrayType>(shape);
        std::int32_t rank = readInt32();
        bool rectangular = info->shape == BinaryArrayType::Rectangular ||
                           info->shape == BinaryArrayType::RectangularOffset;
        // Only the rectangular shapes may have more than one dimension. The rank is checked before
        // the loop that reads one length for each dimension.
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1)) {
            fail("rank " + std::to_string(rank) + " does not fit a " +
                 std::string(arrayTypeName(info->shape)) + " array");
        }
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t length = readInt32();
            if (length < 0) fail("array length " + std::to_string(length) + " is negative");
            info->lengths.push_back(length);
            total *= static_cast<std::uint64_t>(length);
            // Tested after each factor and before the next multiplies, so the product is not left
            // to grow over all dimensions. Lengths 3 and 4 give 12 elements; a zero length makes
            // the total 0.
            if (total > options_.maxElements) {
                fail("array of more than " + std::to_string(options_.maxElements) +
                     " elements exceeds the limit");
            }
        }
        // Relies on the offset shapes being the last enumerators. Lower bounds may be negative and
        // have no effect on the element count.
        if (info->shape >= BinaryArrayType::SingleOffset) {
            for (std::int32_t i = 0; i < rank; ++i) info->lowerBounds.push_back(readInt32());
        }
        info->element.type = readBinaryType();
        readTypeInfo(info->element);
        object.array = std::move(info);
        readElements(object, total);
        return addObject(std::move(object));
    }

    std::int32_t readSingleArray(RecordType tag) {
        Object object;
        object.offset = recordStart_;
        object.kind = ObjectKind::Array;
        object.id = readObjectId();
        auto info = std::make_unique<ArrayInfo>();
        // No comparison with the bytes left is made here, because a null run can cover many slots
        // in a few bytes. readElements applies the limits that fit the element type.
        std::int32_t length = readInt32();
        if (length < 0) fail("array length " + std::to_string(length) + " is negative");
        info->lengths.push_back(length);
        if (tag == RecordType::ArraySinglePrimitive) {
            info->element = TypeSpec::ofPrimitive(readPrimitiveType());
        } else if (tag == RecordType::ArraySingleString) {
            info->element = TypeSpec::ofString();
        } else {
            info->element = TypeSpec::ofObject();
        }
        object.array = std::move(info);
        readElements(object, static_cast<std::uint64_t>(length));
        return addObject(std::move(object));
    }

    void readElements(Object& object, std::uint64_t total) {
        const TypeSpec& element = object.array->element;
        // Counted before any allocation, for raw values and records alike.
        spendElements(total);
        if (element.type == BinaryType::Primitive) {
            // Raw values: the bytes they need must all be there before anything is allocated.
            std::uint64_t minBytes = std::max(primitiveSize(element.primitive), 1);
            // At least one byte is charged for each value, so the resize below is bounded by the
            // input. An array of 1000 Int32 values needs 4000 bytes and fails when 100 are left.
            if (total * minBytes > left()) {
                fail("array of " + std::to_string(total) + " " +
                     std::string(primitiveTypeName(element.primitive)) + " values exceeds the " +
                     std::to_string(left()) + " bytes left");
            }
            object.values.resize(static_cast<std::size_t>(total));
            readPrimitiveRun(element.primitive, object.values);
            return;
        }
        // Records; null runs may stand for many slots, so only what the bytes can hold is
        // reserved up front.
        object.values.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(total, left())));
        openIds_.push_back(object.id);
        while (object.values.size() < total) {
            // Starts at zero for each record, because readValueRecord sets it only for null runs
            // and a stale count would insert the nulls again.
            std::int64_t nullRun = 0;
            std::uint64_t slotsLeft = total - object.values.size();
            Value value = readValueRecord(&slotsLeft, nullRun);
            if (nullRun > 0) {
                // The run was checked against slotsLeft, so the array cannot grow past total. With
                // 10 slots left, a run of 10 ends the loop and a run of 11 has already failed.
                object.values.insert(object.values.end(), static_cast<std::size_t>(nullRun),
                                     Value::null());
            } else {
                object.values.push_back(value);
            }
        }
        openIds_.pop_back();
    }

    void readPrimitiveRun(PrimitiveType type, std::vector<Value>& out) {
        int size = primitiveSize(type);
        // Char and Decimal vary in length and a Boolean byte must be 0 or 1, so these three go
        // through readPrimitive one by one. The other types accept any bit pattern and can be
        // loaded in bulk.
        bool fixed = type != PrimitiveType::Char && type != PrimitiveType::Decimal &&
                     type != PrimitiveType::Boolean;
        if (!fixed) {
            for (auto& v : out) v = readPrimitive(type);
            return;
        }
        // Fixed-size values: the bounds were checked for the whole run.
        const std::uint8_t* p = data_ + pos_;
        for (auto& v : out) {
            std::uint64_t bits = byteOrder::loadLittle(p, static_cast<std::size_t>(size));
            // The narrowing cast picks the value's own width and the widening one copies its sign
            // bit upwards: Int16 bytes FE FF load as FFFE and become 64 bits that read as -2.
            // Types of 64 bits need no such step.
            switch (type) {  // sign-extend the signed kinds
                case PrimitiveType::SByte:
                    bits = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int8_t>(bits)});
                    break;
                case PrimitiveType::Int16:
                    bits =
                        static_cast<std::uint64_t>(std::int64_t{static_cast<std::int16_t>(bits)});
                    break;
                case PrimitiveType::Int32:
                    bits =
                        static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(bits)});
                    break;
                default:
                    break;
            }
            v = Value::primitive(type, bits);
            p += size;
        }
        // The loop moved its own pointer, so the position catches up once for the whole run.
        pos_ += out.size() * static_cast<std::size_t>(size);
    }

    // A record that stands for a member value or an array element. In an array
    // (`arraySlotsLeft` set), a null run sets `nullRun` to the slots it covers.
    Value readValueRecord(const std::uint64_t* arraySlotsLeft, std::int64_t& nullRun) {
        // Kept so that, after a nested record is done, a failure in the rest of the enclosing
        // record again gives that record's name and offset.
        std::size_t outerStart = recordStart_;
        RecordType outerRecord = record_;
        while (true) {
            beginRecord();
            auto tag = static_cast<RecordType>(readByte());
            record_ = tag;
            Value result;
            switch (tag) {
                case RecordType::BinaryLibrary:
                    readLibrary();
                    // A library definition is not a value. The loop goes on to the record after
                    // it, so libraries may be defined right before the nested class that needs
                    // them.
                    continue;
                case RecordType::ObjectNull:
                    break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (arraySlotsLeft == nullptr) fail("null run outside an array");
                    nullRun = tag == RecordType::ObjectNullMultiple256 ? readByte() : readInt32();
                    // A count below 1 would make no progress or be negative, and the lower test
                    // also makes the cast to unsigned valid. The result itself stays a default
                    // Value, and the caller inserts the nulls.
                    if (nullRun < 1 || static_cast<std::uint64_t>(nullRun) > *arraySlotsLeft) {
                        fail("null run of " + std::to_string(nullRun) + " does not fit the " +
                             std::to_string(*arraySlotsLeft) + " slots left");
                    }
                    break;
                }
                case RecordType::MemberPrimitiveTyped:
                    result = readPrimitive(readPrimitiveType());
                    break;
                case RecordType::MemberReference: {
                    std::int32_t id = readInt32();
                    if (id == 0) fail("reference to object id 0");
                    // The id is not looked up yet, since the object may follow later or still be
                    // open. validate settles whether it exists.
                    result = Value::reference(id);
                    break;
                }
                default:
                    if (!isObjectRecord(tag)) fail("not allowed as a member value");
                    // A nested object is stored in the graph like a top-level one, and its parent
                    // keeps only a reference to its id.
                    result = Value::reference(readObject(tag));
                    break;
            }
            recordStart_ = outerStart;
            record_ = outerRecord;
            return result;
        }
    }

    // Objects are added when complete, so a nested object comes before its parent in objects() and
    // the root need not be first.
    std::int32_t addObject(Object object) {
        std::int32_t id = object.id;
        graph_.add(std::move(object));  // ids were checked when read
        return id;
    }

    // --- the finished graph ------------------------------------------------------------------

    [[noreturn]] void failGraph(const Object& object, const std::string& what) const {
        throw FormatError(object.offset, what);
    }

    // The order matters: rejectCycles follows the root and the references without null tests,
    // which holds only once both checks here have passed.
    void validate() {
        if (graph_.root() == nullptr) {
            throw FormatError(recordStart_, "the root object " + std::to_string(graph_.rootId) +
                                                " is not in the stream");
        }
        for (const Object& object : graph_.objects()) {
            for (const Value& v : object.values) {
                if (v.isReference() && graph_.find(v.referenceId()) == nullptr) {
                    failGraph(object, "object " + std::to_string(object.id) + " refers to object " +
                                          std::to_string(v.referenceId()) +
                                          ", which the stream does not hold");
                }
            }
        }
        rejectCycles();
    }

    // Depth-first walk from the root with an explicit stack; reaching an object that is still
    // on the current path means the graph has a cycle.
    void rejectCycles() {
        // States are held by position in objects(), computed from the address, so the graph must
        // not gain objects during the walk.
        enum : std::uint8_t { unseen, onPath, done };
        std::vector<std::uint8_t> state(graph_.objects().size(), unseen);
        auto stateOf = [&](const Object* o) -> std::uint8_t& {
            return state[static_cast<std::size_t>(o - graph_.objects().data())];
        };
        struct Frame {
            const Object* object;
            std::size_t next;
        };
        std::vector<Frame> stack{{graph_.root(), 0}};
        stateOf(graph_.root()) = onPath;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.object->values.size()) {
                stateOf(top.object) = done;
                stack.pop_back();
                continue;
            }
            // next moves on before the target is pushed, so the walk resumes at the following
            // value when this frame is on top again.
            const Value& v = top.object->values[top.next++];
            if (!v.isReference()) continue;
            const Object* target = graph_.find(v.referenceId());
            std::uint8_t& s = stateOf(target);
            // With object 1 referring to 2 and 2 back to 1, object 1 is still onPath when 2 is
            // scanned, so it fails. An object shared by two parents is done at the second visit
            // and passes.
            if (s == onPath) {
                failGraph(*target, "object " + std::to_string(target->id) +
                                       " reaches itself through references (cyclic graph)");
            }
            // Strings hold no references and need no frame. Other objects are pushed at most once,
            // which keeps the walk linear in objects and values.
            if (s == unseen && target->kind != ObjectKind::String) {
                s = onPath;
                // This push may move the stack's storage and leave top dangling, so it must stay
                // the last step of the loop.
                stack.push_back({target, 0});
            }
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    // Held by reference, so the options must outlive the parser; in Reader::read the parser lives
    // for one expression only.
    const ReadOptions& options_;
    std::size_t recordStart_ = 0;
    RecordType record_ = RecordType::SerializedStreamHeader;
    std::size_t elements_ = 0;
    Graph graph_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    std::vector<std::int32_t> openIds_;  // objects whose values are being read
};

}  // namespace

Result<Graph> Reader::read(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
    try {
        // On failure the partly built graph is destroyed with the parser, so the caller gets a
        // complete graph or an error.
        return Parser(bytes, options).run();
    } catch (const FormatError& e) {
        return e.toError();
    } catch (const std::bad_alloc&) {
        return Error{Error::noOffset, "out of memory while reading the stream"};
    }
}

}  // namespace engine::nrbf
