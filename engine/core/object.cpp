/*
 * Gives objects their id, name and life block, and passes destruction requests on. Creation has a
 * fixed order: operator new notes its heap, then the constructor allocates the life block, which
 * takes that note. The static functions ignore null or dead objects and do nothing without a
 * current Engine.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/objectHeap.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"

namespace engine {
namespace {

// Ids are never reused within a run: caches keyed by them are never pruned.
std::int32_t nextInstanceId() {
    static std::atomic<std::int32_t> next{0};
    return ++next;
}

}  // namespace

void* detail::LifeBlock::operator new(std::size_t size) {
    return ObjectHeap::takeCreating().allocate(size);
}
void detail::LifeBlock::operator delete(void* block, std::size_t size) noexcept {
    // The block does not record its heap, so its address decides: whatever transforms does not own
    // goes to the objects heap.
    ObjectHeap& transforms = ObjectHeap::transforms();
    (transforms.owns(block) ? transforms : ObjectHeap::objects()).release(block, size);
}

void* Object::operator new(std::size_t size) {
    detail::ObjectHeap& heap = detail::ObjectHeap::objects();
    detail::ObjectHeap::noteCreating(heap);
    return heap.allocate(size);
}
void Object::operator delete(void* block, std::size_t size) noexcept {
    detail::ObjectHeap::objects().release(block, size);
}

// The count starts at 1 for the object's own hold, which the destructor gives up.
Object::Object() : id_(nextInstanceId()), life_(new detail::LifeBlock{this, 1}) {}

Object::Object(std::string name) : Object() {
    name_ = std::move(name);
}

Object::Object(const Object& other) : Object() {
    name_ = other.name_;
}

// Id and life block stay as they are, so Refs to either object keep their target.
Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() {
    // Cleared before the release, because remaining Refs keep the block and must read null.
    life_->target = nullptr;
    life_->release();
}

void Object::destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (Engine* e = Engine::current()) e->requestDestroy(*object, delay);
}

void Object::destroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    if (Engine* e = Engine::current()) e->destroyNow(*object);
}

void Object::dontDestroyOnLoad(Object* object) {
    if (!object || !object->alive()) return;
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    if (!so) {
        if (auto* c = dynamic_cast<Component*>(object)) so = &c->sceneObject();
    }
    if (!so) return;  // assets outlive scenes anyway
    if (so->isTemplate()) return;
    SceneObject& root = so->transform().root().sceneObject();
    if (Engine* e = Engine::current()) e->scenes().moveToDontDestroyOnLoad(root);
}

}  // namespace engine
