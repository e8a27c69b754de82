// Scene-wide searches by class, over the components of the loaded scenes in creation order.
// By default only objects active in the hierarchy are searched; templates never are.
#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

namespace detail {
template <typename T>
bool isA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

template <typename T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    if (Engine* e = Engine::current())
        e->collectComponents(typeid(T), &detail::isA<T>, includeInactive, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <typename T>
T* findObjectOfType(bool includeInactive = false) {
    // The first in creation order; the full search is cheap since it follows the number found.
    std::vector<T*> all = findObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
