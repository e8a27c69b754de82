// The pieces a callback list is made of: how a binding made by name reaches its target through
// the target's message table, how a constant argument is kept in a binding, and how an invoke
// argument becomes a message argument. Used by Event; game code uses Event only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/messageArgument.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

namespace detail {

// A binding made by name ("the method `setValue` of this component"). The handler is looked up
// once, at bind time; a name the target does not answer logs a warning then and the binding
// stays in the list (scene data bound it) but never calls anything.
class NamedBinding {
  public:
    // Same shape as MessageTable::Invoker, without pulling the table into every header.
    using Invoker = std::function<bool(Component&, const MessageArgument&)>;

    NamedBinding(Component& target, std::string method, MessageArgument constant);

    // Calls the handler on `target` with `argument`; a handler that cannot take the argument
    // is skipped with a warning.
    void call(Component& target, const MessageArgument& argument) const;

    const std::string& method() const { return method_; }
    const MessageArgument& constant() const { return constant_; }

  private:
    Invoker invoker_;  // empty when the target does not answer the name
    std::string method_;
    MessageArgument constant_;
};

// Run-time listener ids are unique for the run, so a token never removes a listener of a copy
// or of another list.
std::uint64_t nextListenerId();

// The value of an invoke argument as a message argument: the kinds a message carries go as
// themselves, anything else goes in std::any.
template <typename A>
MessageArgument toMessageArgument(const A& value) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, int> || std::is_same_v<D, bool> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, const char*> ||
                  std::is_same_v<D, Vector3> || std::is_same_v<D, SceneObject*> ||
                  std::is_same_v<D, Transform*> || std::is_same_v<D, Ref<SceneObject>> ||
                  std::is_same_v<D, Ref<Transform>>) {
        return MessageArgument(value);
    } else {
        return MessageArgument(std::any(value));
    }
}

// How a constant argument of type P is kept in a binding: a pointer to an engine object is kept
// as a Ref, so it reads null once the object is gone and is retargeted when the list is cloned
// with the hierarchy it points into; anything else is kept by value.
template <typename P,
          typename Pointee = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>,
          bool isObjectPointer =
              (std::is_pointer_v<std::remove_cvref_t<P>> && std::is_base_of_v<Object, Pointee>)>
struct ConstantStorage {
    using Type = std::remove_cvref_t<P>;
    static const Type& pass(const Type& stored) { return stored; }
};

template <typename P, typename Pointee>
struct ConstantStorage<P, Pointee, true> {
    using Type = Ref<Pointee>;
    static Pointee* pass(const Type& stored) { return stored.get(); }
};

}  // namespace detail

}  // namespace engine
