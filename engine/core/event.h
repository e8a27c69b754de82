// Event<Args...>: a callback list. It holds two kinds of listeners:
//  - persistent listeners: a target object plus the member to call, bound by scene data (by
//    method name, through the target's message table) or by code with a member pointer. They are
//    data: copying the list copies them, and instantiation retargets those pointing inside the
//    cloned hierarchy to the matching part of the copy. A binding may carry a constant argument
//    (1 or -1 on press, 0 on release), passed in place of the invoke's arguments.
//  - run-time listeners: callables added by code. They are not data: a copy starts without them.
//
// invoke() calls the persistent listeners in binding order, then the run-time listeners in the
// order they were added. A persistent listener whose target is gone (destroyed) is skipped; a
// target whose destruction is only requested still answers until the end of the frame. Targets
// are called whether enabled or not.
//
// Changes during an invoke are safe. Each invoke calls the listeners present when it started:
// listeners added meanwhile (persistent or run-time) are first called by the next invoke, while a
// run-time listener removed meanwhile is not called if the loop has not reached it yet. Nothing
// is snapshotted otherwise: a callback sees state changed by the callbacks before it. The loop
// finishes even when a callback destroys or moves the list itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/eventBinding.h"
#include "engine/core/messageArgument.h"
#include "engine/core/ref.h"

namespace engine {

// Names one run-time listener of one list; empty when nothing was added.
struct ListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerToken&) const = default;
};

template <typename... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // A copy has the persistent listeners only (a component copied by instantiation keeps its
    // scene bindings, not the closures code attached to the original).
    Event(const Event& other) : state_(other.copyPersistent()) {}
    Event(Event&&) noexcept = default;
    // The list becomes a copy of `other`: its own run-time listeners are dropped too.
    Event& operator=(const Event& other) {
        if (this != &other) state_ = other.copyPersistent();
        return *this;
    }
    Event& operator=(Event&&) noexcept = default;

    // ---- persistent listeners ----

    // Calls `method` on `target` with the invoke's arguments; a method without parameters may
    // be bound to any list and is called without them.
    template <typename T, typename U, typename... P>
    void addPersistentListener(T& target, void (U::*method)(P...)) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<U, T>,
                      "the target must be an engine object of the method's class");
        static_assert(
            sizeof...(P) == 0 || std::is_invocable_v<void (U::*)(P...), T&, const Args&...>,
            "the method must take the list's arguments, or none");
        addPersistent(target, std::string(), [method](Object& o, const Args&... args) {
            T& t = static_cast<T&>(o);
            if constexpr (sizeof...(P) == 0) {
                (t.*method)();
            } else {
                (t.*method)(args...);
            }
        });
    }

    // Calls `method` on `target` with a constant stored in the binding, whatever the invoke's
    // arguments. A constant pointer to an engine object is held as a Ref (null once the object
    // is gone, retargeted on instantiation).
    template <typename T, typename U, typename P, typename C>
    void addPersistentListener(T& target, void (U::*method)(P), C&& constant) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<U, T>,
                      "the target must be an engine object of the method's class");
        static_assert(std::is_constructible_v<typename detail::ConstantStorage<P>::Type, C&&>,
                      "the constant must convert to the method's parameter");
        using Storage = detail::ConstantStorage<P>;
        addPersistent(target, std::string(),
                      [method, stored = typename Storage::Type(std::forward<C>(constant))](
                          Object& o, const Args&...) {
                          (static_cast<T&>(o).*method)(Storage::pass(stored));
                      });
    }

    // Binds the handler `method` of the target's message table, as scene data does. With a
    // constant, the handler gets the constant; without one, a list with one argument passes the
    // invoke's argument and other lists pass none. A name the target does not answer logs a
    // warning now; the binding is kept (and counted) but calls nothing.
    void addPersistentListener(Component& target, std::string method,
                               MessageArgument constant = {}) {
        detail::NamedBinding binding(target, method, std::move(constant));
        addPersistent(target, std::move(method),
                      [binding = std::move(binding)](Object& o, const Args&... args) {
                          Component& c = static_cast<Component&>(o);
                          if constexpr (sizeof...(Args) == 1) {
                              if (binding.constant().empty()) {
                                  binding.call(c, detail::toMessageArgument(args...));
                                  return;
                              }
                          }
                          binding.call(c, binding.constant());
                      });
    }

    // How many persistent listeners were bound, including those whose target has since been
    // destroyed or whose method name was not found.
    std::size_t persistentListenerCount() const { return state_ ? state_->persistent.size() : 0; }
    bool hasBoundCallbacks() const { return persistentListenerCount() > 0; }
    // The target of persistent listener `index` (null once destroyed), and the method name for
    // bindings made by name (empty for bindings made with a member pointer).
    // An index past the end reads as a null target and an empty name.
    Object* persistentTarget(std::size_t index) const {
        const Persistent* p = persistentAt(index);
        return p ? p->target.get() : nullptr;
    }
    std::string persistentMethodName(std::size_t index) const {
        const Persistent* p = persistentAt(index);
        return p ? p->method : std::string();
    }

    // ---- run-time listeners ----

    // An empty callable is not added (the token is empty).
    ListenerToken addListener(Callback callback) {
        if (!callback) return {};
        State& s = state();
        const ListenerToken token{detail::nextListenerId()};
        s.runtime.push_back(std::make_unique<Runtime>(Runtime{token.id, std::move(callback)}));
        return token;
    }
    // False when the token names no listener of this list (never added, or already removed).
    bool removeListener(ListenerToken token) {
        if (!token || !state_) return false;
        auto& list = state_->runtime;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->id != token.id) continue;
            removeRuntimeAt(i);
            return true;
        }
        return false;
    }
    // Removes every run-time listener; the persistent ones stay.
    void removeAllListeners() {
        if (!state_) return;
        for (std::size_t i = state_->runtime.size(); i-- > 0;)
            if (state_->runtime[i]->id) removeRuntimeAt(i);
    }
    std::size_t listenerCount() const {
        if (!state_) return 0;
        std::size_t n = 0;
        for (const auto& r : state_->runtime) n += r->id != 0;
        return n;
    }

    // ---- invoking ----

    void invoke(const Args&... args) const {
        if (!state_) return;
        // Holding the state keeps the loop valid when a callback destroys or moves this list.
        const std::shared_ptr<State> s = state_;
        const std::size_t persistentCount = s->persistent.size();
        const std::size_t runtimeCount = s->runtime.size();
        ++s->depth;
        // Index loops over heap-held entries: additions may grow the vectors, never move the
        // entry being called.
        for (std::size_t i = 0; i < persistentCount; ++i) {
            const Persistent& p = *s->persistent[i];
            if (Object* target = p.target.get()) p.call(*target, args...);
        }
        for (std::size_t i = 0; i < runtimeCount; ++i) {
            const Runtime& r = *s->runtime[i];
            if (r.id) r.call(args...);
        }
        if (--s->depth == 0 && s->removedDuringInvoke) s->compact();
    }

  private:
    struct Persistent {
        Ref<Object> target;  // a Ref member, so the clone session retargets it
        std::string method;
        std::function<void(Object&, const Args&...)> call;
    };
    struct Runtime {
        std::uint64_t id;  // 0 once removed during an invoke
        Callback call;
    };
    struct State {
        std::vector<std::unique_ptr<Persistent>> persistent;
        std::vector<std::unique_ptr<Runtime>> runtime;
        int depth = 0;  // invokes running on this state (callbacks may invoke again)
        bool removedDuringInvoke = false;

        void compact() {
            std::erase_if(runtime, [](const auto& r) { return r->id == 0; });
            removedDuringInvoke = false;
        }
    };

    State& state() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    const Persistent* persistentAt(std::size_t index) const {
        if (!state_ || index >= state_->persistent.size()) return nullptr;
        return state_->persistent[index].get();
    }

    template <typename F>
    void addPersistent(Object& target, std::string method, F&& call) {
        state().persistent.push_back(std::make_unique<Persistent>(
            Persistent{Ref<Object>(target), std::move(method), std::forward<F>(call)}));
    }

    // A listener that may be running (or about to be reached by a running loop) is only marked;
    // the entry goes when the last invoke ends.
    void removeRuntimeAt(std::size_t i) {
        if (state_->depth > 0) {
            state_->runtime[i]->id = 0;
            state_->removedDuringInvoke = true;
        } else {
            state_->runtime.erase(state_->runtime.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::shared_ptr<State> copyPersistent() const {
        if (!state_ || state_->persistent.empty()) return nullptr;
        auto copy = std::make_shared<State>();
        copy->persistent.reserve(state_->persistent.size());
        // Copy-constructing each entry in place lets the clone session see its target Ref.
        for (const auto& p : state_->persistent)
            copy->persistent.push_back(std::make_unique<Persistent>(*p));
        return copy;
    }

    std::shared_ptr<State> state_;  // null until the first listener: most lists stay empty
};

}  // namespace engine
