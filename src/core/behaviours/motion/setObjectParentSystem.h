// Re-parents a list of transforms under a given parent, or detaches them to the scene root.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setObjectParentSystem : public engine::Behaviour {
  public:
    Ref<Transform> parentTransform;
    bool resetChildLocalPosition = false;
    bool setParentOnStart = false;
    bool setNullParent = false;
    std::vector<Ref<Transform>> childList;

    void start() override;

    void setObjectsParent();
    void setParentTransform(Transform* newParent) { parentTransform = newParent; }
    Transform* getParentTransform() const { return parentTransform.get(); }
    void setParentOnStartState(bool state) { setParentOnStart = state; }
    // Editor variant; the editor refresh does nothing while playing.
    void setParentOnStartStateFromEditor(bool state) { setParentOnStartState(state); }

    const engine::MessageTable* messageTable() const override;
};
