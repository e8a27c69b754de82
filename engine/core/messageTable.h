// The engine messages a component class answers: a table from message name to member function,
// declared once per class. The same table serves callback bindings made by name in scene data.
//
//   const engine::MessageTable* messageTable() const override {
//       static const engine::MessageTable table = engine::MessageTable(Base::staticTable())
//           .add("pauseAI", &enemy::pauseAI)
//           .add("setCurrentUser", &enemy::setCurrentUser);
//       return &table;
//   }
//
// A handler may take no argument (it is then called whatever the message carries) or one of:
// float, int, bool, string, Vector3, SceneObject*, Transform*, a Ref of those, or any other type
// carried in std::any. A message without an argument calls a one-argument handler with the
// type's default value; an argument of another kind is converted where it is a number
// (int <-> float, bool) and otherwise the handler is skipped with a warning.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/messageArgument.h"

namespace engine {

namespace detail {

// Converts a message argument to the handler's parameter type; false when it cannot.
template <typename A>
bool convertArgument(const MessageArgument& arg, A& out);

}  // namespace detail

class MessageTable {
  public:
    using Invoker = std::function<bool(Component&, const MessageArgument&)>;

    MessageTable() = default;
    explicit MessageTable(const MessageTable* base) : base_(base) {}

    template <typename T>
    MessageTable& add(std::string name, void (T::*handler)()) {
        entries_[std::move(name)] = [handler](Component& c, const MessageArgument&) {
            (static_cast<T&>(c).*handler)();
            return true;
        };
        return *this;
    }

    template <typename T, typename P>
    MessageTable& add(std::string name, void (T::*handler)(P)) {
        using A = std::remove_cvref_t<P>;
        entries_[std::move(name)] = [handler](Component& c, const MessageArgument& arg) {
            A value{};
            if (!detail::convertArgument<A>(arg, value)) return false;
            (static_cast<T&>(c).*handler)(value);
            return true;
        };
        return *this;
    }

    // The handler for `name`, looking in base tables too; null when the class has none.
    const Invoker* find(std::string_view name) const {
        for (const MessageTable* t = this; t; t = t->base_) {
            auto it = t->entries_.find(std::string(name));
            if (it != t->entries_.end()) return &it->second;
        }
        return nullptr;
    }

  private:
    const MessageTable* base_ = nullptr;
    std::unordered_map<std::string, Invoker> entries_;
};

namespace detail {

template <typename A>
bool convertArgument(const MessageArgument& arg, A& out) {
    const auto& v = arg.value;
    if (std::holds_alternative<std::monostate>(v)) return true;  // default value
    if constexpr (std::is_same_v<A, float> || std::is_same_v<A, int> || std::is_same_v<A, bool>) {
        if (auto* f = std::get_if<float>(&v)) return out = static_cast<A>(*f), true;
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<A>(*i), true;
        if (auto* b = std::get_if<bool>(&v)) return out = static_cast<A>(*b), true;
        return false;
    } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, Vector3> ||
                         std::is_same_v<A, Ref<SceneObject>> || std::is_same_v<A, Ref<Transform>>) {
        if (auto* x = std::get_if<A>(&v)) return out = *x, true;
        return false;
    } else if constexpr (std::is_same_v<A, SceneObject*>) {
        if (auto* x = std::get_if<Ref<SceneObject>>(&v)) return out = x->get(), true;
        return false;
    } else if constexpr (std::is_same_v<A, Transform*>) {
        if (auto* x = std::get_if<Ref<Transform>>(&v)) return out = x->get(), true;
        return false;
    } else {
        if (auto* any = std::get_if<std::any>(&v)) {
            if (auto* x = std::any_cast<A>(any)) return out = *x, true;
        }
        return false;
    }
}

}  // namespace detail

}  // namespace engine
