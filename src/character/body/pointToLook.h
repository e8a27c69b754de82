// A marker for points of interest: the camera's look-target search and the companions'
// closest-enemy searches find it and skip it while it is disabled.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class pointToLook : public engine::Behaviour {
  public:
    bool pointToLookEnabled = true;
    Ref<Transform> pointToLookTransform;
    std::string explanation =
        "Put this component in an object with a trigger on it and the layer 'Ignore Raycast', in "
        "order to be detected by the main player camera system as target to look";

    // This object's transform when no other was set.
    Transform* getPointToLookTransform() {
        if (!pointToLookTransform) pointToLookTransform = &transform();
        return pointToLookTransform.get();
    }
    void setPointToLookEnabledState(bool state) { pointToLookEnabled = state; }
    bool isPointToLookEnabled() const { return pointToLookEnabled; }
};
