/*
 * Supports one typed read by resolving values to objects, checking class layouts, charging limits
 * and raising errors. Failures go through fail, which joins the entered path steps and takes the
 * offset of the innermost ObjectScope. The path must therefore mirror the value being read, with
 * one leave for each enter. Layouts that passed checkLayout are remembered by key and address, so
 * later instances that share a layout skip the comparison.
 */
#include "engine/io/nrbf/nrbfReadContext.h"

#include "engine/io/nrbf/nrbfFormatError.h"

namespace engine::nrbf {

// Entering index 3 and then member saveDate puts "root[3].saveDate: " before the message.
void ReadContext::fail(const std::string& what) const {
    std::string where = "root";
    for (const Step& step : path_) {
        if (step.member != nullptr) {
            where += '.';
            where += step.member;
        } else {
            where += '[' + std::to_string(step.index) + ']';
        }
    }
    std::size_t offset = offsets_.empty() ? Error::noOffset : offsets_.back();
    throw FormatError(offset, where + ": " + what);
}

void ReadContext::spend(std::size_t bytes) {
    // Comparing before subtracting keeps the unsigned budget from wrapping: with 100 bytes,
    // charges of 60 and then 50 fail, as only 40 remain.
    if (bytes > budget_) {
        budget_ = 0;
        fail("the values take more memory than allowed");
    }
    budget_ -= bytes;
}

void ReadContext::countElements(std::size_t n) {
    if (n > elementsLeft_) {
        elementsLeft_ = 0;
        fail("the values hold more than " + std::to_string(maxElements_) +
             " members and entries once shared entries are expanded");
    }
    elementsLeft_ -= n;
}

std::string ReadContext::describe(const Value& value, const Graph& graph) {
    if (value.isNull()) return "null";
    if (value.isPrimitive()) return std::string(primitiveTypeName(value.type()));
    const Object* object = graph.find(value.referenceId());
    if (object == nullptr) return "a missing object";
    switch (object->kind) {
        case ObjectKind::String:
            return "a string";
        case ObjectKind::Array:
            return "an array";
        case ObjectKind::Class:
            return "class " + object->className();
    }
    return "?";
}

const Object& ReadContext::object(const Value& value, ObjectKind kind, const char* what) {
    const Object* object = value.isReference() ? graph_.find(value.referenceId()) : nullptr;
    if (object == nullptr || object->kind != kind) {
        fail(std::string("expected ") + what + ", found " + describe(value, graph_));
    }
    // fail does not return, so here the pointer is non-null and the kind matches.
    return *object;
}

bool ReadContext::wasVerified(const void* key, const ClassLayout* layout) const {
    for (const auto& [k, l] : verified_) {
        if (k == key && l == layout) return true;
    }
    return false;
}

void ReadContext::markVerified(const void* key, const ClassLayout* layout) {
    verified_.emplace_back(key, layout);
}

// The object must be a class instance with a layout. The key must stand for one fixed set of
// expectations, since a known pair returns before anything is compared. A null library skips the
// library comparison.
void ReadContext::checkLayout(const Object& object, const void* key, const std::string& name,
                              const char* library, const std::vector<std::string>& members) {
    const ClassLayout* layout = object.layout.get();
    if (wasVerified(key, layout)) return;
    ObjectScope scope(*this, object);
    if (layout->name != name) fail("expected class " + name + ", found class " + layout->name);
    if (library != nullptr && layout->library != library) {
        fail("class " + name + " is in library \"" + layout->library + "\", expected \"" + library +
             "\"");
    }
    if (layout->memberNames.size() != members.size()) {
        fail("class " + name + " has " + std::to_string(layout->memberNames.size()) +
             " members, expected " + std::to_string(members.size()));
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (layout->memberNames[i] != members[i]) {
            fail("class " + name + " member " + std::to_string(i + 1) + " is \"" +
                 layout->memberNames[i] + "\", expected \"" + members[i] + "\"");
        }
    }
    // Reached only when all comparisons passed, so a failed layout is not remembered.
    markVerified(key, layout);
}

}  // namespace engine::nrbf
