// One object's components of class T, remembered for lookups made every frame whose answer rarely
// changes. The answer is looked up again when the object asked about differs, or when that
// object's component list changed since (SceneObject::componentsVersion moves when a component is
// added, removed or marked for destruction). Objects are told apart by instance id, which is never
// reused, so a remembered answer is never given for another object, and its components are still
// alive while the version stands.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

template <typename T>
class ComponentCache {
  public:
    // What `object.getComponents<T>()` gives. (The object's class is a parameter only so this
    // header needs no more than a declaration of SceneObject.)
    template <typename Object = SceneObject>
    const std::vector<T*>& all(const Object& object) {
        if (!known_ || id_ != object.instanceId() || version_ != object.componentsVersion()) {
            found_ = object.template getComponents<T>();
            id_ = object.instanceId();
            version_ = object.componentsVersion();
            known_ = true;
        }
        return found_;
    }

    // What `object.getComponent<T>()` gives: the first of them.
    template <typename Object = SceneObject>
    T* first(const Object& object) {
        const std::vector<T*>& found = all(object);
        return found.empty() ? nullptr : found.front();
    }

  private:
    std::vector<T*> found_;
    std::int32_t id_ = 0;
    std::uint32_t version_ = 0;
    bool known_ = false;
};

}  // namespace engine
