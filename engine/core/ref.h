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
class CloneSession {
public:
    using Retarget = void (*)(void* ref, Object* newTarget);

    static CloneSession* active() { return active_; }

    // True when `target` is part of the hierarchy being cloned.
    virtual bool isInside(const Object* target) const = 0;
    virtual void registerRef(void* ref, const Object* original, Retarget retarget) = 0;
    virtual void unregisterRef(void* ref) = 0;
    virtual void moveRef(void* from, void* to) = 0;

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
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }

    Ref(const Ref& other) { copyFrom(other.block_, other.ptr_); }
    Ref(Ref&& other) noexcept : block_(other.block_), ptr_(other.ptr_) {
        other.block_ = nullptr;
        other.ptr_ = nullptr;
        if (auto* s = detail::CloneSession::active(); s && block_) s->moveRef(&other, this);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        copyFrom(other.lifeBlock(), other.rawPointer());
    }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            release();
            copyFrom(other.block_, other.ptr_);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            release();
            block_ = other.block_;
            ptr_ = other.ptr_;
            other.block_ = nullptr;
            other.ptr_ = nullptr;
            if (auto* s = detail::CloneSession::active(); s && block_) s->moveRef(&other, this);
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
    T* get() const { return block_ && block_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The object as last set, alive or not: for identity only, never for access.
    const Object* target() const { return block_ ? block_->target : nullptr; }
    detail::LifeBlock* lifeBlock() const { return block_; }
    T* rawPointer() const { return ptr_; }

    // Two links are equal when both read null or both name the same object.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        const bool aNull = !get(), bNull = !other.get();
        if (aNull || bNull) return aNull == bNull;
        return block_ == other.lifeBlock();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    void reset(T* target) {
        Object* object = target ? detail::asObject(target) : nullptr;
        if (!object || !object->alive()) return;
        block_ = object->lifeBlock();
        ptr_ = target;
        block_->retain();
    }
    void copyFrom(detail::LifeBlock* block, T* ptr) {
        block_ = block;
        ptr_ = ptr;
        if (!block_) return;
        block_->retain();
        if (auto* s = detail::CloneSession::active(); s && block_->target && s->isInside(block_->target))
            s->registerRef(this, block_->target, &Ref::retarget);
    }
    void release() {
        if (!block_) return;
        if (auto* s = detail::CloneSession::active()) s->unregisterRef(this);
        block_->release();
        block_ = nullptr;
        ptr_ = nullptr;
    }
    static void retarget(void* self, Object* newTarget) {
        auto* ref = static_cast<Ref*>(self);
        ref->block_->release();
        ref->block_ = nullptr;
        ref->ptr_ = nullptr;
        if constexpr (std::is_base_of_v<Object, T> && !std::is_polymorphic_v<T>) {
            ref->reset(static_cast<T*>(newTarget));
        } else {
            ref->reset(dynamic_cast<T*>(newTarget));
        }
    }

    detail::LifeBlock* block_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.lifeBlock());
    }
};
