// A scene object: name, tag, layer, own active flag and the effective active-in-hierarchy flag,
// one transform and its components. Created in the active scene, or as a template (an inactive
// hierarchy held as an asset outside any scene, copied by `instantiate`).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/messageArgument.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class SceneObject final : public Object {
  public:
    // A new active object at the origin in the active scene (under `parent` when given). Under
    // a template's object it becomes part of that template instead, as `createTemplate` makes it.
    static SceneObject& create(std::string name = "New Object", Transform* parent = nullptr);
    // A new template root (or a child of one when `parent` is part of a template).
    static SceneObject& createTemplate(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs onEnable / onDisable on the components whose effective state changes, and awake on
    // the first activation. Deactivation ends the timed tasks of the whole subtree.
    void setActive(bool active);

    bool isTemplate() const { return isTemplate_; }
    Scene* scene() const;

    // A new component; on an active object its awake and onEnable run inside this call.
    // Adding a Transform subclass replaces the object's transform, keeping pose and hierarchy.
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component), &cloneAs<T>, typeid(T));
        return result;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups by class, including base classes and interfaces. "In children" includes this
    // object, then its descendants depth-first in hierarchy order; inactive objects are skipped
    // unless asked for. "In parent" includes this object, then its ancestors.
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInParent(bool includeInactive = false) const;

    // Engine messages: every component of the object that answers `name` is called at once,
    // disabled components too; an object inactive in the hierarchy receives nothing.
    void sendMessage(const std::string& name, const MessageArgument& argument = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    // This object, then each ancestor.
    void sendMessageUpwards(
        const std::string& name, const MessageArgument& argument = {},
        SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    // This object and every active descendant.
    void broadcastMessage(
        const std::string& name, const MessageArgument& argument = {},
        SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Scene searches over active objects of the loaded scenes, in creation order.
    static SceneObject* find(std::string_view name);
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findObjectsWithTag(std::string_view tag);

    // Engine bookkeeping.
    std::uint64_t sequence() const { return sequence_; }
    bool isBeingDestroyed() const { return destroying_; }
    std::uint32_t activationEpoch() const { return activationEpoch_; }
    // Changes whenever a component is added, marked for destruction or removed, so systems can
    // cache what they found among its components (see componentCache.h).
    std::uint32_t componentsVersion() const { return componentsVersion_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManagerState;
    friend class HierarchyCloner;

    explicit SceneObject(std::string name);

    template <typename T>
    static std::unique_ptr<Component> cloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    void attach(std::unique_ptr<Component> component, Component::Cloner cloner,
                std::type_index type);
    void detach(Component& component);
    // Recomputes activeInHierarchy for this subtree and runs the resulting calls.
    void refreshActiveState();
    bool parentActive() const;
    // Called by Transform after a parent change: activity and scene membership follow it. An
    // object that becomes a root stays in the scene of the hierarchy it left
    // (`previousScene`), which is loaded; the scene it was first created in may be gone.
    void onParentChanged(Scene* previousScene);
    int rootIndex() const;
    // Depth-first walk of this object and its descendants.
    template <typename F>
    void forEachInHierarchy(bool includeInactive, F&& f) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;  // for roots; children report their root's scene
    std::uint64_t sequence_ = 0;
    std::uint32_t activationEpoch_ = 0;  // bumped on each deactivation (ends tasks)
    std::size_t objectIndex_ = 0;        // slot in the engine's object list
    std::uint32_t componentsVersion_ = 0;
};

// ---- template definitions ----

template <typename F>
void SceneObject::forEachInHierarchy(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    if (!f(*this)) return;
    for (Transform* child : transform_->children()) {
        const SceneObject& o = child->sceneObject();
        if (!includeInactive && !o.activeSelf_) continue;
        o.forEachInHierarchy(includeInactive, f);
    }
}

template <typename T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // The object itself is searched even when inactive if it was asked for explicitly.
    auto visit = [&](const SceneObject& o) {
        if (found) return false;
        found = o.getComponent<T>();
        return found == nullptr;
    };
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    forEachInHierarchy(includeInactive, visit);
    return found;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachInHierarchy(includeInactive, [&](const SceneObject& o) {
        for (T* t : o.getComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        if (!includeInactive && !o.activeInHierarchy_ && !o.isTemplate_) continue;
        if (T* c = o.getComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        if (!includeInactive && !o.activeInHierarchy_ && !o.isTemplate_) continue;
        for (T* c : o.getComponents<T>()) out.push_back(c);
    }
    return out;
}

template <typename T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
