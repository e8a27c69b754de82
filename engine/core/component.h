// A component: a piece of state and behaviour attached to one scene object. Components are
// copyable value types so instantiation can clone them; `Ref` members pointing inside the cloned
// hierarchy are retargeted to the copy.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Transform;
struct MessageArgument;
class MessageTable;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const override;
    void setName(std::string name) override;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    // Components that can be switched off (behaviours, colliders, renderers ...). Transform
    // ignores it. Switching runs onEnable / onDisable when the effective state changes.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle: awake at the first activation of the object (or when added to an active one),
    // onEnable / onDisable on each change of the effective enabled state, onDestroy when the
    // destruction takes effect (only for components that were awake).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // The engine messages this class answers (name -> member); null when none.
    virtual const MessageTable* messageTable() const { return nullptr; }

    // Sends a message to every component of this component's object.
    void sendMessage(const std::string& name) const;
    void sendMessage(const std::string& name, const MessageArgument& argument) const;

    template <typename T>
    T* getComponent() const;

    // Engine bookkeeping, not for game code.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner() const { return cloner_; }
    bool isAwake() const { return awake_; }
    bool effectiveEnabled() const { return effectiveEnabled_; }

  protected:
    // Runs onEnable/onDisable as the effective state changes; overridden by Behaviour to join
    // and leave the frame loop.
    virtual void refreshEnabledState();

  private:
    friend class SceneObject;
    friend class Engine;
    friend class HierarchyCloner;

    SceneObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool effectiveEnabled_ = false;
    bool destroying_ = false;
    std::uint64_t sequence_ = 0;     // creation order, for stable calls and searches
    std::size_t registryIndex_ = 0;  // slot in the engine's list of its class
};

}  // namespace engine
