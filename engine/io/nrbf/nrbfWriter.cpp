#include "engine/io/nrbf/nrbfWriter.h"

#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/io/nrbf/nrbfFormatError.h"
#include "engine/io/nrbf/nrbfUtf8.h"

namespace engine::nrbf {

namespace {

class Emitter {
  public:
    explicit Emitter(const Graph& graph) : graph_(graph) {
        std::int32_t maxId = 0;
        for (const Object& o : graph.objects()) maxId = std::max(maxId, o.id);
        nextLibraryId_ = std::int64_t(maxId) + 1;  // library ids stay clear of object ids
        written_.assign(graph.objects().size(), 0);
        out_.reserve(graph.objects().size() * 24 + 64);
    }

    std::vector<std::uint8_t> run() {
        const Object* root = graph_.root();
        if (root == nullptr)
            throw FormatError("the root object " + std::to_string(graph_.rootId) +
                              " is not in the graph");
        put(RecordType::SerializedStreamHeader);
        putInt32(graph_.rootId);
        putInt32(graph_.headerId);
        putInt32(1);
        putInt32(0);
        written_[graph_.position(root->id)] = 1;
        writeObject(*root);
        while (!queue_.empty()) {
            const Object* next = queue_.front();
            queue_.pop_front();
            writeObject(*next);
        }
        put(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    // --- bytes -------------------------------------------------------------------------------

    void put(RecordType tag) { out_.push_back(static_cast<std::uint8_t>(tag)); }
    void putByte(std::uint8_t b) { out_.push_back(b); }
    template <class T>
    void putRaw(T value) {
        std::size_t at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &value, sizeof(T));
    }
    void putInt32(std::int32_t v) { putRaw(v); }

    void putString(std::string_view text) {
        if (!utf8::isValid(text)) {
            putStringBytes(utf8::sanitize(text));
        } else {
            putStringBytes(text);
        }
    }
    void putStringBytes(std::string_view bytes) {
        if (bytes.size() > 0x7FFFFFFF) throw FormatError("a string is longer than 2^31 - 1 bytes");
        auto length = static_cast<std::uint32_t>(bytes.size());
        while (length >= 0x80) {
            putByte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        putByte(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    // --- libraries and layouts ---------------------------------------------------------------

    std::int32_t libraryId(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        const std::int32_t id = freshLibraryId();
        libraries_.emplace(name, id);
        put(RecordType::BinaryLibrary);
        putInt32(id);
        putString(name);
        return id;
    }

    // Library ids count up after the largest object id; when that is the largest id a stream
    // can hold, they take the smallest positive ids that no object uses.
    std::int32_t freshLibraryId() {
        constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        if (nextLibraryId_ <= limit) return static_cast<std::int32_t>(nextLibraryId_++);
        while (graph_.find(lowLibraryId_) != nullptr) ++lowLibraryId_;
        return lowLibraryId_++;
    }

    // Library records for a type must come before the record that names them.
    void announce(const TypeSpec& spec) {
        if (spec.type == BinaryType::Class) libraryId(spec.library);
    }

    void putTypeInfo(const TypeSpec& spec) {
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
                putInt32(libraryId(spec.library));
                break;
            default:
                break;
        }
    }

    // The id of an earlier instance with the same layout, or 0.
    std::int32_t metadataId(const ClassLayout* layout) {
        if (layout == lastLayout_) return lastLayoutId_;
        std::int32_t id = findMetadataId(layout);
        if (id != 0) {
            lastLayout_ = layout;
            lastLayoutId_ = id;
        }
        return id;
    }

    std::int32_t findMetadataId(const ClassLayout* layout) {
        auto it = layoutIds_.find(layout);
        if (it != layoutIds_.end()) return it->second;
        // Layouts built apart but equal still share metadata.
        for (auto& [known, id] : layoutIds_) {
            if (known->name == layout->name && *known == *layout) {
                layoutIds_.emplace(layout, id);
                return id;
            }
        }
        return 0;
    }

    // --- objects -----------------------------------------------------------------------------

    void writeObject(const Object& object) {
        switch (object.kind) {
            case ObjectKind::String:
                put(RecordType::BinaryObjectString);
                putInt32(object.id);
                putString(object.text);
                return;
            case ObjectKind::Class:
                writeClass(object);
                return;
            case ObjectKind::Array:
                writeArray(object);
                return;
        }
    }

    [[noreturn]] void fail(const Object& object, const std::string& what) const {
        throw FormatError("object " + std::to_string(object.id) + ": " + what);
    }

    void writeClass(const Object& object) {
        const ClassLayout* layout = object.layout.get();
        if (layout == nullptr) fail(object, "class instance without a layout");
        std::size_t count = layout->memberNames.size();
        if (object.values.size() != count) {
            fail(object, "class " + layout->name + " has " + std::to_string(count) +
                             " members but " + std::to_string(object.values.size()) + " values");
        }
        if (layout->typed && layout->memberTypes.size() != count) {
            fail(object, "class " + layout->name + " has members without types");
        }
        std::int32_t reuse = metadataId(layout);
        if (reuse != 0) {
            put(RecordType::ClassWithId);
            putInt32(object.id);
            putInt32(reuse);
        } else {
            layoutIds_.emplace(layout, object.id);
            std::int32_t ownLibrary = 0;
            if (!layout->system) ownLibrary = libraryId(layout->library);
            if (layout->typed) {
                for (const TypeSpec& spec : layout->memberTypes) announce(spec);
            }
            put(layout->system ? (layout->typed ? RecordType::SystemClassWithMembersAndTypes
                                                : RecordType::SystemClassWithMembers)
                               : (layout->typed ? RecordType::ClassWithMembersAndTypes
                                                : RecordType::ClassWithMembers));
            putInt32(object.id);
            putString(layout->name);
            putInt32(static_cast<std::int32_t>(count));
            for (const std::string& name : layout->memberNames) putString(name);
            if (layout->typed) {
                for (const TypeSpec& spec : layout->memberTypes)
                    putByte(static_cast<std::uint8_t>(spec.type));
                for (const TypeSpec& spec : layout->memberTypes) putTypeInfo(spec);
            }
            if (!layout->system) putInt32(ownLibrary);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Value& v = object.values[i];
            if (layout->typed && layout->memberTypes[i].type == BinaryType::Primitive) {
                PrimitiveType declared = layout->memberTypes[i].primitive;
                if (!v.isPrimitive(declared)) {
                    fail(object, "member " + layout->memberNames[i] + " of " + layout->name +
                                     " is declared " + std::string(primitiveTypeName(declared)) +
                                     " but holds " + describe(v));
                }
                putPrimitive(v);
            } else {
                writeValueRecord(v);
            }
        }
    }

    static std::string describe(const Value& v) {
        if (v.isNull()) return "null";
        if (v.isReference()) return "a reference";
        return "a " + std::string(primitiveTypeName(v.type()));
    }

    void writeArray(const Object& object) {
        const ArrayInfo* info = object.array.get();
        if (info == nullptr || info->lengths.empty()) fail(object, "array without a shape");
        std::uint64_t total = 1;
        for (std::int32_t length : info->lengths) {
            if (length < 0) fail(object, "negative array length");
            total *= static_cast<std::uint64_t>(length);
        }
        if (total != object.values.size()) {
            fail(object, "array lengths give " + std::to_string(total) + " elements but it holds " +
                             std::to_string(object.values.size()));
        }
        bool offsets = info->shape >= BinaryArrayType::SingleOffset;
        if (offsets && info->lowerBounds.size() != info->lengths.size()) {
            fail(object, "array lower bounds do not match its rank");
        }
        const TypeSpec& element = info->element;
        bool single = info->shape == BinaryArrayType::Single && info->lengths.size() == 1;
        if (single && element.type == BinaryType::Primitive) {
            put(RecordType::ArraySinglePrimitive);
            putInt32(object.id);
            putInt32(info->lengths[0]);
            putTypeInfo(element);
        } else if (single && element.type == BinaryType::String) {
            put(RecordType::ArraySingleString);
            putInt32(object.id);
            putInt32(info->lengths[0]);
        } else if (single && element.type == BinaryType::Object) {
            put(RecordType::ArraySingleObject);
            putInt32(object.id);
            putInt32(info->lengths[0]);
        } else {
            announce(element);
            put(RecordType::BinaryArray);
            putInt32(object.id);
            putByte(static_cast<std::uint8_t>(info->shape));
            putInt32(static_cast<std::int32_t>(info->lengths.size()));
            for (std::int32_t length : info->lengths) putInt32(length);
            if (offsets) {
                for (std::int32_t bound : info->lowerBounds) putInt32(bound);
            }
            putByte(static_cast<std::uint8_t>(element.type));
            putTypeInfo(element);
        }
        if (element.type == BinaryType::Primitive) {
            for (const Value& v : object.values) {
                if (!v.isPrimitive(element.primitive)) {
                    fail(object, "element of a " +
                                     std::string(primitiveTypeName(element.primitive)) +
                                     " array holds " + describe(v));
                }
                putPrimitive(v);
            }
            return;
        }
        const std::vector<Value>& values = object.values;
        for (std::size_t i = 0; i < values.size();) {
            if (!values[i].isNull()) {
                writeValueRecord(values[i++]);
                continue;
            }
            std::size_t run = 1;
            while (i + run < values.size() && values[i + run].isNull()) ++run;
            if (run == 1) {
                put(RecordType::ObjectNull);
            } else if (run < 256) {
                put(RecordType::ObjectNullMultiple256);
                putByte(static_cast<std::uint8_t>(run));
            } else {
                put(RecordType::ObjectNullMultiple);
                putInt32(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    void writeValueRecord(const Value& v) {
        if (v.isNull()) {
            put(RecordType::ObjectNull);
            return;
        }
        if (v.isPrimitive()) {
            put(RecordType::MemberPrimitiveTyped);
            putByte(static_cast<std::uint8_t>(v.type()));
            putPrimitive(v);
            return;
        }
        const Object* target = graph_.find(v.referenceId());
        if (target == nullptr) {
            throw FormatError("a reference names object " + std::to_string(v.referenceId()) +
                              ", which the graph does not hold");
        }
        std::uint8_t& seen = written_[static_cast<std::size_t>(target - graph_.objects().data())];
        if (seen) {
            put(RecordType::MemberReference);
            putInt32(target->id);
            return;
        }
        seen = 1;
        if (target->kind == ObjectKind::String ||
            (target->kind == ObjectKind::Class && target->id < 0)) {
            if (++depth_ > 64) throw FormatError("inline records nest deeper than 64");
            writeObject(*target);
            --depth_;
            return;
        }
        put(RecordType::MemberReference);
        putInt32(target->id);
        queue_.push_back(target);
    }

    void putPrimitive(const Value& v) {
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
            case PrimitiveType::Char: {
                std::string text;
                utf8::appendCodeUnit(text, v.asChar());
                out_.insert(out_.end(), text.begin(), text.end());
                return;
            }
            case PrimitiveType::Decimal: {
                const std::string& text = graph_.decimalText(v);
                if (!isDecimalText(text))
                    throw FormatError("Decimal text \"" + text + "\" is not a number");
                putString(text);
                return;
            }
            default:
                break;
        }
        throw FormatError("a value has no primitive kind that can be written");
    }

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<const ClassLayout*, std::int32_t> layoutIds_;
    std::vector<std::uint8_t> written_;  // by object position: written, or queued to be
    std::deque<const Object*> queue_;
    std::int64_t nextLibraryId_ = 1;
    std::int32_t lowLibraryId_ = 1;
    int depth_ = 0;
    const ClassLayout* lastLayout_ = nullptr;
    std::int32_t lastLayoutId_ = 0;
};

}  // namespace

Result<std::vector<std::uint8_t>> Writer::write(const Graph& graph) {
    try {
        return Emitter(graph).run();
    } catch (const FormatError& e) {
        return e.toError();
    }
}

}  // namespace engine::nrbf
