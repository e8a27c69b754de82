/*
 * Stores objects in one vector and finds them by id through two indexes, both of which hold
 * positions in that vector. add files an id in the dense vector or, when the id is negative or
 * large for the number of objects, in the hash map; position looks in both, and find and
 * allocateId build on it. The builder methods fill an Object and hand it to add, which refuses an
 * id already present. Decimal texts sit in a separate list, and a Decimal value carries its index
 * there.
 */
#include "engine/io/nrbf/nrbfGraph.h"

namespace engine::nrbf {

const std::string& Object::className() const {
    static const std::string none;
    return kind == ObjectKind::Class && layout ? layout->name : none;
}

int Object::memberIndex(std::string_view name) const {
    if (kind != ObjectKind::Class || !layout) return -1;
    for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
        if (layout->memberNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::size_t Graph::position(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) {
        std::uint32_t slot = dense_[static_cast<std::size_t>(id)];
        if (slot != 0) return slot - 1;
    }
    // A zero slot does not settle the matter: id 1024 added to an empty graph goes to the map, as
    // the limit is then 1024, and it stays there after dense_ grows past it.
    if (sparse_.empty()) return npos;
    auto it = sparse_.find(id);
    return it == sparse_.end() ? npos : it->second;
}

const Object* Graph::find(std::int32_t id) const {
    std::size_t at = position(id);
    return at == npos ? nullptr : &objects_[at];
}

Object* Graph::find(std::int32_t id) {
    std::size_t at = position(id);
    return at == npos ? nullptr : &objects_[at];
}

std::int32_t Graph::allocateId() {
    while (position(nextId_) != npos) ++nextId_;
    return nextId_++;
}

bool Graph::add(Object object) {
    if (object.id == 0 || position(object.id) != npos) return false;
    auto at = static_cast<std::uint32_t>(objects_.size());
    auto id = static_cast<std::size_t>(object.id);
    std::size_t denseLimit = 4 * objects_.size() + 1024;
    if (object.id > 0 && id < denseLimit) {
        if (id >= dense_.size()) dense_.resize(std::max(id + 1, dense_.size() * 2), 0);
        dense_[id] = at + 1;
    } else {
        sparse_.emplace(object.id, at);
    }
    // Positions stay valid because nothing is removed, but this push may move the storage, so a
    // pointer from an earlier find must not be used after it.
    objects_.push_back(std::move(object));
    return true;
}

void Graph::reserve(std::size_t objects) {
    objects_.reserve(objects);
}

std::int32_t Graph::addString(std::string text, std::int32_t id) {
    Object object;
    object.id = id != 0 ? id : allocateId();
    object.kind = ObjectKind::String;
    object.text = std::move(text);
    id = object.id;
    return add(std::move(object)) ? id : 0;
}

std::int32_t Graph::addClass(std::shared_ptr<const ClassLayout> layout, std::vector<Value> values,
                             std::int32_t id) {
    Object object;
    object.id = id != 0 ? id : allocateId();
    object.kind = ObjectKind::Class;
    object.layout = std::move(layout);
    object.values = std::move(values);
    id = object.id;
    return add(std::move(object)) ? id : 0;
}

std::int32_t Graph::addArray(ArrayInfo info, std::vector<Value> values, std::int32_t id) {
    Object object;
    object.id = id != 0 ? id : allocateId();
    object.kind = ObjectKind::Array;
    object.array = std::make_unique<ArrayInfo>(std::move(info));
    object.values = std::move(values);
    id = object.id;
    return add(std::move(object)) ? id : 0;
}

Value Graph::addDecimal(std::string text) {
    decimals_.push_back(std::move(text));
    // The bits are an index into this graph's own list, so the value has no meaning in another
    // graph.
    return Value::primitive(PrimitiveType::Decimal, decimals_.size() - 1);
}

const std::string& Graph::decimalText(const Value& value) const {
    static const std::string none;
    if (!value.isPrimitive(PrimitiveType::Decimal) || value.bits() >= decimals_.size()) return none;
    return decimals_[value.bits()];
}

}  // namespace engine::nrbf
