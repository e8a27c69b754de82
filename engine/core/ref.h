// Ref<T>: the only way to keep a link to another object across frames. It reads as null once the
// target is destroyed (also in static fields that outlive scenes), compares by identity, and is
// retargeted automatically when the component holding it is cloned by instantiation and the
// target lies inside the cloned hierarchy.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

namespace detail {

// Instantiation copies components while a clone session is open. Every Ref copied during the
// session whose target lies inside the original hierarchy registers itself; when all copies
// exist the session retargets them to the matching copies. Refs destroyed or moved during the
// session keep the list accurate.
// The untyped part of every Ref: copying, moving and retargeting need no complete type.
struct RefStorage {
    LifeBlock* block = nullptr;
    void* pointer = nullptr;  // the T* of the Ref<T>
};

class CloneSession {
  public:
    static CloneSession* active() { return active_; }

    // True when `target` is part of the hierarchy being cloned.
    virtual bool isInside(const Object* target) const = 0;
    // `offset` is the distance from the target's Object part to the Ref's view of it; a copy has
    // the same class as its original, so the same offset finds the view in the copy.
    virtual void registerRef(RefStorage* ref, const Object* original, std::ptrdiff_t offset) = 0;
    virtual void unregisterRef(RefStorage* ref) = 0;
    virtual void moveRef(RefStorage* from, RefStorage* to) = 0;

  protected:
    static inline CloneSession* active_ = nullptr;
    ~CloneSession() = default;
};

template <typename T>
Object* asObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<Object*>(p);
    }
}

}  // namespace detail

template <typename T>
class Ref : private detail::RefStorage {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }

    Ref(const Ref& other) { copyFrom(other.block, other.pointer); }
    Ref(Ref&& other) noexcept { moveFrom(other); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        // A view of another class: convert the pointer (needs both classes complete).
        if (other.lifeBlock() && other.lifeBlock()->target)
            copyFrom(other.lifeBlock(), static_cast<T*>(other.rawPointer()));
    }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            release();
            copyFrom(other.block, other.pointer);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            release();
            moveFrom(other);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        release();
        reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        release();
        return *this;
    }
    ~Ref() { release(); }

    // The target, or null when none was set or it has been destroyed.
    T* get() const { return block && block->target ? static_cast<T*>(pointer) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The object as last set, alive or not: for identity only, never for access.
    const Object* target() const { return block ? block->target : nullptr; }
    detail::LifeBlock* lifeBlock() const { return block; }
    T* rawPointer() const { return static_cast<T*>(pointer); }

    // Two links are equal when both read null or both name the same object.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        const bool aNull = !get(), bNull = !other.get();
        if (aNull || bNull) return aNull == bNull;
        return block == other.lifeBlock();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

  private:
    void reset(T* target) {
        Object* object = target ? detail::asObject(target) : nullptr;
        if (!object || !object->alive()) return;
        block = object->lifeBlock();
        pointer = target;
        block->retain();
    }
    void copyFrom(detail::LifeBlock* b, void* p) {
        block = b;
        pointer = p;
        if (!block) return;
        block->retain();
        auto* s = detail::CloneSession::active();
        if (s && block->target && s->isInside(block->target))
            s->registerRef(
                this, block->target,
                static_cast<const char*>(pointer) - reinterpret_cast<const char*>(block->target));
    }
    void moveFrom(Ref& other) {
        block = other.block;
        pointer = other.pointer;
        other.block = nullptr;
        other.pointer = nullptr;
        if (auto* s = detail::CloneSession::active(); s && block) s->moveRef(&other, this);
    }
    void release() {
        if (!block) return;
        if (auto* s = detail::CloneSession::active()) s->unregisterRef(this);
        block->release();
        block = nullptr;
        pointer = nullptr;
    }
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.lifeBlock());
    }
};
