// The root of everything a game component can hold a link to: scene objects, components and
// assets. An object has a name, an instance id that is unique for the whole run (never reused),
// and a life block that `Ref<T>` handles watch, so links read as null once it is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Object;

namespace detail {

// Shared between an object and every Ref to it. `target` is cleared when destruction takes
// effect; the block itself lives until the last Ref lets go. Main thread only (not atomic).
struct LifeBlock {
    Object* target = nullptr;
    std::uint32_t refs = 0;

    // Beside its object, in the engine's slabs (objectHeap.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    void retain() { ++refs; }
    void release() {
        if (--refs == 0) delete this;
    }
};

}  // namespace detail

class Object {
  public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object (new id, new life block) with the same name; instantiation relies
    // on it.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    // Objects come from the engine's slabs (objectHeap.h), so a hierarchy created at once lies
    // together in memory; transforms have slabs of their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    std::int32_t instanceId() const { return id_; }

    // False once destruction has taken effect (the memory may already be gone for scene
    // objects: hold a Ref, never a raw pointer, across frames).
    bool alive() const { return life_->target != nullptr; }

    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    // Destruction requested now takes effect at the end of the frame (or after `delay` seconds
    // of game time); until then the object still answers and is still found.
    static void destroy(Object* object, float delay = 0.0f);
    static void destroy(Object& object, float delay = 0.0f) { destroy(&object, delay); }
    // Takes effect at once. For the few places that must not wait for the frame's end.
    static void destroyImmediate(Object* object);
    // Keeps a root scene object (the object's root, for a child) across single scene loads.
    static void dontDestroyOnLoad(Object* object);

    detail::LifeBlock* lifeBlock() const { return life_; }

  protected:
    // Called by the owner when destruction takes effect: every Ref reads null from now on.
    void markDestroyed() { life_->target = nullptr; }

    friend class Engine;

  private:
    std::int32_t id_;
    detail::LifeBlock* life_;
    std::string name_;
};

}  // namespace engine
