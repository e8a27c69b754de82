// Copies of templates and scene objects. The copy gets every component (copy-constructed), is
// named after the original plus " (Clone)", and every Ref (and callback-list target) that pointed
// inside the original hierarchy points to the matching part of the copy; Refs to outside objects
// are kept. When the copy is active its components' awake and onEnable run inside the call;
// start runs later, before their first update.
#pragma once

#include "engine/core/sceneObject.h"

namespace engine {

SceneObject& instantiate(const SceneObject& original);
SceneObject& instantiate(const SceneObject& original, Transform* parent,
                         bool worldPositionStays = false);
SceneObject& instantiate(const SceneObject& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <typename T>
T& instantiate(const T& component, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    const SceneObject& original = component.sceneObject();
    size_t index = 0;
    while (original.components()[index].get() != &component) ++index;
    SceneObject& copy = instantiate(original, position, rotation, parent);
    return static_cast<T&>(*copy.components()[index]);
}

template <typename T>
T& instantiate(const T& component) {
    const Transform& t = component.transform();
    return instantiate(component, t.position(), t.rotation(), nullptr);
}

}  // namespace engine
