/*
 * Walks an object graph from its root and turns it into the bytes of a binary object stream,
 * refusing graphs that contradict themselves. The emitter checks each object it reaches and hands
 * it to the encoder, either inline where it is first referenced or through a first-in, first-out
 * queue. One flag per object, shared by both routes, keeps an object from being written twice and
 * lets cycles end as references. Objects that cannot be reached from the root are left out.
 */
#include "engine/io/nrbf/nrbfWriter.h"

#include <deque>
#include <string>

#include "engine/io/nrbf/nrbfFormatError.h"
#include "engine/io/nrbf/nrbfRecordEncoder.h"

namespace engine::nrbf {

namespace {

// Starts at 0, so negative inline ids never count: ids -2, -1 and 5 give 5, and a graph with only
// negative ids gives 0.
std::int32_t largestId(const Graph& graph) {
    std::int32_t maxId = 0;
    for (const Object& o : graph.objects()) maxId = std::max(maxId, o.id);
    return maxId;
}

class Emitter {
  public:
    explicit Emitter(const Graph& graph)
        : graph_(graph), encoder_(largestId(graph), [&graph](std::int32_t id) {
              return graph.find(id) != nullptr;
          }) {
        // Flags are indexed by an object's place in graph.objects(), not by its id, because ids
        // can be negative.
        written_.assign(graph.objects().size(), 0);
        encoder_.reserve(graph.objects().size() * 24 + 64);
    }

    std::vector<std::uint8_t> run() {
        const Object* root = graph_.root();
        if (root == nullptr)
            throw FormatError("the root object " + std::to_string(graph_.rootId) +
                              " is not in the graph");
        encoder_.header(graph_.rootId, graph_.headerId);
        // Marked before it is written, so a member that points back to the root becomes a plain
        // reference instead of a second record.
        written_[graph_.position(root->id)] = 1;
        writeObject(*root);
        while (!queue_.empty()) {
            const Object* next = queue_.front();
            queue_.pop_front();
            writeObject(*next);
        }
        return encoder_.finish();
    }

  private:
    void writeObject(const Object& object) {
        switch (object.kind) {
            case ObjectKind::String:
                encoder_.stringRecord(object.id, object.text);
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
        encoder_.classHeader(object.id, *layout);
        for (std::size_t i = 0; i < count; ++i) {
            const Value& v = object.values[i];
            // A member declared primitive must hold exactly that type: null, a reference or
            // another primitive fails, with no conversion. Other members, and all members of an
            // untyped layout, go out as value records.
            if (layout->typed && layout->memberTypes[i].type == BinaryType::Primitive) {
                PrimitiveType declared = layout->memberTypes[i].primitive;
                if (!v.isPrimitive(declared)) {
                    fail(object, "member " + layout->memberNames[i] + " of " + layout->name +
                                     " is declared " + std::string(primitiveTypeName(declared)) +
                                     " but holds " + describe(v));
                }
                encoder_.primitive(v, graph_.decimalText(v));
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
            // Lengths 2 and 3 call for 6 values; one zero length makes the product 0, so the array
            // must be empty.
            total *= static_cast<std::uint64_t>(length);
        }
        if (total != object.values.size()) {
            fail(object, "array lengths give " + std::to_string(total) + " elements but it holds " +
                             std::to_string(object.values.size()));
        }
        // Relies on the enum listing the shapes with lower bounds from SingleOffset onwards.
        bool offsets = info->shape >= BinaryArrayType::SingleOffset;
        if (offsets && info->lowerBounds.size() != info->lengths.size()) {
            fail(object, "array lower bounds do not match its rank");
        }
        const TypeSpec& element = info->element;
        encoder_.arrayHeader(object.id, info->shape, info->lengths, info->lowerBounds, element);
        if (element.type == BinaryType::Primitive) {
            for (const Value& v : object.values) {
                if (!v.isPrimitive(element.primitive)) {
                    fail(object, "element of a " +
                                     std::string(primitiveTypeName(element.primitive)) +
                                     " array holds " + describe(v));
                }
                encoder_.primitive(v, graph_.decimalText(v));
            }
            return;
        }
        const std::vector<Value>& values = object.values;
        for (std::size_t i = 0; i < values.size();) {
            if (!values[i].isNull()) {
                writeValueRecord(values[i++]);
                continue;
            }
            // Values {ref, null, null, ref} give a record, one run of 2, then a record; `i` jumps
            // past the whole run.
            std::size_t run = 1;
            while (i + run < values.size() && values[i + run].isNull()) ++run;
            encoder_.nullRun(run);
            i += run;
        }
    }

    void writeValueRecord(const Value& v) {
        if (v.isNull()) {
            encoder_.objectNull();
            return;
        }
        if (v.isPrimitive()) {
            encoder_.memberPrimitiveTyped(v, graph_.decimalText(v));
            return;
        }
        const Object* target = graph_.find(v.referenceId());
        if (target == nullptr) {
            throw FormatError("a reference names object " + std::to_string(v.referenceId()) +
                              ", which the graph does not hold");
        }
        // The pointer's distance from the first object is its index, which requires find to return
        // a pointer into objects() itself.
        std::uint8_t& seen = written_[static_cast<std::size_t>(target - graph_.objects().data())];
        if (seen) {
            encoder_.memberReference(target->id);
            return;
        }
        // Set before the recursion below: an inline object that leads back to itself then finds
        // its flag set and gets a reference, so the recursion ends.
        seen = 1;
        if (target->kind == ObjectKind::String ||
            (target->kind == ObjectKind::Class && target->id < 0)) {
            // Counts only nested inline records; queued objects are written from run() with the
            // depth back at 0.
            if (++depth_ > 64) throw FormatError("inline records nest deeper than 64");
            writeObject(*target);
            --depth_;
            return;
        }
        // The reference goes out now and the record follows later; since the flag is already set,
        // the object enters the queue only once.
        encoder_.memberReference(target->id);
        queue_.push_back(target);
    }

    const Graph& graph_;
    RecordEncoder encoder_;
    std::vector<std::uint8_t> written_;  // by object position: written, or queued to be
    std::deque<const Object*> queue_;
    int depth_ = 0;
};

}  // namespace

// Only FormatError becomes an error result; other exceptions, such as running out of memory, pass
// to the caller.
Result<std::vector<std::uint8_t>> Writer::write(const Graph& graph) {
    try {
        return Emitter(graph).run();
    } catch (const FormatError& e) {
        return e.toError();
    }
}

}  // namespace engine::nrbf
