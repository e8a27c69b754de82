#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other), updateOrder_(other.updateOrder_) {}

Behaviour::~Behaviour() = default;

void Behaviour::refreshEnabledState() {
    // Joining the loop at first awake keeps creation order stable; enabled state is checked per
    // call, so toggling never reorders.
    if (isAwake() && !inLoop_) {
        inLoop_ = true;
        if (Engine* e = Engine::current()) e->registerBehaviour(*this);
    }
    Component::refreshEnabledState();
}

}  // namespace engine
